// host/cli/HostRecovery.hpp: the recovery file of a form designed in the browser designer: where
// a designer that stops with unsaved changes keeps them, and where the next one finds them.
#pragma once

#include "FormFileSession.hpp"

namespace HostRecovery {

using System::String;

// The recovery file beside AFormFile: "FILE.recovery".
String RecoveryPath(const String& AFormFile);

// The recovery file of AFormFile in the folder for temporary files ($TMPDIR, else /tmp), for when
// the form's own folder cannot take it: "NAME.MARK.recovery", NAME the form file's name and MARK
// sixteen hex digits that stand for the whole of its absolute path.
String FallbackPath(const String& AFormFile);

// The recovery file an earlier run left for AFormFile, or empty when there is none: the one beside
// it, else the one in the temporary folder, provided that it is a file of this user's that no
// one else may write (never a link).
String Offered(const String& AFormFile);

// "FILE changed after this recovery was written" when AFormFile's last change is later than
// ARecovery's, so that restoring it would set newer work aside; else empty.
String NewerFormNote(const String& AFormFile, const String& ARecovery);

// Where Keep wrote the form's unsaved changes, and, when that is the temporary folder, why the
// form's own folder could not take them.
struct TKept {
  String Path;
  String Refused;
};

// Writes the form's unsaved changes to a new file beside its file: the form's recovery file, or,
// where a file already holds that name (an earlier run's, or one that another run wrote
// meanwhile), the first free "FILE.recovery.N". No file is replaced, so that no run's changes are
// lost. Where the form's folder cannot take the file (it is gone, or not writable), it is written
// in the same way at FallbackPath, private to this user.
TKept Keep(FormFileSession::TFormFileSession& AFile);

}  // namespace HostRecovery
