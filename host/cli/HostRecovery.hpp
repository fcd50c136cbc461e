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

// Writes the form's unsaved changes beside its file and returns the path written: the form's
// recovery file, or, while AOffered (an earlier run's, not yet restored or removed) still holds
// that name, the first free "FILE.recovery.N", so that neither run's changes are lost.
String Keep(FormFileSession::TFormFileSession& AFile, const String& AOffered);

}  // namespace HostRecovery
