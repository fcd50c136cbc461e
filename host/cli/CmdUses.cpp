// host/cli/CmdUses.cpp: `kivo-ide uses`: the units the form's source must use, as the IDE adds them
// to its uses clause from what the selection editors name: each once, in the order first named.
#include <ostream>

#include "HostCommand.hpp"
#include "UsesClause.hpp"

namespace HostCommands {

namespace {

int RunUses(HostSession::THostSession& ASession, const std::vector<System::String>&) {
  for (const System::String& Unit : UsesClause::RequiredUnits(ASession.Designer()))
    ASession.Out() << Unit << "\n";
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
};

}  // namespace HostCommands
