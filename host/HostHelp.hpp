// host/HostHelp.hpp: kivo-ide's help for a person: `--help` (the options and every command) and
// `COMMAND --help` (that command alone).
#pragma once

#include <iosfwd>

#include "HostCommand.hpp"

namespace HostHelp {

// The usage line, the options with their defaults, the commands, what writes the form file, and
// the exit statuses.
void PrintHelp(std::ostream& AOut);
// A named command's usage line, what it does, and the options.
void PrintCommandHelp(std::ostream& AOut, const HostCommands::TCommand& ACommand);
// The unknown command's error line, naming the nearest command.
System::String UnknownCommand(const System::String& AName);

}  // namespace HostHelp
