// runtime/KivoSystem/KvException.cpp: the exception classes that the library's runtime raises.
#include "KvException.hpp"

#include <cstring>

namespace KvException {

EKvException::~EKvException() = default;

EKvSocketError::EKvSocketError(const System::String& AOperation, int ALastError)
    : EKvException(AOperation + " failed: " + std::strerror(ALastError)), FLastError(ALastError) {}

EKvSocketError::~EKvSocketError() = default;

}  // namespace KvException
