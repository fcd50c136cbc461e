// platform/designide/ComponentPalette.hpp: the IDE's component palette as it shows it: the
// registered pages in order, each component with the palette bitmap its package file carries.
#pragma once

#include <optional>
#include <vector>

#include "System.Classes.hpp"

namespace ComponentPalette {

using System::String;
using System::TClass;

// A palette bitmap as read from the package file (a 24-bit device-independent bitmap resource).
struct TPaletteBitmap {
  System::Integer Width = 0;
  System::Integer Height = 0;
  System::Word BitCount = 0;
  std::vector<System::Byte> Data;  // the resource's bytes: header, then the pixel rows
};

struct TPaletteItem {
  TClass ComponentClass = nullptr;
  std::optional<TPaletteBitmap> Bitmap;  // none: the package carries no bitmap for the class
};

struct TPalettePage {
  String Name;
  std::vector<TPaletteItem> Items;
};

// The name under which a package file carries a class's palette bitmap: the class name in upper
// case.
KV_EXPORT String BitmapResourceName(TClass AClass);

// The palette of every registered component, each bitmap looked up by class name in the
// resources of APackageFile (US English preferred), read from the file on disk. A damaged file or
// bitmap raises System::ResourceImage::EResourceImageError naming the file.
KV_EXPORT std::vector<TPalettePage> ReadPalette(const String& APackageFile);

}  // namespace ComponentPalette
