// The palette the package fills: five pages in order with their components in order, the
// selection editor registered after them, the bitmaps by class name as their format fixes them,
// and the page names of the German resource module.
#include <gtest/gtest.h>

#include <set>

#include "ComponentPalette.hpp"
#include "DesignRegistry.hpp"
#include "PackageFixture.hpp"
#include "System.Modules.hpp"
#include "System.ResourceImage.hpp"

using namespace System::ResourceImage;
using System::String;

namespace {

using PaletteTests::ExpectedPalette;
using PaletteTests::TExpectedPage;

// Reduces the palette to names, so that it can be compared with the expected pages by their own
// equality.
std::vector<TExpectedPage> Shown(const std::vector<ComponentPalette::TPalettePage>& APalette) {
  std::vector<TExpectedPage> Result;
  for (const auto& Page : APalette) {
    // The reference stays valid while the classes are added, because Result grows again only in
    // the next round.
    TExpectedPage& P = Result.emplace_back(TExpectedPage{Page.Name, {}});
    for (const auto& Item : Page.Items) P.Classes.emplace_back(Item.ComponentClass->Name);
  }
  return Result;
}

// Reads four bytes, lowest first: E8 06 00 00 gives 0x6E8 = 1768. The top byte is made unsigned
// before the shift, as it could otherwise reach the sign bit of an int. The caller must make sure
// that AOffset + 3 lies within the data.
std::uint32_t Le32(std::span<const System::Byte> AData, std::size_t AOffset) {
  return AData[AOffset] | AData[AOffset + 1] << 8 | AData[AOffset + 2] << 16 |
         static_cast<std::uint32_t>(AData[AOffset + 3]) << 24;
}

}  // namespace

TEST(Palette, FivePagesInOrderWithTheirComponentsInOrder) {
  // Called for its effect: the pages are registered while the package loads, so this must come
  // before the palette is read.
  PaletteTests::Package();
  const auto Palette = ComponentPalette::ReadPalette(PaletteTests::PackageFile());
  EXPECT_EQ(Shown(Palette), ExpectedPalette());
  // Stops the test here if the count is wrong, since the lines below index pages 0 and 4.
  ASSERT_EQ(Palette.size(), 5u);
  EXPECT_EQ(String(Palette[4].Items[1].ComponentClass->Name), "TKvAntiFreeze");
  const auto& TraceRoute = Palette[0].Items.back();
  EXPECT_EQ(String(TraceRoute.ComponentClass->Name), "TKvTraceRoute");
  EXPECT_FALSE(TraceRoute.Bitmap.has_value());
  for (const auto& Page : Palette) {
    for (const auto& Item : Page.Items) {
      if (Item.ComponentClass == TraceRoute.ComponentClass) continue;
      EXPECT_TRUE(Item.Bitmap.has_value()) << Item.ComponentClass->Name;
    }
  }
}

TEST(Palette, SelectionEditorComesAfterTheFivePages) {
  PaletteTests::Package();
  const auto& Registrations = PaletteTests::SelectionEditorRegistrations();
  // Without this check an empty list would let the loop below pass with nothing tested.
  ASSERT_FALSE(Registrations.empty());
  // There is a record for each load in this program. Finding 5 and 26 in all of them also shows
  // that a reload started from an emptied palette, not on top of the old pages.
  for (const auto& Registration : Registrations) {
    EXPECT_EQ(Registration.Pages, 5);
    EXPECT_EQ(Registration.Components, 26);
  }
  // Shows that the test program's own RegisterSelectionEditor passed the call on and that the
  // editor reached the registry.
  EXPECT_NE(DesignRegistry::FindSelectionEditor(DesignRegistry::FindComponentClass("TKvLogFile")),
            nullptr);
}

