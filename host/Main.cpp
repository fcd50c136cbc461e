// host/Main.cpp: kivo-ide's entry: reads the command line, runs the command, and turns errors
// into one line on standard error and the exit status (1 wrong usage, 2 bad input).
#include <exception>
#include <iostream>

#include "CommandTable.hpp"

namespace {

using HostCommands::TCommand;
using System::String;

// Turns the command line into one command run and an exit status. Run parses the options, answers
// a help request, finds the command, checks its argument count, and only then creates the session
// the command works in. Failures travel as exceptions to main, which picks the status.
void PrintHelp(std::ostream& AOut) {
  AOut << HostCommands::UsageLine() << "\n\ncommands:\n";
  for (const TCommand* Command : HostCommands::Commands()) {
    const String Name = *Command->Name ? String(Command->Name) : String("(none)");
    String Words = Name + (*Command->Arguments ? " " + String(Command->Arguments) : String());
    // Pads to 34 characters, or to two more than the text if that is longer, so a gap always parts
    // the words from the summary.
    Words.resize(std::max<std::size_t>(Words.size() + 2, 34), ' ');
    AOut << "  " << Words << Command->Summary << "\n";
  }
}

int Run(const std::vector<String>& AArgs) {
  const HostOptions::THostOptions Options = HostOptions::ParseCommandLine(AArgs);
  // Help is answered before the command is looked up, so an unknown command with the help option
  // still returns 0.
  if (Options.Help) {
    PrintHelp(std::cout);
    return 0;
  }
  const TCommand* Command = HostCommands::FindCommand(Options.Command);
  if (!Command) throw HostOptions::EUsageError("unknown command '" + Options.Command + "'");
  const int Count = static_cast<int>(Options.Arguments.size());
  if (Count < Command->MinArguments || Count > Command->MaxArguments) {
    const String Name = *Command->Name ? Command->Name : "the tour";
    throw HostOptions::EUsageError(
        Name + " takes " +
        (*Command->Arguments ? String(Command->Arguments) : String("no arguments")));
  }
  HostSession::THostSession Session(Options, std::cout, std::cerr);
  const int Status = Command->Run(Session, Options.Arguments);
  Session.UnloadPackage();
  return Status;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  try {
    return Run(std::vector<String>(argv + 1, argv + argc));
  } catch (const HostOptions::EUsageError& E) {
    // Pushes out what the command already printed, so that it comes before the error line.
    std::cout.flush();
    std::cerr << "kivo-ide: " << E.Message() << "\n" << HostCommands::UsageLine() << "\n";
    return 1;
  } catch (const std::exception& E) {
    std::cout.flush();
    std::cerr << "kivo-ide: " << E.what() << "\n";
    return 2;
  }
}
