// host/cli/HostRecovery.cpp: naming, finding and writing a form's recovery files.
#include "HostRecovery.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "AtomicFile.hpp"
#include "FormFileChange.hpp"
#include "System.QuotedText.hpp"

namespace HostRecovery {

namespace fs = std::filesystem;

namespace {

// Why APath itself (not a link's target) is not a regular file of this user's that others may
// not write (nor its group, unless AGroupMay): one that no one else can have put there or
// changed; empty when it is one.
String Untrusted(const String& APath, bool AGroupMay) {
  struct stat Info {};
  if (::lstat(APath.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
    return QuotedPath(APath) + " is not a regular file";
  if (Info.st_uid != ::geteuid())
    return QuotedPath(APath) + " belongs to user " + std::to_string(Info.st_uid);
  if ((Info.st_mode & S_IWOTH) != 0 || (!AGroupMay && (Info.st_mode & S_IWGRP) != 0))
    return "others may write " + QuotedPath(APath);
  return {};
}

// Whether APath itself is a folder of this user's that no one else may read, write or enter.
bool IsPrivateFolder(const String& APath) {
  struct stat Info {};
  return ::lstat(APath.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode) &&
         Info.st_uid == ::geteuid() && (Info.st_mode & 077) == 0;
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

// The form file's path with every link of the part that exists resolved.
fs::path RealPath(const String& AFormFile) {
  std::error_code Error;
  fs::path Path = fs::weakly_canonical(fs::absolute(AFormFile, Error), Error);
  if (Error) Path = fs::absolute(AFormFile, Error);
  if (Error) Path = AFormFile;
  return Path.lexically_normal();
}

// How many recovery files of one form may pile up before keeping another is refused.
constexpr int MaxRecoveryFiles = 1000;

// Whether AName is AFirst or "AFirst.N": a recovery file of the form that AFirst names.
bool IsRecoveryName(const String& AName, const String& AFirst) {
  if (!AName.starts_with(AFirst)) return false;
  if (AName.size() == AFirst.size()) return true;
  if (AName.size() < AFirst.size() + 2 || AName[AFirst.size()] != '.') return false;
  return std::all_of(AName.begin() + static_cast<long>(AFirst.size()) + 1, AName.end(),
                     [](char C) { return C >= '0' && C <= '9'; });
}

// Adds to AFound the recovery files in AFolder (empty: the working folder) named after AFirst
// that Untrusted finds nothing against, and to ARefused why it refuses the others.
void AddRecoveryFiles(const fs::path& AFolder, const String& AFirst, bool AGroupMay,
                      std::vector<String>& AFound, std::vector<String>& ARefused) {
  std::error_code Error;
  for (const fs::directory_entry& Entry :
       fs::directory_iterator(AFolder.empty() ? fs::path(".") : AFolder, Error)) {
    const String Name = Entry.path().filename().string();
    const String Path = (AFolder / Name).string();
    if (!IsRecoveryName(Name, AFirst)) continue;
    if (String Why = Untrusted(Path, AGroupMay); Why.empty())
      AFound.push_back(Path);
    else
      ARefused.push_back(std::move(Why));
  }
}

// The first line of a base file, before the base text: the mark of its recovery's text.
String BaseHeader(const String& ARecoveryText) {
  char Mark[17];
  std::snprintf(Mark, sizeof Mark, "%016llx",
                static_cast<unsigned long long>(TextMark(ARecoveryText)));
  return String("kivo-ide recovery base ") + Mark + "\n";
}

// Writes the base file of ARecovery, which holds ARecoveryText: a file of this user's at its
// name is replaced, nothing else is, and a link is never followed. A base that cannot be written
// only leaves the next offer to judge by the files' times.
void WriteBase(const String& ARecovery, const String& ARecoveryText, const String& ABaseText,
               mode_t AMode) {
  const String Base = BasePath(ARecovery);
  if (Untrusted(Base, true).empty()) ::unlink(Base.c_str());
  try {
    AtomicFile::CreateFile(Base, BaseHeader(ARecoveryText) + ABaseText, AMode);
  } catch (const AtomicFile::EFileError&) {
  }
}

// The text the run that wrote ARecovery had read, where its base file is this user's, is not
// writable by others, and pairs with ARecovery's text as it is now.
std::optional<String> ReadBase(const String& ARecovery) {
  const String Base = BasePath(ARecovery);
  if (!Untrusted(Base, true).empty()) return std::nullopt;
  try {
    String Text = AtomicFile::LoadFile(Base);
    const String Header = BaseHeader(AtomicFile::LoadFile(ARecovery));
    if (!Text.starts_with(Header)) return std::nullopt;
    return Text.substr(Header.size());
  } catch (const AtomicFile::EFileError&) {
    return std::nullopt;
  }
}

timespec ModifiedTime(const String& APath) {
  struct stat Info {};
  return ::lstat(APath.c_str(), &Info) == 0 ? Info.st_mtim : timespec{};
}

bool NewerThan(const timespec& A, const timespec& B) {
  return A.tv_sec != B.tv_sec ? A.tv_sec > B.tv_sec : A.tv_nsec > B.tv_nsec;
}

// The form file's permission bits, for a file that holds its text, but for others' write bit;
// 0600 when it cannot be read.
mode_t FormMode(const String& AFormFile) {
  struct stat Info {};
  return ::stat(AFormFile.c_str(), &Info) == 0 ? (Info.st_mode & 0775) : 0600;
}

// Whether the form file's group may write it, and so the recovery files that take its bits.
bool GroupMayWrite(const String& AFormFile) {
  struct stat Info {};
  return ::stat(AFormFile.c_str(), &Info) == 0 && (Info.st_mode & S_IWGRP) != 0;
}

// Writes the form to AFirst, or to the first free "AFirst.N"; answers the path written.
String WriteFirstFree(FormFileSession::TFormFileSession& AFile, const String& AFirst,
                      mode_t AMode) {
  String Path = AFirst;
  for (int N = 2; !AFile.WriteCopy(Path, AMode); ++N) {
    if (N > MaxRecoveryFiles)
      throw System::SysUtils::Exception("every name from " + QuotedPath(AFirst) + " to " +
                                        QuotedPath(Path) + " is taken");
    Path = AFirst + "." + std::to_string(N);
  }
  return Path;
}

// The folder the temporary recovery files go to: the private folder, made when it is not there,
// else, where its name is taken by anything else, a fresh one of this user's, with why.
struct TFolder {
  String Path;
  String Fresh;
};
TFolder TemporaryFolder() {
  const String Private = PrivateFolder();
  ::mkdir(Private.c_str(), 0700);
  if (IsPrivateFolder(Private)) return {Private, {}};
  String Fresh = Private + ".XXXXXX";
  if (!::mkdtemp(Fresh.data()))
    throw AtomicFile::EFileError("cannot create a folder in " + QuotedPath(TemporaryBase()) + ": " +
                                 std::strerror(errno));
  return {Fresh, QuotedPath(Private) + " is not a private folder of this user's"};
}

// Replaces ARestored's text by the form's, where it is still the file that was restored; answers
// whether it did.
bool ReplaceRestored(FormFileSession::TFormFileSession& AFile, const THeldFile* ARestored) {
  const auto Own = [&] {
    return ARestored->StillSame() && Distrusted(AFile.Path(), ARestored->Path).empty();
  };
  if (!ARestored || !Own()) return false;
  try {
    AtomicFile::SaveFile(ARestored->Path, AFile.Text(), [&] {
      if (!Own()) throw AtomicFile::EFileError("replaced meanwhile");
    });
    return true;
  } catch (const AtomicFile::EFileError&) {
    return false;
  }
}

// Whether ARecovery lies beside AFormFile, where the recovery files of its folder go.
bool IsBeside(const String& ARecovery, const String& AFormFile) {
  return fs::path(ARecovery).parent_path() == fs::path(RecoveryPath(AFormFile)).parent_path();
}

// Removes ARestored, where it is still the file that was restored and the person's own: changes
// written afresh beside the form hold what it held, as a replacement of it would have.
void RemoveSuperseded(const String& AFormFile, const THeldFile* ARestored) {
  if (!ARestored || !ARestored->StillSame() || !Distrusted(AFormFile, ARestored->Path).empty())
    return;
  try {
    Remove(ARestored->Path);
  } catch (const System::SysUtils::Exception&) {
  }
}

// Where Keep writes the form's changes, and writes them (see Keep).
TKept KeptSomewhere(FormFileSession::TFormFileSession& AFile, const THeldFile* ARestored,
                    mode_t AMode) {
  const bool RestoredBeside = ARestored && IsBeside(ARestored->Path, AFile.Path());
  if (RestoredBeside && ReplaceRestored(AFile, ARestored)) return {ARestored->Path, {}, {}};
  String Refused;
  try {
    TKept Kept{WriteFirstFree(AFile, RecoveryPath(AFile.Path()), AMode), {}, {}};
    if (!RestoredBeside) RemoveSuperseded(AFile.Path(), ARestored);
    return Kept;
  } catch (const AtomicFile::EFileError& E) {
    Refused = E.Message();
  }
  if (!RestoredBeside && ReplaceRestored(AFile, ARestored)) return {ARestored->Path, Refused, {}};
  try {
    const TFolder Folder = TemporaryFolder();
    return {WriteFirstFree(AFile, FallbackPath(AFile.Path(), Folder.Path), AMode & 0600), Refused,
            Folder.Fresh};
  } catch (const std::exception& E) {
    throw System::SysUtils::Exception("its folder cannot take them (" + Refused +
                                      "), nor can the temporary folder (" + E.what() + ")");
  }
}

}  // namespace

bool THeldFile::StillSame() const {
  struct stat Info {};
  return ::lstat(Path.c_str(), &Info) == 0 && S_ISREG(Info.st_mode) &&
         TFileIdentity{Info.st_dev, Info.st_ino, Info.st_size, Info.st_mtim, false} == Identity;
}

THeldFile Hold(const String& APath) {
  struct stat Info {};
  if (::lstat(APath.c_str(), &Info) != 0)
    throw AtomicFile::EFileError("cannot open " + QuotedPath(APath) + ": " + std::strerror(errno));
  if (!S_ISREG(Info.st_mode))
    throw AtomicFile::EFileError("cannot read " + QuotedPath(APath) + ": not a regular file");
  return {APath, {Info.st_dev, Info.st_ino, Info.st_size, Info.st_mtim, false}};
}

String QuotedPath(const String& APath) {
  return System::QuotedText::Quote(APath, '\'', APath.size());
}

String RecoveryPath(const String& AFormFile) { return AFormFile + ".recovery"; }

String TemporaryBase() {
  const char* Given = std::getenv("TMPDIR");
  struct stat Info {};
  if (Given && *Given == '/' && ::stat(Given, &Info) == 0 && S_ISDIR(Info.st_mode)) return Given;
  return "/tmp";
}

String PrivateFolder() {
  return (fs::path(TemporaryBase()) / ("kivo-ide-" + std::to_string(::geteuid()))).string();
}

String FallbackPath(const String& AFormFile, const String& AFolder) {
  const fs::path Form = RealPath(AFormFile);
  char Mark[17];
  std::snprintf(Mark, sizeof Mark, "%016llx",
                static_cast<unsigned long long>(TextMark(Form.string())));
  return (fs::path(AFolder) / (Form.filename().string() + "." + Mark + ".recovery")).string();
}

TOffer Offered(const String& AFormFile) {
  std::vector<String> Found, Refused;
  const fs::path Beside(RecoveryPath(AFormFile));
  AddRecoveryFiles(Beside.parent_path(), Beside.filename().string(), GroupMayWrite(AFormFile),
                   Found, Refused);
  if (const String Private = PrivateFolder(); IsPrivateFolder(Private))
    AddRecoveryFiles(Private, fs::path(FallbackPath(AFormFile, Private)).filename().string(), false,
                     Found, Refused);
  if (Found.empty()) return {{}, {}, std::move(Refused)};
  std::stable_sort(Found.begin(), Found.end(), [](const String& A, const String& B) {
    return NewerThan(ModifiedTime(A), ModifiedTime(B));
  });
  return {Found.front(), std::vector<String>(Found.begin() + 1, Found.end()), std::move(Refused)};
}

String Distrusted(const String& AFormFile, const String& ARecovery) {
  return Untrusted(ARecovery, IsBeside(ARecovery, AFormFile) && GroupMayWrite(AFormFile));
}

String BasePath(const String& ARecovery) {
  const fs::path Recovery(ARecovery);
  return (Recovery.parent_path() / ("." + Recovery.filename().string() + ".base")).string();
}

String FormChangeNote(const String& AFormFile, const String& ARecovery) {
  if (const std::optional<String> Base = ReadBase(ARecovery)) {
    String Now;
    try {
      Now = AtomicFile::LoadFile(AFormFile);
    } catch (const AtomicFile::EFileError&) {
      return {};
    }
    if (Now == *Base) return {};
    return QuotedPath(AFormFile) + " changed after the run that wrote this recovery read it (" +
           FormFileChange::LineChange(*Base, Now) + "); restoring would undo that change";
  }
  std::error_code FormError, RecoveryError;
  const auto FormTime = fs::last_write_time(AFormFile, FormError);
  const auto RecoveryTime = fs::last_write_time(ARecovery, RecoveryError);
  // The clock that stamps files moves in ticks of some milliseconds: a change in the tick the
  // recovery was written in has the same time, and is taken as later, which is the safe side.
  if (FormError || RecoveryError || FormTime < RecoveryTime) return {};
  return QuotedPath(AFormFile) + " changed after this recovery was written";
}

bool Remove(const String& ARecovery) {
  std::error_code Error;
  if (Untrusted(BasePath(ARecovery), true).empty()) fs::remove(BasePath(ARecovery), Error);
  const bool Removed = fs::remove(ARecovery, Error);
  if (Error)
    throw System::SysUtils::Exception("cannot remove " + QuotedPath(ARecovery) + ": " +
                                      Error.message());
  return Removed;
}

TKept Keep(FormFileSession::TFormFileSession& AFile, const THeldFile* ARestored) {
  const mode_t Mode = FormMode(AFile.Path());
  TKept Kept = KeptSomewhere(AFile, ARestored, Mode);
  WriteBase(Kept.Path, AFile.Text(), AFile.SavedText(), Mode);
  return Kept;
}

}  // namespace HostRecovery
