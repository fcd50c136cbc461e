// The UTF-8 check: the first byte that is not part of a well-formed character.
#include <gtest/gtest.h>

#include "System.SysUtils.hpp"
#include "System.Utf8.hpp"

using namespace System;

TEST(Utf8, FindsTheFirstBadByte) {
  constexpr std::size_t None = std::string_view::npos;
  struct Case {
    std::string_view Text;
    std::size_t Bad;
  };
  using namespace std::string_view_literals;
  const Case Cases[] = {
      {""sv, None},
      {"plain ascii"sv, None},
      {"h\xC3\xA9llo \xE2\x82\xAC \xF0\x9F\x98\x80"sv, None},  // é, the euro sign, an emoji
      {"a\0b"sv, None},                                        // NUL is a character
      {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF"sv, None},                // U+FFFF and U+10FFFF
      {"h\xFFst"sv, 1},
      {"ab\x80"sv, 2},            // a continuation byte with no lead
      {"x\xC3"sv, 1},             // cut short at the end
      {"x\xE2\x82y"sv, 1},        // cut short before a plain character
      {"\xC0\x80"sv, 0},          // overlong NUL
      {"\xE0\x9F\xBF"sv, 0},      // overlong three-byte form
      {"\xF0\x8F\xBF\xBF"sv, 0},  // overlong four-byte form
      {"ok\xED\xA0\x80"sv, 2},    // a surrogate
      {"\xF4\x90\x80\x80"sv, 0},  // above U+10FFFF
      {"\xF5\x80\x80\x80"sv, 0},  // a lead byte that never starts a character
      {"\xC3\xA9\xC3"sv, 2},      // good, then bad
  };
  for (const Case& C : Cases)
    EXPECT_EQ(Utf8::FirstInvalidByte(C.Text), C.Bad) << testing::PrintToString(String(C.Text));
}

TEST(Utf8, CheckNamesWhatAndWhere) {
  EXPECT_EQ(Utf8::Utf8Error("h\xC3\xA9", "TEXT"), "");
  EXPECT_NO_THROW(Utf8::CheckUtf8("h\xC3\xA9", "TEXT"));
  try {
    Utf8::CheckUtf8("h\xFFst", "TEXT");
    FAIL() << "no error";
  } catch (const SysUtils::EConvertError& E) {
    EXPECT_EQ(E.Message(), "TEXT is not UTF-8: byte 2 is 0xFF");
  }
}
