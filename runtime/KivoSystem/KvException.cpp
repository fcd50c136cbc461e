// runtime/KivoSystem/KvException.cpp: the exception classes that the library's runtime raises.
#include "KvException.hpp"

#include <cstring>

#include "System.TypInfo.hpp"

namespace KvException {

namespace {
// Supplies the type record through which event parameters can refer to the platform's Exception
// class, and builds the library's own errors, turning a failed call's errno into message text.
constexpr System::TTypeInfo ExceptionInfo{.Kind = System::TypInfo::tkClass,
                                          .Name = "Exception",
                                          .UnitName = "System.SysUtils",
                                          .Parent = &System::TObject::ClassInfo};
}  // namespace

System::PTypeInfo TypeInfoException() { return &ExceptionInfo; }

EKvException::~EKvException() = default;

// Operation "getifaddrs" with EACCES gives "getifaddrs failed: Permission denied" in the C locale.
EKvSocketError::EKvSocketError(const System::String& AOperation, int ALastError)
    : EKvException(AOperation + " failed: " + std::strerror(ALastError)), FLastError(ALastError) {}

EKvSocketError::~EKvSocketError() = default;

}  // namespace KvException
