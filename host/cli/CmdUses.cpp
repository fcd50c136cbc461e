// host/cli/CmdUses.cpp: `kivo-ide uses`: the units the form's source must use, as the IDE adds them
// to its uses clause from what the selection editors name: each once, in the order first named;
// with --json, as a list.
#include <ostream>

#include "HostCommand.hpp"
#include "HostJson.hpp"
#include "UsesClause.hpp"

namespace HostCommands {

namespace {

int RunUses(HostSession::THostSession& ASession, const std::vector<System::String>&) {
  const auto Units = UsesClause::RequiredUnits(ASession.Designer());
  if (ASession.Options().Json) {
    HostJson::Print(ASession.Out(), {{"units", Units}});
    return 0;
  }
  for (const System::String& Unit : Units) ASession.Out() << Unit << "\n";
  return 0;
}

}  // namespace

extern const TCommand CmdUses{
    .Name = "uses",
    .Arguments = "",
    .Summary = "the units the form's source must use, one a line",
    .MinArguments = 0,
    .MaxArguments = 0,
    .Run = &RunUses,
    .WritesJson = true,
};

}  // namespace HostCommands
