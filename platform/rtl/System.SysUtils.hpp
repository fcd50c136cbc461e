// platform/rtl/System.SysUtils.hpp: exceptions, formatting and text conversion routines.
#pragma once

#include <exception>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "System.hpp"

namespace System::SysUtils {

// The run-time library's exception class; every error of the platform is one of these.
class KV_EXPORT Exception : public std::exception {
 public:
  explicit Exception(String AMessage);
  ~Exception() override;
  const String& Message() const { return FMessage; }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  String FMessage;
};

class KV_EXPORT EConvertError : public Exception {
 public:
  using Exception::Exception;
  ~EConvertError() override;
};

class KV_EXPORT EListError : public Exception {
 public:
  using Exception::Exception;
  ~EListError() override;
};

class KV_EXPORT EResNotFound : public Exception {
 public:
  using Exception::Exception;
  ~EResNotFound() override;
};

class KV_EXPORT EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
  ~EInvalidOperation() override;
};

// One argument of Format: an integer for %d, a text for %s.
using TVarRec = std::variant<Int64, String>;

// Fills %s and %d (and %% for a percent sign) from the arguments, in order. Raises EConvertError
// when a conversion and its argument do not match, or when arguments run out.
KV_EXPORT String Format(const String& AFormat, std::initializer_list<TVarRec> AArgs);

// The platform's integer syntax: optional leading blanks, an optional sign, then decimal digits
// or hexadecimal digits after "$", "0x" or "0X"; nothing may follow and the value must fit a
// 32-bit signed integer.
KV_EXPORT bool TryStrToInt(std::string_view S, Integer& AValue);
// The same syntax for a value that must fit a 64-bit signed integer.
KV_EXPORT bool TryStrToInt64(std::string_view S, Int64& AValue);
KV_EXPORT Integer StrToInt(const String& S);  // raises EConvertError
KV_EXPORT Integer StrToIntDef(std::string_view S, Integer ADefault);
KV_EXPORT String IntToStr(Int64 AValue);

KV_EXPORT String UpperCase(const String& S);  // ASCII letters only
KV_EXPORT String LowerCase(const String& S);
KV_EXPORT bool SameText(std::string_view S1, std::string_view S2);  // equal, ignoring ASCII case
KV_EXPORT int CompareText(std::string_view S1, std::string_view S2);
KV_EXPORT String Trim(const String& S);  // drops characters up to the blank at both ends
KV_EXPORT bool IsValidIdent(const String& S);

}  // namespace System::SysUtils
