// platform/rtl/System.SysUtils.cpp: exceptions, formatting and text conversion routines.
#include "System.SysUtils.hpp"

#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cwctype>

#include "System.QuotedText.hpp"
#include "System.Utf8.hpp"

namespace System::SysUtils {

Exception::Exception(String AMessage) : FMessage(std::move(AMessage)) {}
Exception::~Exception() = default;
EConvertError::~EConvertError() = default;
EListError::~EListError() = default;
EResNotFound::~EResNotFound() = default;
EInvalidOperation::~EInvalidOperation() = default;

namespace {

[[noreturn]] void RaiseFormatError(const String& AFormat) {
  throw EConvertError("Format " + System::QuotedText::Quote(AFormat) +
                      " invalid or incompatible with argument");
}

// The value of C as a digit of base ABase (10 or 16, either letter case); ABase or more for a
// character that is no such digit.
template <unsigned ABase>
unsigned DigitValue(char C) {
  const unsigned Decimal = static_cast<unsigned char>(C) - unsigned{'0'};
  if (ABase == 10 || Decimal < 10) return Decimal;
  const unsigned Letter = (static_cast<unsigned char>(C) | 0x20u) - unsigned{'a'};
  return Letter < 6 ? Letter + 10 : ABase;
}

// The digits of S from AStart on, in base ABase, as a value of at most ALimit (at most 2^63).
// Past the leading zeros, a run longer than such a limit's (19 decimal or 16 hexadecimal digits)
// is refused at once; a shorter one adds up in 64 bits without overflow, so that no digit costs an
// overflow check or a division, and the limit is compared once, at the end.
template <unsigned ABase>
bool TryParseDigits(std::string_view S, std::size_t AStart, std::uint64_t ALimit,
                    std::uint64_t& AValue) {
  constexpr std::size_t MaxDigits = ABase == 16 ? 16 : 19;
  std::size_t I = AStart;
  while (I < S.size() && S[I] == '0') ++I;
  if (S.size() - I > MaxDigits) return false;
  std::uint64_t Value = 0;
  for (; I < S.size(); ++I) {
    const unsigned Digit = DigitValue<ABase>(S[I]);
    if (Digit >= ABase) return false;
    Value = Value * ABase + Digit;
  }
  if (Value > ALimit) return false;
  AValue = Value;
  return true;
}

// The platform's integer syntax, the value between -(AMax + 1) and AMax.
bool TryParseInteger(std::string_view S, std::uint64_t AMax, Int64& AValue) {
  // The common text, a decimal number without blank, sign or prefix, goes straight to its digits.
  if (!S.empty() && S[0] >= '1' && S[0] <= '9') {
    std::uint64_t Value = 0;
    if (!TryParseDigits<10>(S, 0, AMax, Value)) return false;
    AValue = static_cast<Int64>(Value);
    return true;
  }
  std::size_t I = 0;
  while (I < S.size() && S[I] == ' ') ++I;
  bool Negative = false;
  if (I < S.size() && (S[I] == '+' || S[I] == '-')) Negative = S[I++] == '-';
  bool Hex = false;
  if (I < S.size() && S[I] == '$') {
    Hex = true;
    ++I;
  } else if (I + 1 < S.size() && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X')) {
    Hex = true;
    I += 2;
  }
  if (I >= S.size()) return false;
  const std::uint64_t Limit = Negative ? AMax + 1 : AMax;
  std::uint64_t Value = 0;
  if (!(Hex ? TryParseDigits<16>(S, I, Limit, Value) : TryParseDigits<10>(S, I, Limit, Value)))
    return false;
  AValue = static_cast<Int64>(Negative ? 0 - Value : Value);
  return true;
}

char AsciiUpper(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 32) : C; }
char AsciiLower(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C + 32) : C; }

}  // namespace

