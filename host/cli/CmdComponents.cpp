// host/cli/CmdComponents.cpp: `kivo-ide components`: the form's components, NAME: CLASS (`#N`
// in place of the name for one without a name); with --json, each one's name, address and class.
#include <ostream>

#include "ComponentName.hpp"
#include "HostCommand.hpp"
#include "HostJson.hpp"

namespace HostCommands {

namespace {

int RunComponents(HostSession::THostSession& ASession, const std::vector<System::String>&) {
  System::Classes::TComponent& Form = ASession.Form();
  HostJson::TJson Components = HostJson::TJson::array();
  for (int I = 0; I < Form.ComponentCount(); ++I) {
    const System::Classes::TComponent& Component = *Form.Components(I);
    if (ASession.Options().Json)
      Components.push_back({{"name", Component.Name()},
                            {"address", ComponentName::Address(Form, I)},
                            {"class", Component.ClassName()}});
    else
      ASession.Out() << ComponentName::Address(Form, I) << ": " << Component.ClassName() << "\n";
  }
  if (ASession.Options().Json) HostJson::Print(ASession.Out(), {{"components", Components}});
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
    .WritesJson = true,
    .OnlyReads = true,
};

}  // namespace HostCommands
