// platform/vcl/Vcl.Graphics.Bitmap.cpp: reading a bitmap resource through the module's
// resources, every size checked against the data.
#include "Vcl.Graphics.Bitmap.hpp"

#include <optional>

namespace Vcl::Graphics {

using namespace System::TypInfo;
using System::Byte;

namespace {

// Create ignores its argument, since a bitmap takes no owner.
constexpr System::TTypeInfo BitmapInfo{
    .Kind = tkClass,
    .Name = "TBitmap",
    .UnitName = "Vcl.Graphics",
    .Parent = &System::Classes::TPersistent::ClassInfo,
    .Create = [](System::TObject*) -> System::TObject* { return new TBitmap; }};

}  // namespace

KV_CLASS_IMPL(TBitmap, BitmapInfo)

EInvalidGraphic::~EInvalidGraphic() = default;

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::Assign(const System::Classes::TPersistent* ASource) {
  const auto* Source = dynamic_cast<const TBitmap*>(ASource);
  // A null source or one of another class is left to the base class, and this bitmap's fields are
  // not touched here.
  if (!Source) {
    TPersistent::Assign(ASource);
    return;
  }
  FWidth = Source->FWidth;
  FHeight = Source->FHeight;
  FBitCount = Source->FBitCount;
  FBottomUp = Source->FBottomUp;
  FResourceName = Source->FResourceName;
  // The vector copies the bytes, so later changes to either bitmap do not affect the other.
  FPixels = Source->FPixels;
}

void TBitmap::LoadFromResourceName(Winapi::Windows::HINSTANCE AInstance, const String& AResName) {
  using namespace Winapi::Windows;
  const std::u16string Name = System::ResourceImage::Utf8ToWide(AResName);
  const HRSRC Info = FindResourceW(AInstance, Name.c_str(), RT_BITMAP);
  if (!Info) throw System::SysUtils::EResNotFound("Resource " + AResName + " not found");
  const auto* Data = static_cast<const Byte*>(LockResource(LoadResource(AInstance, Info)));
  // When no data comes back the span is given length zero, so it never claims bytes behind a null
  // pointer.
  const std::span<const Byte> Bytes(Data, Data ? SizeofResource(AInstance, Info) : 0);
  // The run-time library's reader checks the header and that every row lies within the data.
  std::optional<System::ResourceImage::TDib> Dib;
  try {
    Dib.emplace(Bytes, "Bitmap resource " + AResName);
  } catch (const System::ResourceImage::EResourceImageError& E) {
    // Turns the reader's error into the graphics unit's own type, so callers need not know the
    // reader.
    throw EInvalidGraphic(E.Message());
  }
  // Pixels start after the 40-byte header. An image 3 wide and 2 high at 24 bits has 9-byte rows
  // padded to 12, so bytes 40 to 63 are copied. This comes after the reader has accepted the data,
  // which is why a rejected resource leaves the old picture in place.
  FPixels.assign(Bytes.begin() + 40,
                 Bytes.begin() + 40 + static_cast<std::ptrdiff_t>(Dib->RowSize()) * Dib->Height());
  FWidth = Dib->Width();
  FHeight = Dib->Height();
  FBitCount = Dib->BitCount();
  FBottomUp = Dib->BottomUp();
  FResourceName = AResName;
}

}  // namespace Vcl::Graphics
