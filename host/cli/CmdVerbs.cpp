// host/cli/CmdVerbs.cpp: `kivo-ide verbs COMPONENT`: the component editor's context-menu verbs,
// INDEX: TEXT; with --json, the component and its verbs' indexes and texts.
#include <ostream>

#include "DesignEditors.hpp"
#include "HostCommand.hpp"
#include "HostJson.hpp"

namespace HostCommands {

namespace {

int RunVerbs(HostSession::THostSession& ASession, const std::vector<System::String>& AArgs) {
  System::Classes::TComponent& Component = ASession.SelectComponent(AArgs[0]);
  const auto Editor = DesignEditors::GetComponentEditor(&Component, &ASession.Designer());
  HostJson::TJson Verbs = HostJson::TJson::array();
  // Each line is made before any of it is written: a verb whose text fails leaves no "0: ".
  for (int I = 0; I < Editor->GetVerbCount(); ++I)
    if (ASession.Options().Json)
      Verbs.push_back({{"index", I}, {"text", Editor->GetVerb(I)}});
    else
      ASession.Out() << std::to_string(I) + ": " + Editor->GetVerb(I) + "\n";
  if (ASession.Options().Json)
    HostJson::Print(ASession.Out(), {{"component", ASession.Address(Component)}, {"verbs", Verbs}});
  return 0;
}

}  // namespace

extern const TCommand CmdVerbs{
    .Name = "verbs",
    .Arguments = "COMPONENT",
    .Summary = "the component editor's verbs, INDEX: TEXT, one a line",
    .MinArguments = 1,
    .MaxArguments = 1,
    .Run = &RunVerbs,
    .WritesJson = true,
};

}  // namespace HostCommands
