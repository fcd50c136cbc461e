// host/cli/CmdGet.cpp: `kivo-ide get COMPONENT.PROPERTY`: the value the inspector shows; with
// --json, the component, the property and the value unescaped.
#include <ostream>

#include "HostCommand.hpp"
#include "HostJson.hpp"
#include "System.QuotedText.hpp"

namespace HostCommands {

namespace {

// A value is printed as it is, for the scripts that read it, and escaped where it would break the
// line or reach the terminal as a control.
int RunGet(HostSession::THostSession& ASession, const std::vector<System::String>& AArgs) {
  const HostSession::TPropertyPath Path = HostSession::ParsePropertyPath(AArgs[0]);
  const System::Classes::TComponent& Component = ASession.SelectComponent(Path.Component);
  const System::String Value = ASession.InspectedValue(Component, Path.Property);
  if (ASession.Options().Json)
    HostJson::Print(ASession.Out(), {{"component", ASession.Address(Component)},
                                     {"property", Path.Property},
                                     {"value", Value}});
  else
    ASession.Out() << System::QuotedText::Shown(Value) << "\n";
  return 0;
}

}  // namespace

extern const TCommand CmdGet{
    .Name = "get",
    .Arguments = "COMPONENT.PROPERTY",
    .Summary = "the property's value as the inspector shows it",
    .MinArguments = 1,
    .MaxArguments = 1,
    .Run = &RunGet,
    .WritesJson = true,
    .OnlyReads = true,
};

}  // namespace HostCommands
