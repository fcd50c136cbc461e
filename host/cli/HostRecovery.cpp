// host/cli/HostRecovery.cpp: naming, finding and writing a form's recovery file.
#include "HostRecovery.hpp"

#include <filesystem>
#include <string>

namespace HostRecovery {

namespace {

bool Exists(const String& APath) {
  std::error_code Error;
  return std::filesystem::exists(std::filesystem::symlink_status(APath, Error));
}

// How many recovery files of one form may pile up before keeping another is refused.
constexpr int MaxRecoveryFiles = 1000;

}  // namespace

String RecoveryPath(const String& AFormFile) { return AFormFile + ".recovery"; }

String Offered(const String& AFormFile) {
  const String Path = RecoveryPath(AFormFile);
  return Exists(Path) ? Path : String();
}

String NewerFormNote(const String& AFormFile, const String& ARecovery) {
  std::error_code FormError, RecoveryError;
  const auto FormTime = std::filesystem::last_write_time(AFormFile, FormError);
  const auto RecoveryTime = std::filesystem::last_write_time(ARecovery, RecoveryError);
  if (FormError || RecoveryError || FormTime <= RecoveryTime) return {};
  return AFormFile + " changed after this recovery was written";
}

String Keep(FormFileSession::TFormFileSession& AFile) {
  const String First = RecoveryPath(AFile.Path());
  String Path = First;
  for (int N = 2; !AFile.WriteCopy(Path); ++N) {
    if (N > MaxRecoveryFiles)
      throw System::SysUtils::Exception("every name from " + First + " to " + Path + " is taken");
    Path = First + "." + std::to_string(N);
  }
  return Path;
}

}  // namespace HostRecovery
