// host/formfile/AtomicFile.hpp: reads a whole text file, and replaces one so that a failure or a
// kill at any moment leaves either the old text or the new one, never a part.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <string_view>

#include "System.SysUtils.hpp"

namespace AtomicFile {

using System::String;

class EFileError : public System::SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EFileError() override;
};

// The call that writes bytes to an open file, as write(2) does: the count written, or -1 with
// errno set. Tests give one that fails part-way.
using TWriteCall = long (*)(int AHandle, const void* ABuffer, std::size_t ACount);
long SystemWrite(int AHandle, const void* ABuffer, std::size_t ACount);

// Run by SaveFile while it holds the file against other saves of this program, before it writes:
// it raises to refuse the save (say, because the file is no longer what was read).
using TSaveCheck = std::function<void()>;

// A file as it stood when it was read or written: another file put at its name, a link put in
// its place, or a change to it shows as a different identity.
struct TFileIdentity {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  timespec Modified{};
  bool Link = false;  // the path was a symbolic link, and the rest are its target's
  bool operator==(const TFileIdentity&) const;
};

// The identity of what APath names now (a link's target, with Link set); none when nothing is
// there.
std::optional<TFileIdentity> IdentityOf(const String& APath);

// The largest file that LoadFile reads.
inline constexpr long long MaxFileSize = 1LL << 30;

// Run by LoadFile each time a block of the file comes in, on the text read so far and where the
// new block starts in it: it raises to refuse the file, which is then read no further.
using TLoadCheck = std::function<void(std::string_view ARead, std::size_t ANew)>;

// The file's whole content; raises EFileError naming the file and the reason. Only a regular
// file of at most MaxFileSize bytes is read: anything else (a folder, a FIFO, a device) is
// refused at once, without waiting for a writer or reading a byte. AIdentity, when given, gets
// the identity of the file that was read; ACheck, when given, sees each block as it comes.
String LoadFile(const String& APath, TFileIdentity* AIdentity = nullptr,
                const TLoadCheck& ACheck = {});

// Writes AText to a new file beside APath (with the old file's permissions and owner), flushes it
// to the disk and renames it over APath. On any failure the new file is removed, APath is
// untouched and EFileError is raised; the file-size limit is such a failure, never the end of the
// program. A file of more than one name (a hard link), or one whose owner or group the new file
// could not be given, is written in place instead, so that every name sees the new text and the
// file keeps its owner: the text goes first to a synced file beside it, its room on the disk is
// taken before the file is touched, stop signals wait until the write is done, and a failure
// puts the old text back; only a kill in the middle leaves that file beside the form, holding
// the whole new text. A file that this user cannot write in place is refused, saying so. A
// file that its permission bits keep this user from writing is refused ("FILE is read-only; not
// saved"), also for the superuser. A symbolic link is followed: its target is replaced. From
// ACheck to the rename, the file is locked (an advisory lock) against every other save of this
// program, which waits for it. SIGINT, SIGTERM and SIGHUP during the save remove the new file
// before the program ends. New files left beside it by a save whose process is gone (killed
// during the save) are removed, and no other file: their names carry this program's marker.
// Answers the identity of the file written.
TFileIdentity SaveFile(const String& APath, const String& AText, const TSaveCheck& ACheck = {},
                       TWriteCall AWrite = &SystemWrite);

// Writes AText to a file at APath that this call creates (exclusively: a file, link or anything
// else already there is never replaced, nor a link followed) with the permissions AMode exactly
// (the user's mask does not narrow them), flushed to the disk. Answers false, writing nothing, when
// APath exists; on any other failure removes what it wrote and raises EFileError.
bool CreateFile(const String& APath, const String& AText, mode_t AMode = 0644);

}  // namespace AtomicFile
