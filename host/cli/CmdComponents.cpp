// host/cli/CmdComponents.cpp: `kivo-ide components`: the form's components, NAME: CLASS (`#N`
// in place of the name for one without a name).
#include <ostream>

#include "ComponentName.hpp"
#include "HostCommand.hpp"

namespace HostCommands {

namespace {

int RunComponents(HostSession::THostSession& ASession, const std::vector<System::String>&) {
  System::Classes::TComponent& Form = ASession.Form();
  for (int I = 0; I < Form.ComponentCount(); ++I)
    ASession.Out() << ComponentName::Address(Form, I) << ": " << Form.Components(I)->ClassName()
                   << "\n";
  return 0;
}

}  // namespace

extern const TCommand CmdComponents{
    .Name = "components",
    .Arguments = "",
    .Summary =
        "the form's components, NAME: CLASS, one a line; #N in place of NAME for one without a "
        "name",
    .MinArguments = 0,
    .MaxArguments = 0,
    .Run = &RunComponents,
};

}  // namespace HostCommands
