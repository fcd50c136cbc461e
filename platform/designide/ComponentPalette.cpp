// platform/designide/ComponentPalette.cpp: fills the palette from the registry and the package
// file's bitmap resources.
#include "ComponentPalette.hpp"

#include "DesignRegistry.hpp"
#include "System.ResourceImage.hpp"

namespace ComponentPalette {

using namespace System::ResourceImage;

namespace {

// A class without a bitmap is an ordinary case and gives nullopt, while a damaged bitmap raises an
// error that carries the source text passed to TDib.
std::optional<TPaletteBitmap> FindBitmap(const TResourceImage& AImage, TClass AClass) {
  const TResourceEntry* Entry =
      AImage.Find(RT_BITMAP_ID, BitmapResourceName(AClass), LANG_ENGLISH_US);
  if (!Entry) return std::nullopt;
  const TDib Dib(Entry->Data, AImage.Source() + " (bitmap " + BitmapResourceName(AClass) + ")");
  // The bytes are copied because ReadPalette drops the resource image when it returns, while its
  // result lives on.
  return TPaletteBitmap{.Width = Dib.Width(),
                        .Height = Dib.Height(),
                        .BitCount = Dib.BitCount(),
                        .Data = {Entry->Data.begin(), Entry->Data.end()}};
}

}  // namespace

// TKvTCPClient becomes TKVTCPCLIENT.
String BitmapResourceName(TClass AClass) { return System::SysUtils::UpperCase(AClass->Name); }

std::vector<TPalettePage> ReadPalette(const String& APackageFile) {
  const std::unique_ptr<TResourceImage> Image = ReadModuleResources(APackageFile);
  std::vector<TPalettePage> Result;
  for (const DesignRegistry::TPalettePage& Page : DesignRegistry::PalettePages()) {
    // Adding another page may move the vector's elements, so this reference is good only until the
    // next turn of the loop.
    TPalettePage& Shown = Result.emplace_back(TPalettePage{.Name = Page.Name, .Items = {}});
    for (TClass C : Page.Classes)
      Shown.Items.push_back(TPaletteItem{.ComponentClass = C, .Bitmap = FindBitmap(*Image, C)});
  }
  return Result;
}

}  // namespace ComponentPalette
