// The bitmaps as the package carries them: the palette pictures' and the About background's
// format, one distinct picture per class, and calm, dark room where the About labels lie.
#include <algorithm>
#include <set>

#include "ResourceFixtures.hpp"

using namespace ResourceFixtures;
using namespace System::ResourceImage;

namespace {

// Checks the pictures in the built resource file by decoding them, without loading the package.
// The fixture parses the file anew for each test and hands out bitmap entries by name; the tests
// wrap an entry's bytes in a TDib and read header fields and pixels from it. The names here drive
// the palette test, whose count of distinct pictures is compared with the length of this table, so
// a new palette class needs an entry. The second test measures rectangles of the About background.
const char* const PaletteBitmaps[] = {"TKVTCPCLIENT",
                                      "TKVUDPCLIENT",
                                      "TKVCMDTCPCLIENT",
                                      "TKVIPMCASTCLIENT",
                                      "TKVICMPCLIENT",
                                      "TKVUDPSERVER",
                                      "TKVCMDTCPSERVER",
                                      "TKVSIMPLESERVER",
                                      "TKVTCPSERVER",
                                      "TKVIPMCASTSERVER",
                                      "TKVIOHANDLERSTACK",
                                      "TKVIOHANDLERSTREAM",
                                      "TKVSERVERIOHANDLERSTACK",
                                      "TKVCONNECTIONINTERCEPT",
                                      "TKVINTERCEPTSIMLOG",
                                      "TKVINTERCEPTTHROTTLER",
                                      "TKVLOGDEBUG",
                                      "TKVLOGEVENT",
                                      "TKVLOGFILE",
                                      "TKVLOGSTREAM",
                                      "TKVSOCKSINFO",
                                      "TKVANTIFREEZE",
                                      "TKVSCHEDULEROFTHREADDEFAULT",
                                      "TKVSCHEDULEROFTHREADPOOL",
                                      "TKVTHREADCOMPONENT"};

class ArtworkTest : public testing::Test {
 protected:
  // Asks for the US English entry exactly, so a bitmap filed under another language counts as
  // missing. A miss is recorded as a failure, and the first entry is returned only to give the
  // caller a valid reference to go on with.
  const TResourceEntry& Bitmap(const char* AName) const {
    const TResourceEntry* E = FImage.FindExact(RT_BITMAP_ID, AName, LANG_ENGLISH_US);
    EXPECT_NE(E, nullptr) << AName;
    return E ? *E : FImage.Entries().front();
  }
  TResourceImage FImage{ReadBytes(KV_PACKAGE_RES), "dclKivoCore230.res"};
};

// The weights add up to 1, so the result stays between 0 and 255; pure green, for example, gives
// about 149.7.
double Luminance(TDibPixel P) { return 0.299 * P.R + 0.587 * P.G + 0.114 * P.B; }

}  // namespace

TEST_F(ArtworkTest, PaletteBitmapsHaveTheirFormatAndDifferFromEachOther) {
  // Holds whole entries, header and pixels. Two classes sharing one picture collapse into one
  // element, and the size check after the loop then fails.
  std::set<std::vector<System::Byte>> Pictures;
  for (const char* Name : PaletteBitmaps) {
    const TResourceEntry& E = Bitmap(Name);
    // 40 bytes of info header plus 24 rows of 72 bytes, which is 1728. At 24 bits per pixel there
    // is no colour table in between.
    EXPECT_EQ(E.Data.size(), 1768u) << Name;
    const TDib Dib(E.Data, Name);
    EXPECT_EQ(Dib.Width(), 24) << Name;
    EXPECT_EQ(Dib.Height(), 24) << Name;
    EXPECT_TRUE(Dib.BottomUp()) << Name;
    EXPECT_EQ(Dib.BitCount(), 24) << Name;
    EXPECT_EQ(Dib.Compression(), 0u) << Name;
    EXPECT_EQ(Dib.ImageSize(), 1728u) << Name;
    // 24 pixels of 3 bytes make 72, already a multiple of 4, so the rows carry no padding.
    EXPECT_EQ(Dib.RowSize(), 72u) << Name;
    std::set<int> Colours;
    for (int Y = 0; Y < 24; ++Y)
      for (int X = 0; X < 24; ++X) {
        const TDibPixel P = Dib.Pixel(X, Y);
        // Packs the three channels into one number so that equal colours count once.
        Colours.insert(P.R << 16 | P.G << 8 | P.B);
      }
    EXPECT_GT(Colours.size(), 6u) << Name << " looks blank";
    Pictures.insert(std::vector<System::Byte>(E.Data.begin(), E.Data.end()));
  }
  EXPECT_EQ(Pictures.size(), std::size(PaletteBitmaps));
  EXPECT_EQ(FImage.Find(RT_BITMAP_ID, "TKVTRACEROUTE"), nullptr);
}

TEST_F(ArtworkTest, AboutBackgroundLeavesCalmDarkRoomForTheLabels) {
  const TResourceEntry& E = Bitmap("KIVO_ABOUT_BACKGROUND");
  const TDib Dib(E.Data, "KIVO_ABOUT_BACKGROUND");
  // Asserted rather than expected, because the rectangles below are read by fixed coordinates that
  // assume this size.
  ASSERT_EQ(Dib.Width(), 554);
  ASSERT_EQ(Dib.Height(), 336);
  EXPECT_TRUE(Dib.BottomUp());
  // 554 pixels take 1662 bytes, rounded up to the next multiple of 4.
  EXPECT_EQ(Dib.RowSize(), 1664u);
  EXPECT_EQ(Dib.ImageSize(), 1664u * 336u);
  EXPECT_EQ(E.Data.size(), 40u + 1664u * 336u);
  const struct {
    const char* Label;
    int X1, Y1, X2, Y2;
  } Rooms[] = {{"title", 51, 28, 251, 129},       {"subtitle", 54, 110, 246, 145},
               {"copyright", 58, 171, 196, 216},  {"version block", 300, 170, 500, 272},
               {"visit line", 58, 278, 334, 307}, {"OK button", 475, 302, 550, 327}};
  for (const auto& R : Rooms) {
    // The largest jump in one colour channel between a pixel and its right or lower neighbour,
    // over the whole rectangle.
    int Step = 0;
    double Sum = 0;
    for (int Y = R.Y1; Y < R.Y2; ++Y)
      for (int X = R.X1; X < R.X2; ++X) {
        // Reads one pixel beyond the rectangle. The furthest reach is column 550 and row 327, for
        // the OK button, still inside 554 by 336.
        const TDibPixel P = Dib.Pixel(X, Y), Right = Dib.Pixel(X + 1, Y),
                        Below = Dib.Pixel(X, Y + 1);
        // Channels are compared one by one, since an edge between two colours of equal brightness
        // would not show in the luminance.
        Step = std::max({Step, std::abs(P.R - Right.R), std::abs(P.G - Right.G),
                         std::abs(P.B - Right.B), std::abs(P.R - Below.R), std::abs(P.G - Below.G),
                         std::abs(P.B - Below.B)});
        Sum += Luminance(P);
      }
    EXPECT_LE(Step, 3) << R.Label << ": an edge lies under the label";
    // The average over the area: the title's rectangle is 200 by 101, so its sum is divided by
    // 20200.
    EXPECT_LT(Sum / ((R.X2 - R.X1) * (R.Y2 - R.Y1)), 125) << R.Label << ": too light for its text";
  }
}
