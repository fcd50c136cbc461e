// host/cli/HostHelp.cpp: the help texts, laid out in two columns from the command table.
#include "HostHelp.hpp"

#include <ostream>

#include "CheckRules.hpp"
#include "CommandTable.hpp"
#include "NearestName.hpp"
#include "System.QuotedText.hpp"

namespace HostHelp {

using HostCommands::TCommand;
using System::String;

namespace {

// Prints the general help and the help of one command from the tables here and the command table.
// Rows of options, commands and script actions all go through PrintRow, which pads the first
// column and wraps the second. The script actions follow a single command's help only when that
// command reads the script. UnknownCommand writes nothing and returns its message for the caller
// to use.
constexpr std::size_t OptionColumn = 22;
// Columns are counted after PrintRow's two leading blanks: command texts start after 32
// characters, option texts after 24.
constexpr std::size_t CommandColumn = 30;
constexpr std::size_t LineWidth = 100;

struct TOptionHelp {
  const char* Words;
  const char* Meaning;
};

constexpr TOptionHelp Options[] = {
    {"--package FILE",
     "the design-time package to load; default: dclKivoCore230.bpl beside kivo-ide"},
    {"--lang LANG", "map the translated module dclKivoCore230.LANG onto the package"},
    {"--form FILE",
     "the form file to design; default: the built-in demo form, never saved; check takes several"},
    {"--script FILE", "the input script for a command's dialogs; default and -: standard input"},
    {"--no-about-service", "run as an IDE that offers no About-box service"},
    {"--port N", "serve's port on 127.0.0.1; default: a free one"},
    {"--here", "check: also this machine's addresses and the ports in use on it"},
    {"--ignore RULE", "check: leave that rule out; may be given several times"},
    {"--format FORMAT", "check: the findings as text (the default), json or sarif"},
    {"--json",
     "components, inspect, get, verbs, palette, uses and info: the output as one JSON document"},
    {"--help", "this help; after a command, that command's help"},
    {"--version", "the program's version and the package's, on one line"},
};

// The input script's actions, one a line, as a person writes them.
constexpr TOptionHelp ScriptActions[] = {
    {"click NAME", "click a button or a label"},
    {"select NAME INDEX", "select line INDEX of a list box (-1: no line)"},
    {"pick NAME INDEX",
     "pick line INDEX of a combo box's drop-down, or item INDEX of a radio group"},
    {"type NAME TEXT", "type TEXT at the end of a combo box's text, one key press a character"},
    {"paste NAME TEXT", "replace a combo box's whole text by pasting TEXT"},
    {"clear NAME", "delete a combo box's whole text"},
    {"selectall NAME", "select a combo box's whole text, so that what is typed next replaces it"},
    {"focus NAME", "move the focus to a control"},
    {"key KEY",
     "press Enter, Escape, Tab, Shift+Tab, Space, Up, Down, Left, Right, Home, End, Delete, "
     "Backspace, Alt+LETTER, or a letter or digit"},
    {"close", "click the form's close box"},
    {"idle", "let the application go idle (its actions update)"},
    {"dump", "print the form's snapshot as one JSON line"},
};

constexpr TOptionHelp ExitStatuses[] = {
    {"0", "done"},
    {"1", "wrong usage, with a usage line; for check, a finding that is an error"},
    {"2",
     "bad input, with one line naming what and where: a missing or damaged file, an unknown "
     "component or property, a value a property cannot take, a script error"},
};

// Gives "verb COMPONENT INDEX", "uses" without a trailing blank, and "(none)" for the tour, whose
// name is empty.
String CommandWords(const TCommand& ACommand) {
  const String Name = *ACommand.Name ? String(ACommand.Name) : String("(none)");
  return Name + (*ACommand.Arguments ? " " + String(ACommand.Arguments) : String());
}

void PrintOptions(std::ostream& AOut) {
  AOut << "\noptions:\n";
  for (const TOptionHelp& O : Options) PrintRow(AOut, O.Words, O.Meaning, OptionColumn);
}

void PrintScriptActions(std::ostream& AOut) {
  AOut << "\ninput script (--script FILE, else standard input) for the dialogs of edit and verb:\n";
  for (const TOptionHelp& A : ScriptActions) PrintRow(AOut, A.Words, A.Meaning, OptionColumn);
  AOut << "One action a line. TEXT is the rest of the line, or a text in double quotes holding "
          "\\\"\n"
          "and \\\\. A line starting with # is a comment.\n";
}

// The check's rules, which --ignore takes, each with its severity and what it finds.
void PrintRules(std::ostream& AOut) {
  AOut << "\ncheck rules:\n";
  for (const CheckRules::TRuleInfo& R : CheckRules::RuleInfos())
    PrintRow(AOut, R.Name, String(CheckFindings::SeverityName(R.Severity)) + ": " + R.Description,
             OptionColumn);
}

}  // namespace

void PrintHelp(std::ostream& AOut) {
  AOut << HostCommands::UsageLine() << "\n       kivo-ide --version\n";
  PrintOptions(AOut);
  AOut << "\ncommands:\n";
  for (const TCommand* Command : HostCommands::Commands())
    PrintRow(AOut, CommandWords(*Command), Command->Summary, CommandColumn);
  PrintScriptActions(AOut);
  PrintRules(AOut);
  AOut << "\nform files:\n"
          "With --form, set and edit (and serve, on Save) write the form file when its text\n"
          "changed, atomically; the other commands never write it.\n";
  AOut << "\nexit status:\n";
  for (const TOptionHelp& S : ExitStatuses) PrintRow(AOut, S.Words, S.Meaning, OptionColumn);
}

void PrintCommandHelp(std::ostream& AOut, const TCommand& ACommand) {
  AOut << "usage: kivo-ide [OPTIONS] " << CommandWords(ACommand) << "\n\n"
       << ACommand.Name << ": " << ACommand.Summary << "\n";
  PrintOptions(AOut);
  if (ACommand.ReadsScript) PrintScriptActions(AOut);
  if (String(ACommand.Name) == "check") PrintRules(AOut);
}

String ProgramVersion() { return KIVO_IDE_VERSION; }

String VersionLine(const HostSession::THostSession& ASession) {
  const String& File = ASession.PackageFile();
  return "kivo-ide " + ProgramVersion() + ", " + File.substr(File.rfind('/') + 1) + " " +
         ASession.ReadPackageInfo().FileVersion;
}

String UnknownCommand(const String& AName) {
  std::vector<String> Names;
  // The tour's empty name is left out, as it is no word to suggest.
  for (const TCommand* Command : HostCommands::Commands())
    if (*Command->Name) Names.emplace_back(Command->Name);
  return "unknown command " + System::QuotedText::Quote(AName) +
         NearestName::NearestHint(AName, Names);
}

void PrintRow(std::ostream& AOut, String AWords, const String& AText, std::size_t AColumn) {
  // At least two blanks part the columns. With AColumn 22, "--here" is padded to 22 characters,
  // while words of 25 characters grow to 27 and push the first line's text right; further lines
  // still start at the usual column.
  AWords.resize(std::max(AWords.size() + 2, AColumn), ' ');
  String Line = "  " + AWords;
  const String Indent(AColumn + 2, ' ');
  std::size_t Start = 0;
  bool LineEmpty = true;
  // Takes one word at a time. Two blanks in a row give an empty word between them, so both are
  // kept within a line.
  while (Start < AText.size()) {
    std::size_t End = AText.find(' ', Start);
    if (End == String::npos) End = AText.size();
    const String Word = AText.substr(Start, End - Start);
    // The 1 is the blank before the word: after 90 characters a word of 9 makes 100 and fits, one
    // of 10 starts a new line. A word too long for any line is still placed when the line is
    // empty, so it overruns the width instead of leaving empty lines.
    if (!LineEmpty && Line.size() + 1 + Word.size() > LineWidth) {
      AOut << Line << "\n";
      Line = Indent;
      LineEmpty = true;
    }
    Line += (LineEmpty ? "" : " ") + Word;
    LineEmpty = false;
    // Steps over the blank; after the last word Start is one past the size, which ends the loop.
    Start = End + 1;
  }
  // Writes the line still being filled; for an empty text that is the padded words alone.
  AOut << Line << "\n";
}

// Line ends are written as LF whatever AText had, and the last line gets one too.
void PrintIndented(std::ostream& AOut, const String& AText, const String& AIndent) {
  System::Classes::TStringList Lines;
  Lines.SetText(AText);
  for (int I = 0; I < Lines.Count(); ++I)
    AOut << (Lines[I].empty() ? String() : AIndent + Lines[I]) << "\n";
}

}  // namespace HostHelp
