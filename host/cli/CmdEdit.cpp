// host/cli/CmdEdit.cpp: `kivo-ide edit COMPONENT.PROPERTY`: opens the property's dialog (the
// design layer's edit command, as the browser designer runs it), drives it from the input script
// (--script FILE, or standard input) and prints the value afterwards, after naming on standard
// error each binding the editor dropped.
#include <ostream>

#include "DialogCommands.hpp"
#include "HostCommand.hpp"
#include "HostForm.hpp"
#include "HostScript.hpp"
#include "System.QuotedText.hpp"

namespace HostCommands {

namespace {

int RunEdit(HostSession::THostSession& ASession, const std::vector<System::String>& AArgs) {
  const HostSession::TPropertyPath Path = HostSession::ParsePropertyPath(AArgs[0]);
  // A property without a dialog is refused before the script is read.
  ASession.SelectDialogProperty(Path.Component, Path.Property);
  HostScript::THostScript Script(ASession);
  Design::THostForm Form(ASession);
  Design::TSelection Selection;
  Design::TEditPropertyCommand Edit(Path.Component, Path.Property);
  const Design::TOutcome Outcome = Edit.Run(Form, Selection);
  Script.CheckRestUnused();
  ASession.NameDropped(Outcome);
  const System::String Value =
      System::QuotedText::Shown(ASession.Inspector().GetValue(Path.Property));
  try {
    if (ASession.Designer().IsModified()) ASession.FormChanged();
  } catch (const FormFileSession::EFileChanged& E) {
    // What the person typed in the dialog is told, so that it can be given again.
    throw System::SysUtils::Exception(E.Message() + "; the value edited was " + Value);
  }
  ASession.Out() << Value << "\n";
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
