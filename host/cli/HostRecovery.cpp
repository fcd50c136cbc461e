// host/cli/HostRecovery.cpp: naming, finding and writing a form's recovery file.
#include "HostRecovery.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AtomicFile.hpp"

namespace HostRecovery {

namespace {

bool Exists(const String& APath) {
  std::error_code Error;
  return std::filesystem::exists(std::filesystem::symlink_status(APath, Error));
}

// Whether APath itself (not a link's target) is a regular file of this user's that neither its
// group nor others may write: one that no one else can have put there or changed.
bool IsOwnPrivateFile(const String& APath) {
  struct stat Info {};
  return ::lstat(APath.c_str(), &Info) == 0 && S_ISREG(Info.st_mode) &&
         Info.st_uid == ::geteuid() && (Info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// A mark of AText that stays the same from run to run and build to build (64-bit FNV-1a).
std::uint64_t TextMark(const String& AText) {
  std::uint64_t Mark = 0xcbf29ce484222325u;
  for (const char C : AText) {
    Mark ^= static_cast<unsigned char>(C);
    Mark *= 0x100000001b3u;
  }
  return Mark;
}

// How many recovery files of one form may pile up before keeping another is refused.
constexpr int MaxRecoveryFiles = 1000;

// Writes the form to AFirst, or to the first free "AFirst.N"; answers the path written.
String WriteFirstFree(FormFileSession::TFormFileSession& AFile, const String& AFirst,
                      mode_t AMode) {
  String Path = AFirst;
  for (int N = 2; !AFile.WriteCopy(Path, AMode); ++N) {
    if (N > MaxRecoveryFiles)
      throw System::SysUtils::Exception("every name from " + AFirst + " to " + Path + " is taken");
    Path = AFirst + "." + std::to_string(N);
  }
  return Path;
}

}  // namespace

String RecoveryPath(const String& AFormFile) { return AFormFile + ".recovery"; }

String FallbackPath(const String& AFormFile) {
  const char* Given = std::getenv("TMPDIR");
  const std::filesystem::path Folder = Given && *Given ? Given : "/tmp";
  std::error_code Error;
  std::filesystem::path Form = std::filesystem::absolute(AFormFile, Error);
  if (Error) Form = AFormFile;
  char Mark[17];
  std::snprintf(Mark, sizeof Mark, "%016llx",
                static_cast<unsigned long long>(TextMark(Form.lexically_normal().string())));
  return (Folder / (Form.filename().string() + "." + Mark + ".recovery")).string();
}

String Offered(const String& AFormFile) {
  const String Beside = RecoveryPath(AFormFile);
  if (Exists(Beside)) return Beside;
  const String Fallback = FallbackPath(AFormFile);
  return IsOwnPrivateFile(Fallback) ? Fallback : String();
}

String NewerFormNote(const String& AFormFile, const String& ARecovery) {
  std::error_code FormError, RecoveryError;
  const auto FormTime = std::filesystem::last_write_time(AFormFile, FormError);
  const auto RecoveryTime = std::filesystem::last_write_time(ARecovery, RecoveryError);
  if (FormError || RecoveryError || FormTime <= RecoveryTime) return {};
  return AFormFile + " changed after this recovery was written";
}

TKept Keep(FormFileSession::TFormFileSession& AFile) {
  try {
    return {WriteFirstFree(AFile, RecoveryPath(AFile.Path()), 0644), {}};
  } catch (const AtomicFile::EFileError& E) {
    return {WriteFirstFree(AFile, FallbackPath(AFile.Path()), 0600), E.Message()};
  }
}

}  // namespace HostRecovery
