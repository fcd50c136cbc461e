// runtime/KivoSystem/KvException.hpp: the exception classes that the library's runtime raises.
#pragma once

#include "System.SysUtils.hpp"

namespace KvException {

// Type information of the platform's Exception class, for the library's event parameters.
KV_EXPORT System::PTypeInfo TypeInfoException();

// Root of the library's own errors.
class KV_EXPORT EKvException : public System::SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EKvException() override;
};

// A socket or stack call of the operating system failed; LastError is its errno value.
class KV_EXPORT EKvSocketError : public EKvException {
 public:
  EKvSocketError(const System::String& AOperation, int ALastError);
  ~EKvSocketError() override;
  int LastError() const { return FLastError; }

 private:
  int FLastError;
};

}  // namespace KvException
