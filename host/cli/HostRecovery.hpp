// host/cli/HostRecovery.hpp: the recovery files of a form designed in the browser designer: where
// a designer that stops with unsaved changes keeps them, and where the next one finds them.
#pragma once

#include <sys/stat.h>

#include <vector>

#include "AtomicFile.hpp"
#include "FormFileSession.hpp"

namespace HostRecovery {

using System::String;

// A path as the messages about a form's files name it: quoted with every byte visible, and never
// cut, so that a person can find the file.
String QuotedPath(const String& APath);

// The recovery file beside AFormFile: "FILE.recovery".
String RecoveryPath(const String& AFormFile);

// The folder for temporary files: $TMPDIR when it names an existing folder by an absolute path,
// else /tmp.
String TemporaryBase();

// This user's private folder in the temporary folder: "kivo-ide-UID". Recovery files are kept
// there only while it is a real folder (not a link) of this user's that no one else may enter.
String PrivateFolder();

// The recovery file of AFormFile in AFolder, for when the form's own folder cannot take it:
// "NAME.MARK.recovery", NAME the form file's name and MARK sixteen hex digits that stand for
// the whole of its real path (links resolved), so that every way to the form finds it.
String FallbackPath(const String& AFormFile, const String& AFolder);

// A file as it stood when it was taken: another file put at its name, or a change to it, shows.
using AtomicFile::TFileIdentity;

// A file held by its path and its identity when it was taken.
struct THeldFile {
  String Path;
  TFileIdentity Identity;
  // Whether Path is still a regular file of that identity.
  bool StillSame() const;
};

// APath (not a link's target) as a held file; raises naming it when it is not a regular file.
THeldFile Hold(const String& APath);

// The recovery files earlier runs left for AFormFile: the newest, empty when there is none, and
// the others, newest first. They are the regular files of this user's beside it
// ("FILE.recovery", "FILE.recovery.N") that others may not write (nor the group, unless it may
// write the form file), and those in the private folder that are this user's and that no one else
// may write (never a link). A file of those names that fails this is in Refused, with why, and is
// never offered: another user may have put it there.
struct TOffer {
  String Newest;
  std::vector<String> Others;
  std::vector<String> Refused;  // "'PATH' belongs to user N", "others may write 'PATH'"
};
TOffer Offered(const String& AFormFile);

// Why ARecovery, a recovery file of AFormFile, may now be another user's by the rules of Offered
// (another may have swapped it in or opened it to others since it was offered or written), or
// empty when it is still the person's own.
String Distrusted(const String& AFormFile, const String& ARecovery);

// The file that Keep writes beside a recovery file: ".NAME.base" in its folder, holding the form's
// text as the run that wrote the recovery had read or last saved it, and a mark of the recovery's
// own text that pairs the two.
String BasePath(const String& ARecovery);

// Where restoring ARecovery would undo a change made to AFormFile after the run that wrote it
// read it: "FILE changed after the run that wrote this recovery read it (line 3 now reads ...);
// restoring would undo that change", judged by the text the run read (its base file) against the
// form file's text now. A recovery without its base file (one an older version wrote) is judged
// by the files' times instead. Empty when nothing would be undone.
String FormChangeNote(const String& AFormFile, const String& ARecovery);

// Removes ARecovery and its base file; answers whether ARecovery was there, and raises naming it
// when it cannot be removed.
bool Remove(const String& ARecovery);

// Where Keep wrote the form's unsaved changes; when that is the temporary folder, why the form's
// own folder could not take them, and why a fresh folder was made, when one was.
struct TKept {
  String Path;
  String Refused;
  String FreshFolder;
};

// Writes the form's unsaved changes, with the form file's permission bits (but never writable by
// others), and their base file. Where ARestored is
// still the recovery file beside the form that this run restored, and still the person's own
// (Distrusted finds nothing against it), they replace it. Otherwise they
// go to a new file beside the form: its recovery file, or, where a file already holds that name
// (an earlier run's, or one that another run wrote meanwhile), the first free "FILE.recovery.N";
// no file is replaced, so that no run's changes are lost. A restored file of the temporary folder
// is then removed, where it is still that file. Where the form's folder cannot take the file (it
// is gone, or not writable), they replace the restored file of the temporary folder, or are
// written in the same way at FallbackPath in the private folder (else a fresh folder of this
// user's), private to this user; either way TKept gives the form's folder's reason. Raises with
// both reasons when neither folder takes them.
TKept Keep(FormFileSession::TFormFileSession& AFile, const THeldFile* ARestored);

}  // namespace HostRecovery
