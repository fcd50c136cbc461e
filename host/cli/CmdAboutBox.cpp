// host/cli/CmdAboutBox.cpp: `kivo-ide about-box`: the IDE About box's entries while the package is
// loaded: each entry's title, then its description and, after a blank line, its licence text,
// indented.
#include <ostream>

#include "HostCommand.hpp"
#include "HostHelp.hpp"

namespace HostCommands {

namespace {

using System::String;

int RunAboutBox(HostSession::THostSession& ASession, const std::vector<String>&) {
  ASession.Package();
  const ToolsAPI::TAboutBoxServices* AboutBox = ASession.AboutBox();
  if (!AboutBox) {
    ASession.Out() << "(this IDE has no About box)\n";
    return 0;
  }
  for (const ToolsAPI::TAboutBoxEntry& Entry : AboutBox->Entries()) {
    ASession.Out() << Entry.Title << "\n";
    HostHelp::PrintIndented(ASession.Out(), Entry.Description, "  ");
    ASession.Out() << "\n";
    HostHelp::PrintIndented(ASession.Out(), Entry.LicenseStatus, "  ");
  }
  return 0;
}

}  // namespace

extern const TCommand CmdAboutBox{
    .Name = "about-box",
    .Arguments = "",
    .Summary = "the IDE About box's entries while the package is loaded",
    .MinArguments = 0,
    .MaxArguments = 0,
    .Run = &RunAboutBox,
};

}  // namespace HostCommands
