// host/cli/HostScript.hpp: the input script of --script (a file, or standard input) as the
// application's input source while a command's dialogs run.
#pragma once

#include <fstream>

#include "HostSession.hpp"
#include "Vcl.InputScript.hpp"

namespace HostScript {

// Raises, naming it, when the --script file is a folder or cannot be read; it is not opened, so a
// FIFO's writer is not waited for. Every command calls it: a script given in vain is an error too.
void CheckScriptFile(const System::String& AScriptFile);

class THostScript {
 public:
  // Opens the --script file (standard input without one, or with "-"), its dump lines going to
  // the session's output, and makes it the input source until destroyed. A file that cannot be
  // read raises, naming it.
  explicit THostScript(HostSession::THostSession& ASession);
  ~THostScript();
  THostScript(const THostScript&) = delete;
  THostScript& operator=(const THostScript&) = delete;

  // Called once the command's dialogs are done: a script that still holds actions is an error
  // naming the first unused line. A script typed at a terminal is not read on.
  void CheckRestUnused();

 private:
  std::ifstream FFile;
  Vcl::TInputScript FScript;
};

}  // namespace HostScript
