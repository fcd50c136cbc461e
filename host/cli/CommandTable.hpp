// host/cli/CommandTable.hpp: kivo-ide's commands, found by name.
#pragma once

#include "HostCommand.hpp"

namespace HostCommands {

// Every command, in the order the help lists them; the tour (name "") among them.
const std::vector<const TCommand*>& Commands();
// The command of that name, or null.
const TCommand* FindCommand(const System::String& AName);
// "usage: kivo-ide [--package FILE] ... [COMMAND [ARGUMENTS]]", on two lines that fit in 100
// columns (no line break at the end).
System::String UsageLine();

}  // namespace HostCommands
