// host/cli/CmdPalette.cpp: `kivo-ide palette`: the component palette as the IDE fills it, each page
// and then its components, each with the bitmap the package file carries for it; with --json,
// the same as one document.
#include <ostream>

#include "ComponentPalette.hpp"
#include "HostCommand.hpp"
#include "HostJson.hpp"

namespace HostCommands {

namespace {

// {"pages": [{"name": ..., "components": [{"class": ..., "bitmap": {...} or null}]}]}
void PrintJson(std::ostream& AOut, const std::vector<ComponentPalette::TPalettePage>& APages) {
  HostJson::TJson Pages = HostJson::TJson::array();
  for (const ComponentPalette::TPalettePage& Page : APages) {
    HostJson::TJson Components = HostJson::TJson::array();
    for (const ComponentPalette::TPaletteItem& Item : Page.Items) {
      HostJson::TJson Bitmap;
      if (Item.Bitmap)
        Bitmap = {{"resource", ComponentPalette::BitmapResourceName(Item.ComponentClass)},
                  {"width", Item.Bitmap->Width},
                  {"height", Item.Bitmap->Height},
                  {"bits", Item.Bitmap->BitCount}};
      Components.push_back({{"class", Item.ComponentClass->Name}, {"bitmap", Bitmap}});
    }
    Pages.push_back({{"name", Page.Name}, {"components", Components}});
  }
  HostJson::Print(AOut, {{"pages", Pages}});
}

int RunPalette(HostSession::THostSession& ASession, const std::vector<System::String>&) {
  ASession.Package();
  const std::vector<ComponentPalette::TPalettePage> Pages =
      ComponentPalette::ReadPalette(ASession.PackageFile());
  if (ASession.Options().Json) {
    PrintJson(ASession.Out(), Pages);
    return 0;
  }
  for (const ComponentPalette::TPalettePage& Page : Pages) {
    ASession.Out() << Page.Name << "\n";
    for (const ComponentPalette::TPaletteItem& Item : Page.Items) {
      ASession.Out() << "  " << Item.ComponentClass->Name << ": ";
      if (Item.Bitmap)
        ASession.Out() << "bitmap " << ComponentPalette::BitmapResourceName(Item.ComponentClass)
                       << ", " << Item.Bitmap->Width << " x " << Item.Bitmap->Height << ", "
                       << Item.Bitmap->BitCount << " bits\n";
      else
        ASession.Out() << "no bitmap\n";
    }
  }
  return 0;
}

}  // namespace

extern const TCommand CmdPalette{
    .Name = "palette",
    .Arguments = "",
    .Summary = "the palette's pages and their components, and which have bitmaps",
    .MinArguments = 0,
    .MaxArguments = 0,
    .Run = &RunPalette,
    .WritesJson = true,
};

}  // namespace HostCommands
