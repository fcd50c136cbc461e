// Text conversion between the resource format's UTF-16 and the library's UTF-8, both ways.
#include <gtest/gtest.h>

#include "System.ResourceImage.hpp"

using System::ResourceImage::Utf8ToWide;
using System::ResourceImage::WideToUtf8;

TEST(WideText, ConvertsEveryPlaneAndReplacesMalformedInput) {
  const struct {
    std::string Utf8;
    std::u16string Utf16;
  } RoundTrips[] = {
      {"", u""},
      {"About", u"About"},
      {"&L\u00F6schen \u00A9", u"&L\u00F6schen \u00A9"},
      {"\u20AC\uFFFD", u"\u20AC\uFFFD"},
      {"\U0001F600", u"\U0001F600"},  // a surrogate pair
      {"a\r\nb\n\rc", u"a\r\nb\n\rc"},
  };
  for (const auto& C : RoundTrips) {
    EXPECT_EQ(Utf8ToWide(C.Utf8), C.Utf16) << C.Utf8;
    EXPECT_EQ(WideToUtf8(C.Utf16), C.Utf8) << C.Utf8;
  }
  const struct {
    std::string Utf8;
    std::u16string Utf16;
  } Malformed[] = {
      {"\xFF", u"\uFFFD"},                                // not a lead byte
      {"\xC3", u"\uFFFD"},                                // cut short at the end
      {"\xC3(", u"\uFFFD("},                              // a lead byte without its follower
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
  };
  for (const auto& C : Malformed) EXPECT_EQ(Utf8ToWide(C.Utf8), C.Utf16);
  EXPECT_EQ(WideToUtf8(std::u16string(1, char16_t(0xD800))), "\uFFFD");      // unpaired high
  EXPECT_EQ(WideToUtf8(std::u16string{char16_t(0xDC00), u'x'}), "\uFFFDx");  // unpaired low
}
