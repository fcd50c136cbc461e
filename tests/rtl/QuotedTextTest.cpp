// Quoting user input in an error message: cut short, every byte visible.
#include <gtest/gtest.h>

#include "System.QuotedText.hpp"

using namespace System;
using System::QuotedText::Quote;

TEST(QuotedText, ShowsEveryByte) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view Text;
    String Quoted;
  };
  const Case Cases[] = {
      {""sv, "''"},
      {"KvTCPServer1"sv, "'KvTCPServer1'"},
      {"h\xC3\xA9 \xE2\x82\xAC"sv, "'h\xC3\xA9 \xE2\x82\xAC'"},  // printable UTF-8 stays
      {"h\xFFst"sv, "'h\\xFFst'"},
      {"a\0b"sv, "'a\\x00b'"},
      {"line\nbreak\ttab\x1B[31m\x7F"sv, "'line\\x0Abreak\\x09tab\\x1B[31m\\x7F'"},
      {"c1\xC2\x85"sv, "'c1\\xC2\\x85'"},  // a C1 control character
      {"it's a\\b"sv, "'it\\'s a\\\\b'"},
      {"x\xE2\x82"sv, "'x\\xE2\\x82'"},  // a character cut short
      // Characters that show nothing or turn the text: a byte-order mark, a zero-width space, a
      // line separator, a right-to-left override; a visible character of three bytes stays.
      {"\xEF\xBB\xBFobject"sv, "'\\xEF\\xBB\\xBFobject'"},
      {"a\xE2\x80\x8B" "b\xE2\x80\xA8" "c\xE2\x80\xAE" "d"sv,
       "'a\\xE2\\x80\\x8Bb\\xE2\\x80\\xA8c\\xE2\\x80\\xAEd'"},
      {"\xE2\x80\x94"sv, "'\xE2\x80\x94'"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Quote(C.Text), C.Quoted) << testing::PrintToString(String(C.Text));
    EXPECT_EQ(QuotedText::Printable(C.Text), C.Quoted.find("\\x") == String::npos)
        << testing::PrintToString(String(C.Text));
  }
  EXPECT_EQ(Quote("say \"hi\"", '"'), "\"say \\\"hi\\\"\"");
}

TEST(QuotedText, CutsALongTextAtAHundredCharacters) {
  EXPECT_EQ(Quote(String(100, 'a')), "'" + String(100, 'a') + "'");
  EXPECT_EQ(Quote(String(131072, 'a')), "'" + String(100, 'a') + "...'");
  String Euros;
  for (int I = 0; I < 101; ++I) Euros += "\xE2\x82\xAC";
  EXPECT_EQ(Quote(Euros), "'" + Euros.substr(0, 300) + "...'");  // characters, not bytes
}
