// host/cli/CmdVerb.cpp: `kivo-ide verb COMPONENT INDEX`: runs one of the component editor's verbs;
// a dialog that it opens is worked by the input script (--script FILE, else standard input).
#include "HostCommand.hpp"
#include "HostScript.hpp"
#include "System.QuotedText.hpp"

namespace HostCommands {

namespace {

using System::String;

// Whether AText is digits after an optional sign: a number, if perhaps too large for an index.
bool IsWholeNumber(const String& AText) {
  const std::size_t Start = !AText.empty() && (AText[0] == '-' || AText[0] == '+') ? 1 : 0;
  return AText.size() > Start && AText.find_first_not_of("0123456789", Start) == String::npos;
}

int RunVerb(HostSession::THostSession& ASession, const std::vector<String>& AArgs) {
  System::Integer Index = 0;
  if (!System::SysUtils::TryStrToInt(AArgs[1], Index))
    throw HostOptions::EUsageError(
        IsWholeNumber(AArgs[1])
            ? "verb INDEX " + System::QuotedText::Quote(AArgs[1]) + " is out of range"
            : "verb INDEX must be a number, not " + System::QuotedText::Quote(AArgs[1]));
  const auto Editor = ASession.VerbEditor(AArgs[0], Index);
  HostScript::THostScript Script(ASession);
  Editor->ExecuteVerb(Index);
  Script.CheckRestUnused();
  return 0;
}

}  // namespace

extern const TCommand CmdVerb{
    .Name = "verb",
    .Arguments = "COMPONENT INDEX",
    .Summary = "runs a verb; a dialog it opens is driven from the script",
    .MinArguments = 2,
    .MaxArguments = 2,
    .Run = &RunVerb,
    .ReadsScript = true,
};

}  // namespace HostCommands
