// host/cli/CmdInspect.cpp: `kivo-ide inspect COMPONENT`: the component's properties as the object
// inspector shows them, then its events under their heading; with --json, both lists of rows.
#include <ostream>

#include "HostCommand.hpp"
#include "HostJson.hpp"
#include "System.QuotedText.hpp"

namespace HostCommands {

namespace {

// {"component": ..., "class": ..., "properties": [ROW...], "events": [ROW...]}, each row its
// name, value, type and whether its editor offers a dialog.
void PrintJson(HostSession::THostSession& ASession, const System::Classes::TComponent& AComponent) {
  HostJson::TJson Properties = HostJson::TJson::array();
  HostJson::TJson Events = HostJson::TJson::array();
  for (const ObjectInspector::TInspectorRow& Row : ASession.InspectedRows(AComponent))
    (Row.Page == ObjectInspector::TInspectorPage::ipEvents ? Events : Properties)
        .push_back({{"name", Row.Name},
                    {"value", Row.Value},
                    {"type", Row.TypeName},
                    {"dialog", Row.Attributes.Contains(DesignIntf::paDialog)}});
  HostJson::Print(ASession.Out(), {{"component", ASession.Address(AComponent)},
                                   {"class", AComponent.ClassName()},
                                   {"properties", Properties},
                                   {"events", Events}});
}

int RunInspect(HostSession::THostSession& ASession, const std::vector<System::String>& AArgs) {
  const System::Classes::TComponent& Component = ASession.SelectComponent(AArgs[0]);
  if (ASession.Options().Json) {
    PrintJson(ASession, Component);
    return 0;
  }
  bool InEvents = false;
  for (const ObjectInspector::TInspectorRow& Row : ASession.InspectedRows(Component)) {
    if (!InEvents && Row.Page == ObjectInspector::TInspectorPage::ipEvents) {
      ASession.Out() << "Events:\n";
      InEvents = true;
    }
    ASession.Out() << System::QuotedText::Shown(ObjectInspector::FormatRow(Row)) << "\n";
  }
  // The heading stays, so that a reader of the output finds the events' part in every case.
  if (!InEvents) ASession.Out() << "Events: none\n";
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
    .WritesJson = true,
    .OnlyReads = true,
};

}  // namespace HostCommands
