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

}  // namespace

String RecoveryPath(const String& AFormFile) { return AFormFile + ".recovery"; }

String Offered(const String& AFormFile) {
  const String Path = RecoveryPath(AFormFile);
  return Exists(Path) ? Path : String();
}

String Keep(FormFileSession::TFormFileSession& AFile, const String& AOffered) {
  String Path = RecoveryPath(AFile.Path());
  for (int N = 2; Path == AOffered || (N > 2 && Exists(Path)); ++N)
    Path = RecoveryPath(AFile.Path()) + "." + std::to_string(N);
  AFile.WriteCopy(Path);
  return Path;
}

}  // namespace HostRecovery
