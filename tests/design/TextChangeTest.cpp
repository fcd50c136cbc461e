// A design step's change of the form's text: each text made again from the other byte for byte,
// whatever changed where, and a change of a few lines of a large text costing those lines.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TextChange.hpp"

namespace {

using Design::TTextChange;

// A form of ACount components, each with its place.
std::string Form(int ACount, int ALeftOf7 = 8) {
  std::string Text = "object DataModule1: TDataModule1\r\n";
  for (int I = 1; I <= ACount; ++I)
    Text += "  object KvTCPServer" + std::to_string(I) +
            ": TKvTCPServer\r\n    Left = " + std::to_string(I == 7 ? ALeftOf7 : 8) +
            "\r\n    Top = 8\r\n  end\r\n";
  return Text + "end\r\n";
}

TEST(TextChange, MakesEachTextFromTheOther) {
  const std::string Big = Form(20);
  const struct {
    const char* Case;
    std::string Before;
    std::string After;
  } Cases[] = {
      {"same", Big, Big},
      {"a line changed", Big, Form(20, 120)},
      {"components added at the end", Form(5), Form(9)},
      {"components deleted at the end", Form(9), Form(5)},
      {"lines added in the middle", Big,
       Big.substr(0, 200) + "    Tag = 3\r\n    Hint = 'x'\r\n" + Big.substr(200)},
      {"lines dropped and changed", Big, Big.substr(0, 150) + "X\n" + Big.substr(400)},
      {"first and last line changed", "a\nb\nc\nd\n", "A\nb\nc\nD\n"},
      {"no line break at the end", "a\nb\nc", "a\nb\nC"},
      {"from nothing", "", "a\nb\n"},
      {"to nothing", "a\nb\n", ""},
      {"within a line, prefix shared", "Left = 12\n", "Left = 123\n"},
      {"a line break added", "ab", "a\nb"},
      {"the text before ends the one after", "ab", "xab"},
      {"the text after ends the one before", "x\nab", "ab"},
      {"repeated lines", "end\nend\nend\n", "end\nx\nend\nend\nend\n"},
  };
  for (const auto& C : Cases) {
    const TTextChange Change = TTextChange::Between(C.Before, C.After);
    EXPECT_EQ(Change.Empty(), C.Before == C.After) << C.Case;
    EXPECT_EQ(Change.Forward(C.Before), C.After) << C.Case;
    EXPECT_EQ(Change.Backward(C.After), C.Before) << C.Case;
  }
}

TEST(TextChange, CostsTheLinesThatChangedNotTheText) {
  const std::string Before = Form(5000);
  const TTextChange Moved = TTextChange::Between(Before, Form(5000, 120));
  EXPECT_LT(Moved.Size(), 200u);
  // A change at both ends keeps the lines between out of it, as moves of two far apart do.
  std::string After = Before;
  After.replace(After.find("Left = 8"), 8, "Left = 9");
  After.replace(After.rfind("Left = 8"), 8, "Left = 9");
  const TTextChange Both = TTextChange::Between(Before, After);
  EXPECT_LT(Both.Size(), 400u);
  EXPECT_EQ(Both.Backward(After), Before);
}

TEST(TextChange, RefusesATextItWasNotMadeOn) {
  const TTextChange Change = TTextChange::Between(Form(9), Form(9, 120));
  EXPECT_THROW(Change.Backward(Form(9)), std::logic_error);
  EXPECT_THROW(Change.Forward(Form(9, 120)), std::logic_error);
}

}  // namespace
