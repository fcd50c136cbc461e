// host/formfile/AtomicFile.cpp: whole-file reads, and replacement through a synced file beside the
// old one and a rename.
#include "AtomicFile.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <vector>

#include "System.Guards.hpp"
#include "System.QuotedText.hpp"

namespace AtomicFile {

EFileError::~EFileError() = default;

namespace {

[[noreturn]] void RaiseError(const String& AWhat, const String& APath, int AErrno) {
  throw EFileError("cannot " + AWhat + " " + System::QuotedText::Quote(APath) + ": " +
                   std::strerror(AErrno));
}

bool IsLink(const String& APath) {
  struct stat Info {};
  return ::lstat(APath.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode);
}

TFileIdentity IdentityFrom(const struct stat& AInfo, bool ALink) {
  return {AInfo.st_dev, AInfo.st_ino, AInfo.st_size, AInfo.st_mtim, ALink};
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
  throw EFileError("cannot read " + System::QuotedText::Quote(APath) + ": larger than " +
                   std::to_string(MaxFileSize >> 30) + " GiB");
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

// The rest of the open file, from where it stands, held to MaxFileSize.
String ReadAll(int AHandle, const String& APath, std::size_t AExpected, const TLoadCheck& ACheck) {
  String Content;
  Content.reserve(AExpected);
  char Buffer[65536];
  for (;;) {
    const ssize_t Count = ::read(AHandle, Buffer, sizeof Buffer);
    if (Count < 0 && errno == EINTR) continue;
    if (Count < 0) RaiseError("read", APath, errno);
    if (Count == 0) return Content;
    // A file that grows while it is read is held to the same limit.
    if (static_cast<long long>(Content.size()) + Count > MaxFileSize) RaiseTooLarge(APath);
    Content.append(Buffer, static_cast<std::size_t>(Count));
    if (ACheck) ACheck(Content, Content.size() - static_cast<std::size_t>(Count));
  }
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

// Whether the permission bits keep this user from writing the file, as an editor judges it: the
// owner's, the group's or the others' bit, whichever class the user is in; the superuser, whom
// the system lets write anything, is held to the file having any write bit at all.
bool ReadOnlyByBits(const struct stat& AInfo) {
  if (::geteuid() == 0) return (AInfo.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (AInfo.st_uid == ::geteuid()) return (AInfo.st_mode & S_IWUSR) == 0;
  bool InGroup = AInfo.st_gid == ::getegid();
  const int Count = ::getgroups(0, nullptr);
  if (!InGroup && Count > 0) {
    std::vector<gid_t> Groups(static_cast<std::size_t>(Count));
    const int Got = ::getgroups(Count, Groups.data());
    for (int I = 0; I < Got; ++I) InGroup = InGroup || Groups[I] == AInfo.st_gid;
  }
  return (AInfo.st_mode & (InGroup ? S_IWGRP : S_IWOTH)) == 0;
}

// The prefix of the new files that saves of ATarget write beside it; the writer's process id and
// a random part follow. The marker tells them from any other file a user keeps beside the form.
String TemporaryPrefix(const std::filesystem::path& ATarget) {
  return "." + ATarget.filename().string() + ".kivo-ide-save.";
}

// Whether ARest (what follows the prefix) names a process that is gone: "PID.XXXXXX".
bool WriterGone(std::string_view ARest) {
  const std::size_t Dot = ARest.find('.');
  if (Dot == 0 || Dot == std::string_view::npos || ARest.size() - Dot - 1 != 6) return false;
  long Pid = 0;
  for (const char C : ARest.substr(0, Dot)) {
    if (C < '0' || C > '9' || Pid > 4'000'000) return false;
    Pid = Pid * 10 + (C - '0');
  }
  if (Pid <= 0 || Pid == ::getpid()) return false;
  return ::kill(static_cast<pid_t>(Pid), 0) != 0 && errno == ESRCH;
}

// Removes the new files that killed saves of ATarget left beside it.
void RemoveLeftovers(const std::filesystem::path& ATarget) {
  const String Prefix = TemporaryPrefix(ATarget);
  const std::filesystem::path Folder =
      ATarget.parent_path().empty() ? std::filesystem::path(".") : ATarget.parent_path();
  std::error_code Error;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder, Error)) {
    const String Name = Entry.path().filename().string();
    struct stat Info {};
    if (Name.starts_with(Prefix) && WriterGone(std::string_view(Name).substr(Prefix.size())) &&
        ::lstat(Entry.path().c_str(), &Info) == 0 && S_ISREG(Info.st_mode) &&
        Info.st_uid == ::geteuid())
      std::filesystem::remove(Entry.path(), Error);
  }
}

// An exclusive advisory lock on the file at APath, held while it lives, so that another save of
// this program waits from its check to its rename; none where there is no file yet. The lock is
// taken again where the file was replaced while this one waited for it.
class TFileLock {
 public:
  explicit TFileLock(const String& APath) {
    for (;;) {
      FHandle = ::open(APath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (FHandle < 0) return;  // nothing there to hold, or nothing this user may read
      while (::flock(FHandle, LOCK_EX) != 0)
        if (errno != EINTR) RaiseError("lock", APath, errno);
      struct stat Held {
      }, Now{};
      if (::fstat(FHandle, &Held) == 0 && ::stat(APath.c_str(), &Now) == 0 &&
          Held.st_dev == Now.st_dev && Held.st_ino == Now.st_ino)
        return;
      ::close(FHandle);
    }
  }
  ~TFileLock() {
    if (FHandle >= 0) ::close(FHandle);
  }
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

 private:
  int FHandle = -1;
};

// While it lives, SIGINT, SIGTERM and SIGHUP, where they would end the program, first remove the
// new file of the save under way; the signal then ends the program as before.
class TRemoveOnSignal {
 public:
  explicit TRemoveOnSignal(const String& ATemporary) {
    if (ATemporary.size() >= sizeof Pending) return;
    std::memcpy(Pending, ATemporary.c_str(), ATemporary.size() + 1);
    struct sigaction Remove {};
    Remove.sa_handler = &RemoveAndEnd;
    for (std::size_t I = 0; I < std::size(Signals); ++I) {
      ::sigaction(Signals[I], nullptr, &Before[I]);
      Installed[I] =
          Before[I].sa_handler == SIG_DFL && ::sigaction(Signals[I], &Remove, nullptr) == 0;
    }
  }
  ~TRemoveOnSignal() {
    for (std::size_t I = 0; I < std::size(Signals); ++I)
      if (Installed[I]) ::sigaction(Signals[I], &Before[I], nullptr);
    Pending[0] = '\0';
  }
  TRemoveOnSignal(const TRemoveOnSignal&) = delete;
  TRemoveOnSignal& operator=(const TRemoveOnSignal&) = delete;

 private:
  static void RemoveAndEnd(int ASignal) {
    if (Pending[0] != '\0') ::unlink(Pending);
    ::signal(ASignal, SIG_DFL);
    ::raise(ASignal);
  }
  static constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};
  static inline char Pending[4096] = {};
  struct sigaction Before[std::size(Signals)]{};
  bool Installed[std::size(Signals)] = {};
};

// While it lives, a write past the file-size limit fails with EFBIG instead of the signal ending
// the program.
class TFileSizeAsError {
 public:
  TFileSizeAsError() {
    struct sigaction Ignore {};
    Ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &Ignore, &FBefore);
  }
  ~TFileSizeAsError() { ::sigaction(SIGXFSZ, &FBefore, nullptr); }
  TFileSizeAsError(const TFileSizeAsError&) = delete;
  TFileSizeAsError& operator=(const TFileSizeAsError&) = delete;

 private:
  struct sigaction FBefore {};
};

// While it lives, the stop signals wait for this thread: a file written in place is never left
// half written by one of them.
class TStopSignalsWait {
 public:
  TStopSignalsWait() {
    sigset_t Stops;
    sigemptyset(&Stops);
    for (const int Signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&Stops, Signal);
    ::pthread_sigmask(SIG_BLOCK, &Stops, &FBefore);
  }
  ~TStopSignalsWait() { ::pthread_sigmask(SIG_SETMASK, &FBefore, nullptr); }
  TStopSignalsWait(const TStopSignalsWait&) = delete;
  TStopSignalsWait& operator=(const TStopSignalsWait&) = delete;

