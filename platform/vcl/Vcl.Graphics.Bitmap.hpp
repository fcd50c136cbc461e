// platform/vcl/Vcl.Graphics.Bitmap.hpp: TBitmap, a device-independent bitmap loaded from a
// module's bitmap resource.
#pragma once

#include <vector>

#include "System.Classes.hpp"
#include "Winapi.Windows.hpp"

namespace Vcl::Graphics {

using System::String;

// A picture that cannot be read: a damaged header, a format this platform does not draw, or
// pixel data shorter than the header says.
class KV_EXPORT EInvalidGraphic : public System::SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EInvalidGraphic() override;
};

// A bitmap resource holds a 40-byte header and, at 24 bits a pixel (the format drawn here), no
// colour table: rows of pixels padded to 4 bytes, the bottom row first unless the height is
// negative.
class KV_EXPORT TBitmap : public System::Classes::TPersistent {
  KV_CLASS(TBitmap)
 public:
  TBitmap();
  ~TBitmap() override;
  void Assign(const System::Classes::TPersistent* ASource) override;

  // Loads the bitmap resource AResName of the module; raises EResNotFound when the module has
  // none of that name, EInvalidGraphic when it cannot be read. A failed load keeps the old
  // picture.
  void LoadFromResourceName(Winapi::Windows::HINSTANCE AInstance, const String& AResName);

  bool Empty() const { return FWidth == 0 || FHeight == 0; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  int BitCount() const { return FBitCount; }
  bool BottomUp() const { return FBottomUp; }
  // The resource the picture came from; empty for none.
  const String& ResourceName() const { return FResourceName; }

 private:
  int FWidth = 0;
  int FHeight = 0;
  int FBitCount = 0;
  bool FBottomUp = true;
  String FResourceName;
  std::vector<System::Byte> FPixels;  // rows as stored, each padded to 4 bytes
};

}  // namespace Vcl::Graphics
