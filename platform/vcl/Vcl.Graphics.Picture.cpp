// platform/vcl/Vcl.Graphics.Picture.cpp: the picture holds one bitmap.
#include "Vcl.Graphics.Picture.hpp"

namespace Vcl::Graphics {

using namespace System::TypInfo;

namespace {
// Registers TPicture and lets it take its content from another picture or directly from a bitmap.
// Both routes copy into the bitmap this picture already owns, so a reference obtained from
// Bitmap() still refers to the same object afterwards.
constexpr System::TTypeInfo PictureInfo{
    .Kind = tkClass,
    .Name = "TPicture",
    .UnitName = "Vcl.Graphics",
    .Parent = &System::Classes::TPersistent::ClassInfo,
    .Create = [](System::TObject*) -> System::TObject* { return new TPicture; }};
}  // namespace

KV_CLASS_IMPL(TPicture, PictureInfo)

TPicture::TPicture() : FBitmap(std::make_unique<TBitmap>()) {}
TPicture::~TPicture() = default;

void TPicture::Assign(const System::Classes::TPersistent* ASource) {
  if (const auto* Source = dynamic_cast<const TPicture*>(ASource)) {
    FBitmap->Assign(Source->FBitmap.get());
    return;
  }
  if (const auto* Source = dynamic_cast<const TBitmap*>(ASource)) {
    FBitmap->Assign(Source);
    return;
  }
  // Null and sources of other classes end up here.
  TPersistent::Assign(ASource);
}

}  // namespace Vcl::Graphics
