// tests/about/BitmapTest.cpp: a bitmap loads from a module's bitmap resource with its size and
// format; a missing resource and damaged ones are refused and leave the old picture in place.
#include <gtest/gtest.h>

#include <vector>

#include "ResWriter.hpp"
#include "System.Modules.hpp"
#include "Vcl.ExtCtrls.hpp"
#include "Vcl.Graphics.Bitmap.hpp"

namespace {

using System::Byte;
using Vcl::Graphics::EInvalidGraphic;
using Vcl::Graphics::TBitmap;

// A bitmap resource's data: the 40-byte header, then APixelBytes bytes of pixels.
kvrc::Bytes Dib(std::int32_t AWidth, std::int32_t AHeight, std::uint16_t ABitCount,
                std::uint32_t ACompression, std::size_t APixelBytes) {
  kvrc::Bytes D;
  kvrc::PutDword(D, 40);
  kvrc::PutDword(D, static_cast<std::uint32_t>(AWidth));
  kvrc::PutDword(D, static_cast<std::uint32_t>(AHeight));
  kvrc::PutWord(D, 1);
  kvrc::PutWord(D, ABitCount);
  kvrc::PutDword(D, ACompression);
  for (int I = 0; I < 5; ++I) kvrc::PutDword(D, 0);  // image size, resolution, colours
  D.resize(D.size() + APixelBytes, 0x7F);
  return D;
}

// A resource image of neutral-language bitmaps.
kvrc::Bytes ResourceImage(const std::vector<std::pair<std::u16string, kvrc::Bytes>>& ABitmaps) {
  std::vector<kvrc::TEntry> Entries;
  for (const auto& [Name, Data] : ABitmaps)
    Entries.emplace_back(System::ResourceImage::RT_BITMAP_ID, Name, 0, Data);
  return kvrc::WriteResourceImage(Entries);
}

class BitmapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Image = ResourceImage({
        {u"GOOD", Dib(5, 3, 24, 0, 16 * 3)},     // rows of 15 bytes padded to 16
        {u"TOPDOWN", Dib(2, -2, 24, 0, 8 * 2)},  // rows of 6 bytes padded to 8
        {u"DEEP", Dib(2, 2, 32, 0, 8 * 2)},
        {u"SHORT", Dib(5, 3, 24, 0, 16 * 3 - 1)},
        {u"RLE", Dib(4, 4, 8, 1, 16)},
        {u"PALETTE", Dib(4, 4, 8, 0, 16)},
        {u"HUGE", Dib(0x7FFFFFFF, 0x7FFFFFFF, 24, 0, 0)},
        {u"TINY", std::vector<Byte>(12, 0)},
    });
    System::Modules::RegisterModule(Module, Image.data(), Image.data() + Image.size());
  }
  void TearDown() override { System::Modules::UnregisterModule(Module); }
  const System::HINSTANCE Module = reinterpret_cast<System::HINSTANCE>(0x5A5A0000);
  kvrc::Bytes Image;
};

TEST_F(BitmapTest, LoadsSizeAndFormatFromTheModulesResource) {
  TBitmap Bitmap;
  EXPECT_TRUE(Bitmap.Empty());
  Bitmap.LoadFromResourceName(Module, "good");  // names ignore case
  EXPECT_EQ(Bitmap.Width(), 5);
  EXPECT_EQ(Bitmap.Height(), 3);
  EXPECT_EQ(Bitmap.BitCount(), 24);
  EXPECT_TRUE(Bitmap.BottomUp());
  EXPECT_EQ(Bitmap.ResourceName(), "good");
  Bitmap.LoadFromResourceName(Module, "TOPDOWN");
  EXPECT_EQ(Bitmap.Height(), 2);
  EXPECT_FALSE(Bitmap.BottomUp());
}

TEST_F(BitmapTest, MissingAndDamagedResourcesAreRefusedAndTheOldPictureStays) {
  TBitmap Bitmap;
  Bitmap.LoadFromResourceName(Module, "GOOD");
  EXPECT_THROW(Bitmap.LoadFromResourceName(Module, "NOSUCH"), System::SysUtils::EResNotFound);
  EXPECT_THROW(Bitmap.LoadFromResourceName(nullptr, "GOOD"), System::SysUtils::EResNotFound);
  for (const char* Name : {"SHORT", "RLE", "PALETTE", "DEEP", "HUGE", "TINY"})
    EXPECT_THROW(Bitmap.LoadFromResourceName(Module, Name), EInvalidGraphic) << Name;
  EXPECT_EQ(Bitmap.ResourceName(), "GOOD");
  EXPECT_EQ(Bitmap.Width(), 5);
}

TEST_F(BitmapTest, AnImageAlignedToTheClientFillsItsParent) {
  Vcl::Controls::TWinControl Parent(nullptr);
  Parent.SetBounds(0, 0, 300, 200);
  Vcl::ExtCtrls::TImage Image(nullptr);
  Image.SetBounds(10, 10, 50, 50);
  Image.SetAlign(Vcl::Controls::TAlign::alClient);  // no parent yet: stays
  EXPECT_EQ(Image.Width(), 50);
  Image.SetParent(&Parent);
  EXPECT_EQ(Image.Left(), 0);
  EXPECT_EQ(Image.Width(), 300);
  EXPECT_EQ(Image.Height(), 200);
  Image.SetParent(nullptr);
}

}  // namespace
