// host/cli/CmdInspect.cpp: `kivo-ide inspect COMPONENT`: the component's properties as the object
// inspector shows them.
#include <ostream>

#include "HostCommand.hpp"

namespace HostCommands {

namespace {

int RunInspect(HostSession::THostSession& ASession, const std::vector<System::String>& AArgs) {
  ASession.SelectComponent(AArgs[0]);
  for (const ObjectInspector::TInspectorRow& Row : ASession.Inspector().Rows())
    ASession.Out() << ObjectInspector::FormatRow(Row) << "\n";
  return 0;
}

}  // namespace

extern const TCommand CmdInspect{
    .Name = "inspect",
    .Arguments = "COMPONENT",
    .Summary = "the component's published properties, NAME = VALUE, [...] for a dialog",
    .MinArguments = 1,
    .MaxArguments = 1,
    .Run = &RunInspect,
};

}  // namespace HostCommands
