// host/cli/Main.cpp: kivo-ide's entry: reads the command line, runs the command, and turns errors
// into one line on standard error and the exit status (1 wrong usage, 2 bad input).
#include <exception>
#include <iostream>
#include <sstream>

#include "CommandTable.hpp"
#include "HostHelp.hpp"
#include "HostScript.hpp"
#include "System.QuotedText.hpp"
#include "System.Utf8.hpp"

namespace {

using HostCommands::TCommand;
using System::String;

// A COMPONENT.PROPERTY argument as an error names it: as typed when it is short and printable,
// else quoted.
String PropertyPathInError(const String& APath) {
  const bool AsTyped = APath.size() <= System::QuotedText::MaxQuotedCharacters &&
                       System::QuotedText::Escaped(APath) == APath;
  return AsTyped ? APath : System::QuotedText::Quote(APath);
}

// Every argument of a command is a name or a text of the form, so it must be UTF-8; the error
// names the argument as the usage line does ("COMPONENT is not UTF-8: byte 2 is 0xFF"), and a
// TEXT by the property it is for ("KvTCPServer1.Host: the text is not UTF-8: ...").
void CheckArgumentsAreUtf8(const TCommand& ACommand, const std::vector<String>& AArgs) {
  std::istringstream Names(ACommand.Arguments);
  String Previous;
  for (std::size_t I = 0; I < AArgs.size(); ++I) {
    String Name;
    Names >> Name;
    // File names are the system's bytes, whatever their encoding.
    if (Name.starts_with("[FILE")) return;
    if (Name == "TEXT" && Previous == "COMPONENT.PROPERTY")
      Name = PropertyPathInError(AArgs[I - 1]) + ": the text";
    else
      Previous = Name;
    System::Utf8::CheckUtf8(AArgs[I], Name);
  }
}

// "components, inspect, ... and info": the commands that --json belongs to.
String JsonCommands() {
  std::vector<String> Names;
  for (const TCommand* Command : HostCommands::Commands())
    if (Command->WritesJson) Names.emplace_back(Command->Name);
  String Text;
  for (std::size_t I = 0; I < Names.size(); ++I)
    Text += (I == 0 ? "" : I + 1 == Names.size() ? " and " : ", ") + Names[I];
  return Text;
}

int Run(const std::vector<String>& AArgs) {
  const HostOptions::THostOptions Options = HostOptions::ParseCommandLine(AArgs);
  if (Options.Version) {
    // Only the package's own options bear on the version line: any other would be passed over.
    const bool OtherOptions = !Options.FormFiles.empty() || !Options.ScriptFile.empty() ||
                              !Options.Port.empty() || !Options.Format.empty() ||
                              !Options.FormClass.empty() || !Options.AboutService || Options.Here ||
                              !Options.Ignored.empty() || Options.Json;
    if (!Options.Command.empty() || Options.Help || OtherOptions)
      throw HostOptions::EUsageError(
          "--version stands alone, without a command or any option but --package and --lang");
    const HostSession::THostSession Session(Options, std::cout, std::cerr);
    std::cout << HostHelp::VersionLine(Session) << "\n";
    HostSession::FlushOutput(std::cout);
    return 0;
  }
  const TCommand* Command = HostCommands::FindCommand(Options.Command);
  if (!Command) throw HostOptions::EUsageError(HostHelp::UnknownCommand(Options.Command));
  if (Options.Help) {
    if (*Command->Name)
      HostHelp::PrintCommandHelp(std::cout, *Command);
    else
      HostHelp::PrintHelp(std::cout);
    HostSession::FlushOutput(std::cout);
    return 0;
  }
  if (!Options.Port.empty() && Options.Command != "serve")
    throw HostOptions::EUsageError("option --port belongs to serve");
  if (Options.Json && !Command->WritesJson)
    throw HostOptions::EUsageError(
        "option --json belongs to " + JsonCommands() +
        (Options.Command == "check" ? "; check takes --format json" : ""));
  if (Options.Command != "check") {
    if (Options.Here || !Options.Ignored.empty() || !Options.Format.empty())
      throw HostOptions::EUsageError(String("option ") +
                                     (Options.Here              ? "--here"
                                      : !Options.Format.empty() ? "--format"
                                                                : "--ignore") +
                                     " belongs to check");
    if (Options.FormFiles.size() > 1)
      throw HostOptions::EUsageError(
          "option --form is given more than once; only check takes several");
  }
  const int Count = static_cast<int>(Options.Arguments.size());
  if (Count < Command->MinArguments || Count > Command->MaxArguments) {
    const String Name = *Command->Name ? Command->Name : "the tour";
    throw HostOptions::EUsageError(
        Name + " takes " +
        (*Command->Arguments ? String(Command->Arguments) : String("no arguments")));
  }
  CheckArgumentsAreUtf8(*Command, Options.Arguments);
  HostScript::CheckScriptFile(Options.ScriptFile);
  HostSession::THostSession Session(Options, std::cout, std::cerr);
  if (Command->OnlyReads) Session.OpenForReading();
  const int Status = Command->Run(Session, Options.Arguments);
  Session.UnloadPackage();
  HostSession::FlushOutput(std::cout);
  return Status;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  try {
    return Run(std::vector<String>(argv + 1, argv + argc));
  } catch (const HostOptions::EUsageError& E) {
    std::cout.flush();
    std::cerr << "kivo-ide: " << E.Message() << "\n" << HostCommands::UsageLine() << "\n";
    return 1;
  } catch (const std::exception& E) {
    std::cout.flush();
    std::cerr << "kivo-ide: " << E.what() << "\n";
    return 2;
  }
}
