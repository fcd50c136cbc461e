// platform/vcl/Vcl.Graphics.Picture.hpp: TPicture, the graphic an image control shows.
#pragma once

#include <memory>

#include "Vcl.Graphics.Bitmap.hpp"

namespace Vcl::Graphics {

// Owns one bitmap for its whole life and lends it out by reference, so callers must not keep that
// reference longer than the picture. Width and height are read from the bitmap on each call.
class KV_EXPORT TPicture : public System::Classes::TPersistent {
  KV_CLASS(TPicture)
 public:
  TPicture();
  ~TPicture() override;
  void Assign(const System::Classes::TPersistent* ASource) override;

  TBitmap& Bitmap() { return *FBitmap; }
  const TBitmap& Bitmap() const { return *FBitmap; }
  int Width() const { return FBitmap->Width(); }
  int Height() const { return FBitmap->Height(); }

 private:
  std::unique_ptr<TBitmap> FBitmap;
};

}  // namespace Vcl::Graphics