String Format(const String& AFormat, std::initializer_list<TVarRec> AArgs) {
  String Result;
  Result.reserve(AFormat.size() + 16);
  auto Arg = AArgs.begin();
  for (std::size_t I = 0; I < AFormat.size(); ++I) {
    const char C = AFormat[I];
    if (C != '%') {
      Result += C;
      continue;
    }
    if (++I >= AFormat.size()) RaiseFormatError(AFormat);
    const char Conversion = AFormat[I];
    if (Conversion == '%') {
      Result += '%';
      continue;
    }
    if (Arg == AArgs.end()) RaiseFormatError(AFormat);
    if (Conversion == 'd' || Conversion == 'D') {
      const Int64* Value = std::get_if<Int64>(&*Arg);
      if (!Value) RaiseFormatError(AFormat);
      Result += std::to_string(*Value);
    } else if (Conversion == 's' || Conversion == 'S') {
      const String* Value = std::get_if<String>(&*Arg);
      if (!Value) RaiseFormatError(AFormat);
      Result += *Value;
    } else {
      RaiseFormatError(AFormat);
    }
    ++Arg;
  }
  return Result;
}

bool TryStrToInt64(std::string_view S, Int64& AValue) {
  return TryParseInteger(S, INT64_MAX, AValue);
}

bool TryStrToInt(std::string_view S, Integer& AValue) {
  Int64 Value = 0;
  if (!TryParseInteger(S, INT32_MAX, Value)) return false;
  AValue = static_cast<Integer>(Value);
  return true;
}

Integer StrToInt(const String& S) {
  Integer Value = 0;
  if (!TryStrToInt(S, Value))
    throw EConvertError(System::QuotedText::Quote(S) + " is not a valid integer value");
  return Value;
}

Integer StrToIntDef(std::string_view S, Integer ADefault) {
  Int64 Value = 0;
  return TryParseInteger(S, INT32_MAX, Value) ? static_cast<Integer>(Value) : ADefault;
}

String IntToStr(Int64 AValue) { return std::to_string(AValue); }

String UpperCase(const String& S) {
  String Result(S);
  std::transform(Result.begin(), Result.end(), Result.begin(), AsciiUpper);
  return Result;
}

String LowerCase(const String& S) {
  String Result(S);
  std::transform(Result.begin(), Result.end(), Result.begin(), AsciiLower);
  return Result;
}

int CompareText(std::string_view S1, std::string_view S2) {
  const std::size_t N = std::min(S1.size(), S2.size());
  for (std::size_t I = 0; I < N; ++I) {
    const auto A = static_cast<unsigned char>(AsciiLower(S1[I]));
    const auto B = static_cast<unsigned char>(AsciiLower(S2[I]));
    if (A != B) return A < B ? -1 : 1;
  }
  if (S1.size() == S2.size()) return 0;
  return S1.size() < S2.size() ? -1 : 1;
}

bool SameText(std::string_view S1, std::string_view S2) {
  return S1.size() == S2.size() && CompareText(S1, S2) == 0;
}

String Trim(const String& S) {
  std::size_t First = 0;
  std::size_t Last = S.size();
  while (First < Last && static_cast<unsigned char>(S[First]) <= ' ') ++First;
  while (Last > First && static_cast<unsigned char>(S[Last - 1]) <= ' ') --Last;
  return S.substr(First, Last - First);
}

// A name of the platform's languages: a letter of any script or _, then letters, digits and _.
// Letters past ASCII are those of the system's Unicode character classes.
bool IsValidIdent(const String& S) {
  static const locale_t Unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  for (std::size_t P = 0; P < S.size();) {
    const auto Lead = static_cast<unsigned char>(S[P]);
    if (Lead < 0x80) {
      const bool Letter = (Lead | 0x20) >= 'a' && (Lead | 0x20) <= 'z';
      const bool Digit = Lead >= '0' && Lead <= '9';
      if (!(Letter || Lead == '_' || (Digit && P > 0))) return false;
      ++P;
      continue;
    }
    const std::size_t Length = Utf8::CharacterLength(S, P);
    if (Length == 0 || !Unicode) return false;
    std::uint32_t Code = Lead & (0x7F >> Length);
    for (std::size_t I = 1; I < Length; ++I) Code = Code << 6 | (S[P + I] & 0x3F);
    if (!iswalpha_l(static_cast<wint_t>(Code), Unicode)) return false;
    P += Length;
  }
  return !S.empty();
}

}  // namespace System::SysUtils
