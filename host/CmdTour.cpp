// host/CmdTour.cpp: kivo-ide without a command: a tour of the package on the demo form in headed
// sections: information, load, palette, About box, demo form, inspector, verbs, uses, unload.
#include <ostream>
#include <sstream>

#include "ComponentPalette.hpp"
#include "HostCommand.hpp"
#include "HostHelp.hpp"

namespace HostCommands {

// Runs other commands one after another and prints what each wrote under a heading of its own.
// RunTour sets the order; Section runs a command through Output, which captures its text, and
// prints that text indented. The palette, the loaded units and the form's components are written
// directly. All of it goes through the session's one output stream, and the package is unloaded at
// the end.
extern const TCommand CmdInfo;
extern const TCommand CmdAboutBox;
extern const TCommand CmdInspect;
extern const TCommand CmdVerbs;
extern const TCommand CmdUses;

namespace {

using System::String;

constexpr std::size_t PageColumn = 20;

// What a command prints, caught from the session's output.
String Output(HostSession::THostSession& ASession, const TCommand& ACommand,
              const std::vector<String>& AArgs) {
  std::ostringstream Text;
  std::ostream& Out = ASession.Out();
  std::streambuf* Previous = Out.rdbuf(Text.rdbuf());
  // Gives the stream its own buffer back even when the command throws. Declared after Text, it
  // runs before Text is destroyed, so the stream is never left pointing at a dead buffer.
  System::TScopeExit Restore([&] { Out.rdbuf(Previous); });
  ACommand.Run(ASession, AArgs);
  return Text.str();
}

void Section(HostSession::THostSession& ASession, const String& ATitle, const TCommand& ACommand,
             const std::vector<String>& AArgs = {}) {
  // The command runs before the heading is written, so a command that throws leaves no heading
  // without a body. Its exit status is not looked at.
  const String Text = Output(ASession, ACommand, AArgs);
  ASession.Out() << "\n" << ATitle << "\n";
  HostHelp::PrintIndented(ASession.Out(), Text, "  ");
}

void PaletteSection(HostSession::THostSession& ASession) {
  const auto Pages = ComponentPalette::ReadPalette(ASession.PackageFile());
  // Both totals are counted in a first pass because the heading line that shows them comes before
  // the rows.
  std::size_t Count = 0;
  std::size_t WithBitmap = 0;
  for (const auto& Page : Pages) {
    Count += Page.Items.size();
    for (const auto& Item : Page.Items) WithBitmap += Item.Bitmap ? 1 : 0;
  }
  std::ostream& Out = ASession.Out();
  Out << "\nPalette: " << Count << " components on " << Pages.size() << " pages, " << WithBitmap
      << " with a bitmap\n";
  for (const auto& Page : Pages) {
    String Classes;
    for (const auto& Item : Page.Items)
      Classes += String(Classes.empty() ? "" : ", ") + Item.ComponentClass->Name +
                 (Item.Bitmap ? "" : " (no bitmap)");
    HostHelp::PrintRow(Out, Page.Name, Classes, PageColumn);
  }
}

int RunTour(HostSession::THostSession& ASession, const std::vector<String>&) {
  std::ostream& Out = ASession.Out();
  Out << "A tour of the design-time package " << ASession.PackageFile() << "\n";
  // Comes before this function's first call to Package(), as the heading promises a reading from
  // the file alone.
  Section(ASession, "Package information, read from the file before loading it", CmdInfo);

  DesignPackages::TDesignPackage& Package = ASession.Package();
  Out << "\nLoaded\n  " << *Package.InfoTable().InitializedCount << " units initialised\n";
  for (const String& Unit : Package.RegisteredUnits()) Out << "  Registered " << Unit << "\n";

  PaletteSection(ASession);
  Section(ASession, "IDE About box", CmdAboutBox);

  System::Classes::TComponent& Form = ASession.Form();
  Out << (ASession.Options().FormFile.empty() ? "\nDemo form " : "\nForm ") << Form.Name() << ": "
      << Form.ClassName() << "\n";
  for (int I = 0; I < Form.ComponentCount(); ++I)
    Out << "  " << Form.Components(I)->Name() << ": " << Form.Components(I)->ClassName() << "\n";

  Section(ASession, "Inspector: KvTCPServer1 ([...]: the property has a dialog)", CmdInspect,
          {"KvTCPServer1"});
  Section(ASession, "Verbs of KvTCPServer1", CmdVerbs, {"KvTCPServer1"});
  Section(ASession, "Units the form needs", CmdUses);

  // Neither Package nor Form is used after this. The caller in Main unloads again once the command
  // returns, so a second unload has to be harmless.
  ASession.UnloadPackage();
  Out << "\nUnloaded\n";
  return 0;
}

}  // namespace

// The empty name marks the command that runs when none is given; the help lists it as "(none)".
extern const TCommand CmdTour{
    .Name = "",
    .Arguments = "",
    .Summary = "a tour of the package on the demo form",
    .MinArguments = 0,
    .MaxArguments = 0,
    .Run = &RunTour,
};

}  // namespace HostCommands
