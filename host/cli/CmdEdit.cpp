// host/cli/CmdEdit.cpp: `kivo-ide edit COMPONENT.PROPERTY`: opens the property's dialog, drives it
// from the input script (--script FILE, or standard input) and prints the value afterwards,
// after naming on standard error each binding the editor dropped.
#include <ostream>

#include "HostCommand.hpp"
#include "HostScript.hpp"
#include "System.QuotedText.hpp"

namespace HostCommands {

namespace {

int RunEdit(HostSession::THostSession& ASession, const std::vector<System::String>& AArgs) {
  const HostSession::TPropertyPath Path = HostSession::ParsePropertyPath(AArgs[0]);
  ASession.SelectDialogProperty(Path.Component, Path.Property);
  HostScript::THostScript Script(ASession);
  const std::vector<SocketBindings::TDroppedBinding> Dropped = ASession.EditProperty(Path.Property);
  Script.CheckRestUnused();
  ASession.NameDropped(Dropped);
  if (ASession.Designer().IsModified()) ASession.FormChanged();
  ASession.Out() << System::QuotedText::Shown(ASession.Inspector().GetValue(Path.Property))
                 << "\n";
  return 0;
}

}  // namespace

extern const TCommand CmdEdit{
    .Name = "edit",
    .Arguments = "COMPONENT.PROPERTY",
    .Summary = "opens the property's dialog, driven by the script; prints the value afterwards",
    .MinArguments = 1,
    .MaxArguments = 1,
    .Run = &RunEdit,
    .ReadsScript = true,
};

}  // namespace HostCommands
