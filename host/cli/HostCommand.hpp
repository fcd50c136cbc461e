// host/cli/HostCommand.hpp: the shape of one kivo-ide command; each command is defined in a file of
// its own (host/cli/Cmd<Name>.cpp) and listed in the command table (host/cli/CommandTable.cpp).
#pragma once

#include <vector>

#include "HostSession.hpp"

namespace HostCommands {

struct TCommand {
  const char* Name;       // the word on the command line; "" for the tour (no command)
  const char* Arguments;  // the arguments as the usage line shows them: "COMPONENT.PROPERTY"
  const char* Summary;    // what it does, in one line
  int MinArguments;
  int MaxArguments;
  // Runs the command; the result is the exit status. Errors are raised: a usage error as
  // HostOptions::EUsageError, bad input as any other exception of the run-time library.
  int (*Run)(HostSession::THostSession& ASession, const std::vector<System::String>& AArgs);
  bool ReadsScript = false;  // its dialogs take the input script: its help lists the actions
  bool WritesJson = false;   // --json gives its output as one JSON document
  bool OnlyReads = false;    // it never changes the form, which is opened for reading
};

}  // namespace HostCommands
