// host/formfile/AtomicFile.cpp: whole-file reads, and replacement through a synced file beside the old
// one and a rename.
#include "AtomicFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "System.Guards.hpp"

namespace AtomicFile {

EFileError::~EFileError() = default;

namespace {

[[noreturn]] void RaiseError(const String& AWhat, const String& APath, int AErrno) {
  throw EFileError("cannot " + AWhat + " " + APath + ": " + std::strerror(AErrno));
}

// The file that a save replaces: the target of a symbolic link, else the path itself.
String TargetPath(const String& APath) {
  std::error_code Error;
  if (std::filesystem::is_symlink(APath, Error)) {
    const auto Target = std::filesystem::canonical(APath, Error);
    if (!Error) return Target.string();
  }
  return APath;
}

[[noreturn]] void RaiseTooLarge(const String& APath) {
  throw EFileError("cannot read " + APath + ": larger than " + std::to_string(MaxFileSize >> 30) +
                   " GiB");
}

// What a file that is not a regular file is, for an error naming it.
const char* FileKind(mode_t AMode) {
  if (S_ISDIR(AMode)) return "a folder";
  if (S_ISFIFO(AMode)) return "a FIFO";
  if (S_ISCHR(AMode)) return "a character device";
  if (S_ISBLK(AMode)) return "a block device";
  if (S_ISSOCK(AMode)) return "a socket";
  return "not a regular file";
}

void WriteAll(int AHandle, const String& AText, TWriteCall AWrite, const String& APath) {
  std::size_t Done = 0;
  while (Done < AText.size()) {
    const long Count = AWrite(AHandle, AText.data() + Done, AText.size() - Done);
    if (Count < 0 && errno == EINTR) continue;
    if (Count <= 0) RaiseError("write", APath, Count < 0 ? errno : EIO);
    Done += static_cast<std::size_t>(Count);
  }
}

void SyncFolder(const std::filesystem::path& AFolder) {
  const int Handle = ::open(AFolder.empty() ? "." : AFolder.c_str(), O_RDONLY | O_DIRECTORY);
  if (Handle < 0) return;  // the rename is done; a folder we cannot open only loses durability
  ::fsync(Handle);
  ::close(Handle);
}

}  // namespace

long SystemWrite(int AHandle, const void* ABuffer, std::size_t ACount) {
  return static_cast<long>(::write(AHandle, ABuffer, ACount));
}

String LoadFile(const String& APath) {
  // Opened without blocking, so that a FIFO with no writer is refused instead of waited for.
  const int Handle = ::open(APath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (Handle < 0) RaiseError("open", APath, errno);
  System::TScopeExit Close([&] { ::close(Handle); });
  struct stat Status {};
  if (::fstat(Handle, &Status) != 0) RaiseError("read", APath, errno);
  if (!S_ISREG(Status.st_mode))
    throw EFileError("cannot read " + APath + ": " + FileKind(Status.st_mode) +
                     ", not a regular file");
  if (Status.st_size > MaxFileSize) RaiseTooLarge(APath);
  String Content;
  Content.reserve(static_cast<std::size_t>(Status.st_size));
  char Buffer[65536];
  for (;;) {
    const ssize_t Count = ::read(Handle, Buffer, sizeof Buffer);
    if (Count < 0 && errno == EINTR) continue;
    if (Count < 0) RaiseError("read", APath, errno);
    if (Count == 0) return Content;
    // A file that grows while it is read is held to the same limit.
    if (static_cast<long long>(Content.size()) + Count > MaxFileSize) RaiseTooLarge(APath);
    Content.append(Buffer, static_cast<std::size_t>(Count));
  }
}

void SaveFile(const String& APath, const String& AText, TWriteCall AWrite) {
  const String Target = TargetPath(APath);
  const std::filesystem::path TargetFile(Target);
  String Temporary =
      (TargetFile.parent_path() / ("." + TargetFile.filename().string() + ".XXXXXX")).string();
  const int Handle = ::mkstemp(Temporary.data());
  if (Handle < 0) RaiseError("create a file beside", Target, errno);
  bool Renamed = false;
  bool Closed = false;
  System::TScopeExit Cleanup([&] {
    if (!Closed) ::close(Handle);
    if (!Renamed) ::unlink(Temporary.c_str());
  });

  // The new file takes the old one's mode and, where this process may give it, its owner; a
  // file that is not there yet gets the usual mode of a text file.
  struct stat Old {};
  const bool Existed = ::stat(Target.c_str(), &Old) == 0;
  if (::fchmod(Handle, Existed ? (Old.st_mode & 07777) : 0644) != 0)
    RaiseError("set the permissions of a file beside", Target, errno);
  if (Existed && (Old.st_uid != ::geteuid() || Old.st_gid != ::getegid())) {
    const int Given = ::fchown(Handle, Old.st_uid, Old.st_gid);
    static_cast<void>(Given);  // only the superuser may give a file away; others keep it
  }
  WriteAll(Handle, AText, AWrite, Target);
  if (::fsync(Handle) != 0) RaiseError("flush", Target, errno);
  Closed = true;
  if (::close(Handle) != 0) RaiseError("close", Target, errno);
  if (::rename(Temporary.c_str(), Target.c_str()) != 0) RaiseError("replace", Target, errno);
  Renamed = true;
  SyncFolder(TargetFile.parent_path());
}

}  // namespace AtomicFile
