// platform/vcl/Vcl.Graphics.Bitmap.cpp: reading a bitmap resource through the module's
// resources, every size checked against the data.
#include "Vcl.Graphics.Bitmap.hpp"

namespace Vcl::Graphics {

using namespace System::TypInfo;
using System::Byte;

namespace {

constexpr System::TTypeInfo BitmapInfo{
    .Kind = tkClass,
    .Name = "TBitmap",
    .UnitName = "Vcl.Graphics",
    .Parent = &System::Classes::TPersistent::ClassInfo,
    .Create = [](System::TObject*) -> System::TObject* { return new TBitmap; }};

constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t BI_RGB = 0;

std::uint32_t ReadU32(const Byte* AData) {
  return AData[0] | (AData[1] << 8) | (AData[2] << 16) |
         (static_cast<std::uint32_t>(AData[3]) << 24);
}
std::uint16_t ReadU16(const Byte* AData) {
  return static_cast<std::uint16_t>(AData[0] | (AData[1] << 8));
}

}  // namespace

KV_CLASS_IMPL(TBitmap, BitmapInfo)

EInvalidGraphic::~EInvalidGraphic() = default;

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::Assign(const System::Classes::TPersistent* ASource) {
  const auto* Source = dynamic_cast<const TBitmap*>(ASource);
  if (!Source) {
    TPersistent::Assign(ASource);
    return;
  }
  FWidth = Source->FWidth;
  FHeight = Source->FHeight;
  FBitCount = Source->FBitCount;
  FBottomUp = Source->FBottomUp;
  FResourceName = Source->FResourceName;
  FPixels = Source->FPixels;
}

void TBitmap::LoadFromResourceName(Winapi::Windows::HINSTANCE AInstance, const String& AResName) {
  using namespace Winapi::Windows;
  const std::u16string Name = System::ResourceImage::Utf8ToWide(AResName);
  const HRSRC Info = FindResourceW(AInstance, Name.c_str(), RT_BITMAP);
  if (!Info) throw System::SysUtils::EResNotFound("Resource " + AResName + " not found");
  const auto* Data = static_cast<const Byte*>(LockResource(LoadResource(AInstance, Info)));
  const std::uint32_t Size = SizeofResource(AInstance, Info);
  const String Where = "Bitmap resource " + AResName + ": ";
  if (!Data || Size < InfoHeaderSize || ReadU32(Data) != InfoHeaderSize)
    throw EInvalidGraphic(Where + "not a device-independent bitmap");
  const auto Width = static_cast<std::int32_t>(ReadU32(Data + 4));
  const auto Height = static_cast<std::int32_t>(ReadU32(Data + 8));
  const std::uint16_t BitCount = ReadU16(Data + 14);
  if (ReadU16(Data + 12) != 1 || ReadU32(Data + 16) != BI_RGB ||
      (BitCount != 24 && BitCount != 32) || ReadU32(Data + 32) != 0)
    throw EInvalidGraphic(Where + "only uncompressed 24- and 32-bit bitmaps are drawn");
  if (Width <= 0 || Height == 0 || Width > 32768 || Height > 32768 || Height < -32768)
    throw EInvalidGraphic(Where + "bad size");
  const std::uint64_t Stride = (static_cast<std::uint64_t>(Width) * BitCount + 31) / 32 * 4;
  const std::uint64_t Rows = Height < 0 ? -static_cast<std::int64_t>(Height) : Height;
  if (Size - InfoHeaderSize < Stride * Rows) throw EInvalidGraphic(Where + "pixel data cut short");
  FPixels.assign(Data + InfoHeaderSize, Data + InfoHeaderSize + Stride * Rows);
  FWidth = Width;
  FHeight = static_cast<int>(Rows);
  FBitCount = BitCount;
  FBottomUp = Height > 0;
  FResourceName = AResName;
}

}  // namespace Vcl::Graphics
