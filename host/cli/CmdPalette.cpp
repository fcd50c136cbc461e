// host/cli/CmdPalette.cpp: `kivo-ide palette`: the component palette as the IDE fills it, each page
// and then its components, each with the bitmap the package file carries for it.
#include <ostream>

#include "ComponentPalette.hpp"
#include "HostCommand.hpp"

namespace HostCommands {

namespace {

int RunPalette(HostSession::THostSession& ASession, const std::vector<System::String>&) {
  ASession.Package();
  for (const ComponentPalette::TPalettePage& Page :
       ComponentPalette::ReadPalette(ASession.PackageFile())) {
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
};

}  // namespace HostCommands
