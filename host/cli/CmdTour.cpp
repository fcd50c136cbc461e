// host/cli/CmdTour.cpp: kivo-ide without a command: a tour of the package on the demo form (or the
// --form file) in headed sections: information, load, palette, About box, the form, one of its
// components' inspector and verbs, uses, unload.
#include <ostream>
#include <sstream>

#include "ComponentName.hpp"
#include "ComponentPalette.hpp"
#include "DesignRegistry.hpp"
#include "HostCommand.hpp"
#include "HostHelp.hpp"
#include "SocketBindings.hpp"

namespace HostCommands {

// Prints a tour by running other commands on the same session and putting their output under
// headings, with the palette, the loaded units and the form's components written here directly.
// Section goes through Output, which lends the session's stream another buffer while a command
// runs, so that the text can be indented afterwards. RunTour fixes the order: the information
// section comes before the first use of the package here, the form's sections follow, and
// unloading comes last. ShownComponent picks the component that the inspector and verb sections
// name.
extern const TCommand CmdInfo;
extern const TCommand CmdAboutBox;
extern const TCommand CmdInspect;
extern const TCommand CmdVerbs;
extern const TCommand CmdUses;

namespace {

using System::String;
using System::Classes::TComponent;

// PrintRow puts two blanks before the padded page name, so the class names start after 22
// characters.
constexpr std::size_t PageColumn = 20;

// PropType is called to get the type, so a property without one is skipped before the call.
bool HasSocketBindings(const TComponent& AComponent) {
  for (const System::TypInfo::TPropInfo* Prop :
       System::TypInfo::GetPropList(AComponent.ClassType()))
    if (Prop->PropType && SocketBindings::IsSocketBindings(Prop->PropType())) return true;
  return false;
}

// The component whose inspector and verbs the tour shows: the form's first with a socket-bindings
// property, else its first of a class on the palette; null when it has neither.
const TComponent* ShownComponent(const TComponent& AForm) {
  const TComponent* FirstOfLibrary = nullptr;
  for (int I = 0; I < AForm.ComponentCount(); ++I) {
    const TComponent* Component = AForm.Components(I);
    if (HasSocketBindings(*Component)) return Component;
    // The class found by name must be the component's own class, not merely one of the same name.
    // The first match is only remembered, since a later component may still have socket bindings
    // and go before it.
    if (!FirstOfLibrary &&
        DesignRegistry::FindComponentClass(Component->ClassName()) == Component->ClassType())
      FirstOfLibrary = Component;
  }
  return FirstOfLibrary;
}

// What a command prints, caught from the session's output.
String Output(HostSession::THostSession& ASession, const TCommand& ACommand,
              const std::vector<String>& AArgs) {
  std::ostringstream Text;
  std::ostream& Out = ASession.Out();
  // The command writes to ASession.Out() itself, so the stream's buffer is swapped rather than the
  // stream. Restore is declared after Text and so runs before Text is destroyed, also when Run
  // throws: the session's stream is never left on a dead buffer.
  std::streambuf* Previous = Out.rdbuf(Text.rdbuf());
  System::TScopeExit Restore([&] { Out.rdbuf(Previous); });
  ACommand.Run(ASession, AArgs);
  return Text.str();
}

// The command runs to its end before the heading is written, so one that throws leaves no heading
// without content. AArgs goes straight to Run, so it must hold as many arguments as the command
// takes.
void Section(HostSession::THostSession& ASession, const String& ATitle, const TCommand& ACommand,
             const std::vector<String>& AArgs = {}) {
  const String Text = Output(ASession, ACommand, AArgs);
  ASession.Out() << "\n" << ATitle << "\n";
  HostHelp::PrintIndented(ASession.Out(), Text, "  ");
}

void PaletteSection(HostSession::THostSession& ASession) {
  // Counted in a pass of its own, because the totals stand in the heading above the rows.
  const auto Pages = ComponentPalette::ReadPalette(ASession.PackageFile());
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
    // Two classes A and B, of which B has no bitmap, give "A, B (no bitmap)".
    for (const auto& Item : Page.Items)
      Classes += String(Classes.empty() ? "" : ", ") + Item.ComponentClass->Name +
                 (Item.Bitmap ? "" : " (no bitmap)");
    HostHelp::PrintRow(Out, Page.Name, Classes, PageColumn);
  }
}

int RunTour(HostSession::THostSession& ASession, const std::vector<String>&) {
  std::ostream& Out = ASession.Out();
  Out << "A tour of the design-time package " << ASession.PackageFile() << "\n";
  Section(ASession, "Package information, read from the file before loading it", CmdInfo);

  // Stays below the information section, whose title says that the file is read before loading.
  DesignPackages::TDesignPackage& Package = ASession.Package();
  Out << "\nLoaded\n  " << *Package.InfoTable().InitializedCount << " units initialised\n";
  for (const String& Unit : Package.RegisteredUnits()) Out << "  Registered " << Unit << "\n";

  PaletteSection(ASession);
  Section(ASession, "IDE About box", CmdAboutBox);

  System::Classes::TComponent& Form = ASession.Form();
  Out << (ASession.Options().FormFile.empty() ? "\nDemo form " : "\nForm ") << Form.Name() << ": "
      << ASession.FormClassName() << "\n";
  for (int I = 0; I < Form.ComponentCount(); ++I)
    Out << "  " << ComponentName::Address(Form, I) << ": " << Form.Components(I)->ClassName()
        << "\n";

  if (const TComponent* Shown = ShownComponent(Form)) {
    // The name is passed on as the commands' argument, as if typed after them.
    const String Name = Shown->Name();
    Section(ASession, "Inspector: " + Name + " ([...]: the property has a dialog)", CmdInspect,
            {Name});
    Section(ASession, "Verbs of " + Name, CmdVerbs, {Name});
  } else {
    Out << "\nNo component of the library on the form: no inspector or verbs to show\n";
  }
  Section(ASession, "Units the form needs", CmdUses);

  // Follows the last use of Package, Form and Shown, which are borrowed from the session.
  ASession.UnloadPackage();
  Out << "\nUnloaded\n";
  return 0;
}

}  // namespace

// A const object at namespace scope is local to its file unless declared extern; the command table
// needs its address from outside.
extern const TCommand CmdTour{
    .Name = "",
    .Arguments = "",
    .Summary = "a tour of the package on the demo form, or on the --form file",
    .MinArguments = 0,
    .MaxArguments = 0,
    .Run = &RunTour,
};

}  // namespace HostCommands
