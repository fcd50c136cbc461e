// host/cli/HostRecovery.hpp: the recovery file of a form designed in the browser designer: where
// a designer that stops with unsaved changes keeps them, and where the next one finds them.
#pragma once

#include "FormFileSession.hpp"

namespace HostRecovery {

using System::String;

// The recovery file beside AFormFile: "FILE.recovery".
String RecoveryPath(const String& AFormFile);

// The recovery file an earlier run left for AFormFile, or empty when there is none.
String Offered(const String& AFormFile);

// "FILE changed after this recovery was written" when AFormFile's last change is later than
// ARecovery's, so that restoring it would set newer work aside; else empty.
String NewerFormNote(const String& AFormFile, const String& ARecovery);

// Writes the form's unsaved changes to a new file beside its file and returns the path written:
// the form's recovery file, or, where a file already holds that name (an earlier run's, or one
// that another run wrote meanwhile), the first free "FILE.recovery.N". No file is replaced, so
// that no run's changes are lost.
String Keep(FormFileSession::TFormFileSession& AFile);

}  // namespace HostRecovery
