// host/cli/CmdSet.cpp: `kivo-ide set COMPONENT.PROPERTY TEXT`: types TEXT into the inspector (the
// design layer's set command, as the browser designer runs it) and prints the value shown
// afterwards, after naming on standard error each binding the editor dropped.
#include <ostream>

#include "HostCommand.hpp"
#include "HostForm.hpp"
#include "PropertyCommands.hpp"
#include "System.QuotedText.hpp"

namespace HostCommands {

namespace {

int RunSet(HostSession::THostSession& ASession, const std::vector<System::String>& AArgs) {
  const HostSession::TPropertyPath Path = HostSession::ParsePropertyPath(AArgs[0]);
  // Held before the set, which may rename it.
  const System::Classes::TComponent& Component = ASession.SelectComponent(Path.Component);
  Design::THostForm Form(ASession);
  Design::TSelection Selection;
  Design::TSetPropertyCommand Set({Path.Component}, Path.Property, AArgs[1]);
  ASession.NameDropped(Set.Run(Form, Selection));
  if (ASession.Designer().IsModified()) ASession.FormChanged();
  ASession.Out() << System::QuotedText::Shown(ASession.InspectedValue(Component, Path.Property))
                 << "\n";
  return 0;
}

}  // namespace

extern const TCommand CmdSet{
    .Name = "set",
    .Arguments = "COMPONENT.PROPERTY TEXT",
    .Summary = "types TEXT into the inspector; prints the value shown afterwards",
    .MinArguments = 2,
    .MaxArguments = 2,
    .Run = &RunSet,
};

}  // namespace HostCommands
