// tests/about/LabelLayoutTest.cpp: text metrics and a label's own size: AutoSize fits the
// caption, a word-wrapping label keeps its width, a right-aligned one keeps its right edge.
#include <gtest/gtest.h>

#include "Vcl.Graphics.TextMetrics.hpp"
#include "Vcl.StdCtrls.Label.hpp"

namespace {

using namespace Vcl::Graphics;
using Vcl::StdCtrls::TAlignment;
using Vcl::StdCtrls::TLabel;

// A font of that face, height and style; a temporary lives to the end of the full expression.
struct MakeFont : TFont {
  // The constructor goes through the setters of TFont, so a test can name a whole font inside one
  // expression; leaving out the style gives a plain font.
  MakeFont(const char* AName, int AHeight, TFontStyles AStyle = {}) {
    SetName(AName);
    SetHeight(AHeight);
    SetStyle(AStyle);
  }
};

TEST(TextMetrics, WidthsAndHeightsFollowTheFaceAndSize) {
  // A negative height gives the character size and a positive one the whole cell, as in Windows
  // fonts. Arial at -12 thus has a text height of 14, and at the end -24 and 27 must select the
  // same size and give equal widths.
  const MakeFont Arial12("Arial", -12);
  EXPECT_EQ(TextHeight(Arial12), 14);
  EXPECT_EQ(TextHeight(MakeFont("Arial", -31)), 35);
  EXPECT_EQ(TextHeight(MakeFont("Arial", -15, {TFontStyle::fsBold})), 17);
  EXPECT_EQ(TextHeight(MakeFont("Arial Black", -72)), 101);
  EXPECT_EQ(TextWidth(Arial12, ""), 0);
  EXPECT_EQ(TextWidth(Arial12, "ii"), 2 * TextWidth(Arial12, "i"));
  EXPECT_LT(TextWidth(Arial12, "iii"), TextWidth(Arial12, "WWW"));
  EXPECT_LT(TextWidth(Arial12, "Version"),
            TextWidth(MakeFont("Arial", -12, {TFontStyle::fsBold}), "Version"));
  EXPECT_LT(TextWidth(MakeFont("Arial", -72), "KIVO"),
            TextWidth(MakeFont("Arial Black", -72), "KIVO"));
  EXPECT_EQ(TextWidth(Arial12, "Über"), TextWidth(Arial12, "Uber"));  // UTF-8, by base letter
  EXPECT_EQ(TextWidth(MakeFont("Arial", -24), "Kivo"), TextWidth(MakeFont("Arial", 27), "Kivo"));
}

TEST(TextMetrics, LinesBreakAtLineEndsAndWrapAtBlanks) {
  const MakeFont Font("Arial", -12);
  // Widths are measured and not written as numbers, so the wrapping cases hold whatever the
  // metrics make of "word".
  const int Word = TextWidth(Font, "word");
  struct Case {
    const char* Text;
    // Zero means no wrapping: the text then breaks at its own line ends alone. A word wider than
    // the limit is not split but stands on a line of its own.
    int Width;
    std::vector<System::String> Lines;
  } Cases[] = {
      {"one\r\ntwo\rthree\nfour", 0, {"one", "two", "three", "four"}},
      {"word word word", 0, {"word word word"}},
      {"word word word", Word * 2 + TextWidth(Font, " "), {"word word", "word"}},
      {"word   word", Word, {"word", "word"}},  // blanks at a break take no room
      {"  word", 0, {"  word"}},
      {"unbreakablelongword x", Word, {"unbreakablelongword", "x"}},
      {"&Port && more", 0, {"Port & more"}},
      {"", 0, {""}},
  };
  // The last argument turns on the accelerator rule: a single ampersand vanishes and a double one
  // becomes one. With false, as in the next check, "&Port" stays as written.
  for (const Case& C : Cases) EXPECT_EQ(TextLines(Font, C.Text, C.Width, true), C.Lines) << C.Text;
  EXPECT_EQ(TextLines(Font, "&Port", 0, false), std::vector<System::String>{"&Port"});
  // An empty text still measures as one line, one blank wide and 14 high, so it never collapses to
  // nothing. Two lines give 2 * 14 = 28 and the width of the wider one.
  EXPECT_EQ(TextExtent(Font, "", 0, true), (TTextExtent{TextWidth(Font, " "), 14}));
  EXPECT_EQ(TextExtent(Font, "a\r\nbbbb", 0, true), (TTextExtent{TextWidth(Font, "bbbb"), 28}));
}

TEST(LabelLayout, AutoSizeFitsTheCaptionWrappingKeepsTheWidthRightAlignedKeepsItsRightEdge) {
  TLabel Label(nullptr);
  Label.SetParentFont(false);
  Label.Font().SetName("Arial");
  Label.Font().SetHeight(-12);
  // These bounds are far larger than the caption needs, so the checks below pass only if the label
  // resizes itself. AutoSize is not set here: the test relies on a new label having it on.
  Label.SetBounds(10, 20, 300, 50);
  Label.SetCaption("Kivo");
  EXPECT_EQ(Label.Width(), TextWidth(Label.Font(), "Kivo"));
  EXPECT_EQ(Label.Height(), 14);
  Label.Font().SetHeight(-24);  // a font change measures again
  EXPECT_EQ(Label.Width(), TextWidth(Label.Font(), "Kivo"));
  EXPECT_EQ(Label.Left(), 10);

  Label.SetAlignment(TAlignment::taRightJustify);
  // The edge is taken before the caption grows. The longer text needs more width, so the label can
  // keep this sum only by moving Left.
  const int Right = Label.Left() + Label.Width();
  Label.SetCaption("Kivo Sockets");
  EXPECT_EQ(Label.Left() + Label.Width(), Right);

  Label.SetAutoSize(false);
  Label.SetBounds(10, 20, 80, 17);
  Label.SetCaption("a much longer caption than the label");
  EXPECT_EQ(Label.Width(), 80);
  EXPECT_EQ(Label.Height(), 17);

  Label.SetAlignment(TAlignment::taLeftJustify);
  // Wrapping goes on before AutoSize. In the other order AutoSize would first fit the caption on a
  // single line, and the width of 80 that wrapping must keep would be lost.
  Label.SetWordWrap(true);
  Label.SetAutoSize(true);
  EXPECT_EQ(Label.Width(), 80);
  const int LineCount = static_cast<int>(TextLines(Label.Font(), Label.Caption(), 80, true).size());
  // Without a second line the height check below would say nothing about wrapping.
  EXPECT_GT(LineCount, 1);
  EXPECT_EQ(Label.Height(), LineCount * TextHeight(Label.Font()));
}

}  // namespace
