// host/cli/CmdInspect.cpp: `kivo-ide inspect COMPONENT`: the component's properties as the object
// inspector shows them, then its events under their heading.
#include <ostream>

#include "HostCommand.hpp"
#include "System.QuotedText.hpp"

namespace HostCommands {

namespace {

int RunInspect(HostSession::THostSession& ASession, const std::vector<System::String>& AArgs) {
  ASession.SelectComponent(AArgs[0]);
  bool InEvents = false;
  for (const ObjectInspector::TInspectorRow& Row : ASession.Inspector().Rows()) {
    if (!InEvents && Row.Page == ObjectInspector::TInspectorPage::ipEvents) {
      ASession.Out() << "Events:\n";
      InEvents = true;
    }
    ASession.Out() << System::QuotedText::Shown(ObjectInspector::FormatRow(Row)) << "\n";
  }
  return 0;
}

}  // namespace

extern const TCommand CmdInspect{
    .Name = "inspect",
    .Arguments = "COMPONENT",
    .Summary = "the component's properties, NAME = VALUE, [...] for a dialog; then Events:",
    .MinArguments = 1,
    .MaxArguments = 1,
    .Run = &RunInspect,
};

}  // namespace HostCommands