 private:
  sigset_t FBefore{};
};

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

bool TFileIdentity::operator==(const TFileIdentity& AOther) const {
  return Device == AOther.Device && Inode == AOther.Inode && Size == AOther.Size &&
         Modified.tv_sec == AOther.Modified.tv_sec && Modified.tv_nsec == AOther.Modified.tv_nsec &&
         Link == AOther.Link;
}

std::optional<TFileIdentity> IdentityOf(const String& APath) {
  struct stat Info {};
  if (::stat(APath.c_str(), &Info) != 0) return std::nullopt;
  return IdentityFrom(Info, IsLink(APath));
}

String LoadFile(const String& APath, TFileIdentity* AIdentity, const TLoadCheck& ACheck) {
  // Opened without blocking, so that a FIFO with no writer is refused instead of waited for.
  const int Handle = ::open(APath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (Handle < 0) RaiseError("open", APath, errno);
  System::TScopeExit Close([&] { ::close(Handle); });
  struct stat Status {};
  if (::fstat(Handle, &Status) != 0) RaiseError("read", APath, errno);
  if (!S_ISREG(Status.st_mode))
    throw EFileError("cannot read " + System::QuotedText::Quote(APath) + ": " +
                     FileKind(Status.st_mode) + ", not a regular file");
  if (Status.st_size > MaxFileSize) RaiseTooLarge(APath);
  if (AIdentity) *AIdentity = IdentityFrom(Status, IsLink(APath));
  return ReadAll(Handle, APath, static_cast<std::size_t>(Status.st_size), ACheck);
}

namespace {

// Why a file is written in place, for the error that says it cannot be.
String InPlaceReason(const struct stat& AOld) {
  if (AOld.st_nlink > 1) return "its " + std::to_string(AOld.st_nlink) + " names (hard links)";
  return "its owner (user " + std::to_string(AOld.st_uid) + ", group " +
         std::to_string(AOld.st_gid) + ")";
}

// Replaces ATarget by a new file beside it with the old file's mode and owner; none, with nothing
// changed, when this process may not give the new file the old one's owner and group.
std::optional<TFileIdentity> ReplaceByRename(const String& ATarget, const String& AText,
                                             const struct stat* AOld, TWriteCall AWrite) {
  const std::filesystem::path TargetFile(ATarget);
  String Temporary = (TargetFile.parent_path() /
                      (TemporaryPrefix(TargetFile) + std::to_string(::getpid()) + ".XXXXXX"))
                         .string();
  const int Handle = ::mkstemp(Temporary.data());
  if (Handle < 0) RaiseError("create a file beside", ATarget, errno);
  const TRemoveOnSignal RemoveOnSignal(Temporary);
  bool Renamed = false;
  bool Closed = false;
  System::TScopeExit Cleanup([&] {
    if (!Closed) ::close(Handle);
    if (!Renamed) ::unlink(Temporary.c_str());
  });

  // A file that is not there yet gets the usual mode of a text file.
  if (::fchmod(Handle, AOld ? (AOld->st_mode & 07777) : 0644) != 0)
    RaiseError("set the permissions of a file beside", ATarget, errno);
  if (AOld && (AOld->st_uid != ::geteuid() || AOld->st_gid != ::getegid()) &&
      ::fchown(Handle, AOld->st_uid, AOld->st_gid) != 0)
    return std::nullopt;
  WriteAll(Handle, AText, AWrite, ATarget);
  if (::fsync(Handle) != 0) RaiseError("flush", ATarget, errno);
  struct stat Written {};
  if (::fstat(Handle, &Written) != 0) RaiseError("read", ATarget, errno);
  Closed = true;
  if (::close(Handle) != 0) RaiseError("close", ATarget, errno);
  if (::rename(Temporary.c_str(), ATarget.c_str()) != 0) RaiseError("replace", ATarget, errno);
  Renamed = true;
  SyncFolder(TargetFile.parent_path());
  return IdentityFrom(Written, false);
}

// Writes AText into AHandle from its start and cuts the file there, flushed.
void WriteFromStart(int AHandle, const String& AText, TWriteCall AWrite, const String& ATarget) {
  if (::lseek(AHandle, 0, SEEK_SET) != 0) RaiseError("write", ATarget, errno);
  WriteAll(AHandle, AText, AWrite, ATarget);
  if (::ftruncate(AHandle, static_cast<off_t>(AText.size())) != 0)
    RaiseError("write", ATarget, errno);
  if (::fsync(AHandle) != 0) RaiseError("flush", ATarget, errno);
}

// Overwrites ATarget, the file AOld describes, in place (see SaveFile).
TFileIdentity WriteInPlace(const String& ATarget, const String& AText, const struct stat& AOld,
                           TWriteCall AWrite) {
  const String Quoted = System::QuotedText::Quote(ATarget);
  const int Handle = ::open(ATarget.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (Handle < 0)
    throw EFileError(Quoted + " must be written in place to keep " + InPlaceReason(AOld) +
                     ", and this user cannot: " + std::strerror(errno) + "; not saved");
  System::TScopeExit Close([&] { ::close(Handle); });
  struct stat Now {};
  if (::fstat(Handle, &Now) != 0) RaiseError("read", ATarget, errno);
  if (Now.st_dev != AOld.st_dev || Now.st_ino != AOld.st_ino)
    throw EFileError(Quoted + " was replaced while it was being saved; not saved");
  const String OldText = ReadAll(Handle, ATarget, static_cast<std::size_t>(Now.st_size), {});

  // The room the new text needs is taken first, and the limit on file sizes is met, so that a
  // write that starts also ends.
  if (struct rlimit Limit{}; ::getrlimit(RLIMIT_FSIZE, &Limit) == 0 &&
                             Limit.rlim_cur != RLIM_INFINITY && AText.size() > Limit.rlim_cur)
    RaiseError("write", ATarget, EFBIG);
  if (!AText.empty() &&
      ::fallocate(Handle, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(AText.size())) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS)
    RaiseError("write", ATarget, errno);

  const std::filesystem::path TargetFile(ATarget);
  String Copy =
      (TargetFile.parent_path() / ("." + TargetFile.filename().string() + ".kivo-ide-new." +
                                   std::to_string(::getpid()) + ".XXXXXX"))
          .string();
  const int CopyHandle = ::mkstemp(Copy.data());
  if (CopyHandle < 0) RaiseError("create a file beside", ATarget, errno);
  const TRemoveOnSignal RemoveOnSignal(Copy);
  bool KeepCopy = false;
  System::TScopeExit RemoveCopy([&] {
    if (!KeepCopy) ::unlink(Copy.c_str());
  });
  {
    System::TScopeExit CloseCopy([&] { ::close(CopyHandle); });
    WriteAll(CopyHandle, AText, &SystemWrite, ATarget);
    if (::fsync(CopyHandle) != 0) RaiseError("flush", ATarget, errno);
  }
  SyncFolder(TargetFile.parent_path());

  const TStopSignalsWait Wait;
  try {
    WriteFromStart(Handle, AText, AWrite, ATarget);
  } catch (const EFileError& E) {
    try {
      WriteFromStart(Handle, OldText, &SystemWrite, ATarget);
    } catch (const EFileError&) {
      KeepCopy = true;
      throw EFileError(E.Message() +
                       "; its old text could not be put back, and the new text is in " +
                       System::QuotedText::Quote(Copy));
    }
    throw;
  }
  if (::fstat(Handle, &Now) != 0) RaiseError("read", ATarget, errno);
  return IdentityFrom(Now, false);
}

}  // namespace

TFileIdentity SaveFile(const String& APath, const String& AText, const TSaveCheck& ACheck,
                       TWriteCall AWrite) {
  const String Target = TargetPath(APath);
  const TFileLock Lock(Target);
  if (ACheck) ACheck();
  struct stat Old {};
  const bool Existed = ::stat(Target.c_str(), &Old) == 0;
  if (Existed && ReadOnlyByBits(Old))
    throw EFileError(System::QuotedText::Quote(APath) + " is read-only; not saved");
  RemoveLeftovers(std::filesystem::path(Target));
  const TFileSizeAsError FileSize;
  std::optional<TFileIdentity> Written;
  if (!Existed || Old.st_nlink == 1)
    Written = ReplaceByRename(Target, AText, Existed ? &Old : nullptr, AWrite);
  if (!Written) Written = WriteInPlace(Target, AText, Old, AWrite);
  Written->Link = IsLink(APath);
  return *Written;
}

bool CreateFile(const String& APath, const String& AText, mode_t AMode) {
  const int Handle = ::open(APath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, AMode);
  if (Handle < 0 && errno == EEXIST) return false;
  if (Handle < 0) RaiseError("create", APath, errno);
  bool Written = false;
  System::TScopeExit Cleanup([&] {
    if (!Written) ::unlink(APath.c_str());
  });
  const TFileSizeAsError FileSize;
  {
    System::TScopeExit Close([&] { ::close(Handle); });
    // The mode is the one asked for, whatever the user's mask: a copy has its original's bits.
    if (::fchmod(Handle, AMode & 07777) != 0) RaiseError("set the permissions of", APath, errno);
    WriteAll(Handle, AText, &SystemWrite, APath);
    if (::fsync(Handle) != 0) RaiseError("flush", APath, errno);
  }
  Written = true;
  SyncFolder(std::filesystem::path(APath).parent_path());
  return true;
}

}  // namespace AtomicFile