TEST(Palette, EachBitmapIsTheFormatTheTableGives) {
  const auto Image = ReadModuleResources(PaletteTests::PackageFile());
  std::set<std::vector<System::Byte>> Pictures;
  int Bitmaps = 0;
  for (const TExpectedPage& Page : ExpectedPalette()) {
    for (const String& Class : Page.Classes) {
      SCOPED_TRACE(Class);
      // Bitmaps are stored under the class name in capitals, so TKvAntiFreeze is looked up as
      // TKVANTIFREEZE.
      const TResourceEntry* Entry =
          Image->FindExact(RT_BITMAP_ID, System::SysUtils::UpperCase(Class), LANG_ENGLISH_US);
      if (Class == "TKvTraceRoute") {
        // Find is given no language here, so this asks for more than the missing US English entry
        // above.
        EXPECT_EQ(Image->Find(RT_BITMAP_ID, "TKVTRACEROUTE"), nullptr);
        continue;
      }
      ASSERT_NE(Entry, nullptr);
      ++Bitmaps;
      // A 40-byte header and the pixels: 24 pixels of 3 bytes make a row of 72 bytes, already a
      // multiple of four, and 24 rows make 1728; 40 + 1728 = 1768. The size is asserted first
      // because the reads below use fixed offsets.
      ASSERT_EQ(Entry->Data.size(), 1768u);
      EXPECT_EQ(Le32(Entry->Data, 0), 40u);                  // BITMAPINFOHEADER
      EXPECT_EQ(Entry->Data[12] | Entry->Data[13] << 8, 1);  // one plane
      EXPECT_EQ(Le32(Entry->Data, 32), 0u);                  // no colour table
      const TDib Dib(Entry->Data, Class);
      EXPECT_EQ(Dib.Width(), 24);
      EXPECT_EQ(Dib.Height(), 24);
      EXPECT_TRUE(Dib.BottomUp());
      EXPECT_EQ(Dib.BitCount(), 24);
      EXPECT_EQ(Dib.Compression(), 0u);  // BI_RGB
      EXPECT_EQ(Dib.ImageSize(), 1728u);
      EXPECT_EQ(Dib.RowSize(), 72u);
      // Gathers the distinct colours of all 576 pixels, so that a blank or two-coloured image of
      // the right size still fails.
      std::set<std::tuple<int, int, int>> Colours;
      for (int Y = 0; Y < 24; ++Y)
        for (int X = 0; X < 24; ++X) {
          const TDibPixel P = Dib.Pixel(X, Y);
          Colours.insert({P.R, P.G, P.B});
        }
      EXPECT_GE(Colours.size(), 3u) << "not a picture";
      Pictures.insert({Entry->Data.begin(), Entry->Data.end()});
    }
  }
  EXPECT_EQ(Bitmaps, 25);
  // The set keeps equal byte sequences once, so it holds 25 only if no two classes have the same
  // data.
  EXPECT_EQ(Pictures.size(), 25u) << "two classes share one picture";
}

TEST(Palette, PageNamesComeFromTheTranslatedModule) {
  DesignPackages::TDesignPackage& Package = PaletteTests::Package();
  // The package must go first, so that the registry holds only the German pages when it is read.
  // The name of the next load's language is set after this and before Load, as the page names are
  // fixed while the package registers.
  Package.Unload();
  System::Modules::SetPreferredLanguage("DE");
  std::unique_ptr<DesignPackages::TDesignPackage> German;
  {
    // Restores the language setting when the block ends, also when Load throws, so later tests do
    // not load in German.
    const System::TScopeExit Restore([] { System::Modules::SetPreferredLanguage(""); });
    German = DesignPackages::TDesignPackage::Load(PaletteTests::PackageFile());
  }
  // Cuts the four characters of ".bpl" and adds ".DE", which gives the resource module beside the
  // package.
  const auto Translation = ReadModuleResources(
      PaletteTests::PackageFile().substr(0, PaletteTests::PackageFile().size() - 4) + ".DE");
  std::vector<String> Names, Translated;
  for (const auto& Page : DesignRegistry::PalettePages()) Names.push_back(Page.Name);
  // Listed in page order, not by number: 65501 belongs to the third page and 65500 to the fourth.
  // An absent string becomes "(missing)" and so fails the comparison.
  for (const System::Word Id : {65498, 65499, 65501, 65500, 65502})
    Translated.push_back(Translation->FindString(Id).value_or("(missing)"));
  EXPECT_EQ(Names, Translated);
  // Guards against both sides agreeing on the English name.
  EXPECT_NE(Names[4], "Kivo Misc");
  // Leaves no package loaded. The next call of Package() sees that its own is unloaded and loads
  // it again.
  German->Unload();
}
