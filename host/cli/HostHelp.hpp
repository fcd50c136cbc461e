// host/cli/HostHelp.hpp: kivo-ide's help for a person: `--help` (the options and every command) and
// `COMMAND --help` (that command alone), and the layout of kivo-ide's text: two columns, and
// indented lines.
#pragma once

#include <cstddef>
#include <iosfwd>

#include "HostCommand.hpp"

namespace HostHelp {

// The usage line, the options with their defaults, the commands, the input script's actions,
// the check's rules, what writes the form file, and the exit statuses: also the manual page's
// text (tools/kvman reads its sections: a line ending in ':', then rows and lines of text).
void PrintHelp(std::ostream& AOut);
// A named command's usage line, what it does, the options, and the input script's actions for a
// command whose dialogs take the script, the rules for check.
void PrintCommandHelp(std::ostream& AOut, const HostCommands::TCommand& ACommand);
// "kivo-ide 10.6.2.0, dclKivoCore230.bpl 1.0.0.0": the program's version and that of the
// session's package, read from its file.
System::String VersionLine(const HostSession::THostSession& ASession);
// The program's version, as a report of its findings names it.
System::String ProgramVersion();

// The unknown command's error line, naming the nearest command.
System::String UnknownCommand(const System::String& AName);

// "  WORDS   TEXT": WORDS padded to AColumn, TEXT wrapped at blanks to 100 columns, its further
// lines under its first.
void PrintRow(std::ostream& AOut, System::String AWords, const System::String& AText,
              std::size_t AColumn);
// Each line of AText (lines end at LF, CR LF or CR) with AIndent before it; empty lines stay
// empty.
void PrintIndented(std::ostream& AOut, const System::String& AText, const System::String& AIndent);

}  // namespace HostHelp
