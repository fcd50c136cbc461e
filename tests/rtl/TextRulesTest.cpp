// The run-time library's text rules: comma text, the integer syntax and Format.
#include <gtest/gtest.h>

#include <vector>

#include "System.Classes.hpp"

using namespace System;
using namespace System::Classes;
using namespace System::SysUtils;

namespace {

// Parses AText in a fresh list and copies the items into a vector, so that a test can compare
// count, order and content with a single ==.
std::vector<String> ReadCommaText(const String& AText) {
  TStringList List;
  List.SetCommaText(AText);
  std::vector<String> Items;
  for (int I = 0; I < List.Count(); ++I) Items.push_back(List[I]);
  return Items;
}

}  // namespace

TEST(CommaText, ReadsByThePlatformRule) {
  struct Case {
    String Text;
    std::vector<String> Items;
  };
  // Blanks and control characters separate items as a comma does, but only commas can produce
  // empty ones: "a," gives two items, while blanks at the ends give none. A closing quote ends its
  // item even without a separator, and a missing one lets the item run to the end. A zero byte
  // ends the text; that case passes its length of 7, since a String built from the bare literal
  // would stop at the zero by itself.
  const Case Cases[] = {
      {"", {}},
      {"a,b", {"a", "b"}},
      {"  a , b  ", {"a", "b"}},
      {"a b\tc", {"a", "b", "c"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {",a", {"", "a"}},
      {"\"a b\",c", {"a b", "c"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"\"never closed, at all", {"never closed, at all"}},
      {"\"ab\"cd", {"ab", "cd"}},
      {String("a,b\0c,d", 7), {"a", "b"}},
      {"\x01\x02x", {"x"}},
      {"caf\xc3\xa9,x", {"caf\xc3\xa9", "x"}},
  };
  for (const Case& C : Cases) EXPECT_EQ(ReadCommaText(C.Text), C.Items) << "text: " << C.Text;
}

TEST(CommaText, AnItemEndsAtItsFirstSeparatorWhereverItFallsInALongText) {
  // Items longer than a machine word, ending at every offset, with each kind of separator; the
  // bytes from 0x80 up belong to an item.
  for (std::size_t Length = 0; Length <= 24; ++Length) {
    // A comma and four characters up to the blank, among them both ends of the control range from
    // 0x01 to 0x1F.
    for (const char Separator : {',', ' ', '\t', '\x01', '\x1f'}) {
      String Item;
      // Repeats an eight-byte pattern. It includes '!', the first character above the blank, and
      // bytes that are negative where char is signed and would pass for blanks in a signed
      // comparison. The quote comes seventh, never first, so it is ordinary text and opens
      // nothing.
      for (std::size_t I = 0; I < Length; ++I) Item += "x!\x7f\x80\xff+\"~"[I % 8];
      const String Text = Item + Separator + "tail part of it";
      std::vector<String> Expected;
      // At length 0 the text starts with its separator. A comma then yields an empty first item,
      // while the others are skipped and "tail" comes first.
      if (!Item.empty() || Separator == ',') Expected.push_back(Item);
      Expected.insert(Expected.end(), {"tail", "part", "of", "it"});
      EXPECT_EQ(ReadCommaText(Text), Expected) << "length " << Length << ", separator "
                                               << static_cast<int>(Separator);
    }
  }
}

TEST(CommaText, WritesQuotingWhatNeedsIt) {
  TStringList List;
  // Everything but "plain" needs quotes: a blank, a comma, a quote or a tab would split or alter
  // the item on reading, and the empty item would be hard to tell from nothing.
  for (const char* S : {"plain", "with blank", "a,b", "q\"uote", "", "tab\there"}) List.Add(S);
  EXPECT_EQ(List.CommaText(), "plain,\"with blank\",\"a,b\",\"q\"\"uote\",\"\",\"tab\there\"");
  // Reading the result back must restore the same items, the empty one included.
  TStringList Back;
  Back.SetCommaText(List.CommaText());
  ASSERT_EQ(Back.Count(), List.Count());
  for (int I = 0; I < List.Count(); ++I) EXPECT_EQ(Back[I], List[I]);
}

// Leading blanks are accepted, but not a tab or anything after the digits. Leading zeros never
// count towards overflow. The large values are picked to catch wrapping: 4294967376 is 2^32 + 80
// and 18446744073709551696 is 2^64 + 80, so arithmetic that drops the high bits would return a
// plausible 80.
TEST(IntegerSyntax, AcceptsExactlyThePlatformForms) {
  struct Case {
    String Text;
    bool Valid;
    Integer Value;
  };
  // clang-format off
  const Case Cases[] = {
      {"80", true, 80},        {"$50", true, 80},       {"0x50", true, 80},
      {"0X50", true, 80},      {"+80", true, 80},       {"080", true, 80},
      {"-0", true, 0},         {"   42", true, 42},      {"-2147483648", true, INT32_MIN},
      {"2147483647", true, INT32_MAX},                  {"$7FFFFFFF", true, INT32_MAX},
      {"80 ", false, 0},       {"1e2", false, 0},       {"", false, 0},
      {"4294967376", false, 0}, {"2147483648", false, 0}, {"$", false, 0},
      {"0x", false, 0},        {"+", false, 0},         {"- 1", false, 0},
      {"\t1", false, 0},       {"$G", false, 0},        {"x50", false, 0},
      {"0000000000000000000000000080", true, 80},       {"-$00000000000000000080000000", true, INT32_MIN},
      {"18446744073709551696", false, 0},               {"$10000000000000050", false, 0},
      {"99999999999999999999", false, 0},               {"$fFfF", true, 65535},
  };
  // clang-format on
  for (const Case& C : Cases) {
    // No row expects -99, so a success that forgets to store its result is noticed.
    Integer Value = -99;
    EXPECT_EQ(TryStrToInt(C.Text, Value), C.Valid) << "text: '" << C.Text << "'";
    if (C.Valid) {
      EXPECT_EQ(Value, C.Value) << "text: '" << C.Text << "'";
    }
    // No valid row has the value -1, so getting it back can only mean the default was used.
    EXPECT_EQ(StrToIntDef(C.Text, -1), C.Valid ? C.Value : -1);
  }
  EXPECT_THROW(StrToInt("80 "), EConvertError);
}

// Hexadecimal digits give a magnitude, not a bit pattern: $8000000000000000 is 2^63, one too large
// on its own, yet with a minus it is exactly INT64_MIN. 9999999999999999999 would fit an unsigned
// 64-bit number and must still be refused.
TEST(IntegerSyntax, TheSixtyFourBitFormTakesTheSameSyntaxToItsOwnLimits) {
  struct Case {
    String Text;
    bool Valid;
    Int64 Value;
  };
  const Case Cases[] = {
      {"4294967376", true, 4294967376},
      {"$FFFFFFFF", true, 4294967295},
      {" -0x10", true, -16},
      {"9223372036854775807", true, INT64_MAX},
      {"-9223372036854775808", true, INT64_MIN},
      {"9223372036854775808", false, 0},
      {"$10000000000000000", false, 0},
      {"1 ", false, 0},
      {"-$8000000000000000", true, INT64_MIN},
      {"$8000000000000000", false, 0},
      {"9999999999999999999", false, 0},
      {"18446744073709551616", false, 0},
      {"00000000000000000000009223372036854775807", true, INT64_MAX},
  };
  for (const Case& C : Cases) {
    Int64 Value = -99;
    EXPECT_EQ(TryStrToInt64(C.Text, Value), C.Valid) << "text: '" << C.Text << "'";
    if (C.Valid) {
      EXPECT_EQ(Value, C.Value) << "text: '" << C.Text << "'";
    }
  }
}

TEST(Format, FillsTextAndNumbersAndRefusesMismatches) {
  EXPECT_EQ(Format("%d: %s", {Int64{0}, String("Any")}), "0: Any");
  EXPECT_EQ(Format("[%s]:%d", {String("::1"), Int64{80}}), "[::1]:80");
  EXPECT_EQ(Format("100%%", {}), "100%");
  // Three separate mismatches: text given for a number, fewer arguments than placeholders, and a
  // percent sign with nothing after it.
  EXPECT_THROW(Format("%d", {String("x")}), EConvertError);
  EXPECT_THROW(Format("%s %s", {String("x")}), EConvertError);
  EXPECT_THROW(Format("50%", {}), EConvertError);
}
