// The runtime's shared routines: Fetch, the integer and text helpers, and the well-known ports.
#include <gtest/gtest.h>

#include "KvGlobal.hpp"

using namespace KvGlobal;
using System::SysUtils::EConvertError;

// Runs the shared text, number and port routines on small tables and single values, with no state
// kept between tests. Fetch is tried on a string and on a view with the same rows, and must return
// the same part and leave the same rest in both forms. The helper test covers conversion,
// comparison and formatting at their edges, and the last test walks the port list in order.
TEST(Fetch, SplitsAtTheFirstDelimiterAndDeletesWhatItReturnsOfATextOrAView) {
  struct Case {
    String Input, Delim, Result, Rest;
  };
  // When the delimiter is not found, or is empty, the whole input is returned and the rest becomes
  // empty. Matching is case-sensitive, so "x" does not split "aXb".
  const Case Cases[] = {
      {"a:b", ":", "a", "b"},         {"a:b:c", ":", "a", "b:c"},
      {"abc", ":", "abc", ""},        {"", ":", "", ""},
      {":x", ":", "", "x"},           {"x:", ":", "x", ""},
      {"::1]:80", "]:", "::1", "80"}, {"a]b]:c]:d", "]:", "a]b", "c]:d"},
      {"aXb", "x", "aXb", ""},        {"ab", "", "ab", ""},
  };
  for (const Case& C : Cases) {
    String Input = C.Input;
    EXPECT_EQ(Fetch(Input, C.Delim), C.Result) << C.Input << " at " << C.Delim;
    EXPECT_EQ(Input, C.Rest) << C.Input << " at " << C.Delim;
    // The view refers to the text in the table, so Fetch can only move the view and the row stays
    // intact for the messages.
    std::string_view View = C.Input;
    EXPECT_EQ(Fetch(View, std::string_view(C.Delim)), C.Result) << C.Input << " at " << C.Delim;
    EXPECT_EQ(View, C.Rest) << C.Input << " at " << C.Delim;
  }
}

TEST(KvGlobal, IntegerAndTextHelpers) {
  EXPECT_EQ(KivoStrToInt("80"), 80);
  // A leading $ marks hexadecimal: 5 * 16 + 0 = 80.
  EXPECT_EQ(KivoStrToInt("$50"), 80);
  EXPECT_EQ(KivoStrToInt("-7"), -7);
  EXPECT_THROW(KivoStrToInt("8o"), EConvertError);
  EXPECT_THROW(KivoStrToInt(""), EConvertError);
  // With a second argument, bad text gives that value instead of an exception.
  EXPECT_EQ(KivoStrToInt("8o", -1), -1);
  EXPECT_EQ(KivoStrToInt("+80", -1), 80);

  EXPECT_EQ(KivoMin(3, -2), -2);
  EXPECT_EQ(KivoMin(5, 5), 5);

  for (char C : String("0123456789")) EXPECT_TRUE(IsNumeric(C)) << C;
  for (char C : String("/:aZ \xd9")) EXPECT_FALSE(IsNumeric(C)) << C;
  EXPECT_TRUE(IsNumeric(u'7'));
  EXPECT_FALSE(IsNumeric(u'\u0667'));  // a digit of another script is not one of ours

  EXPECT_TRUE(TextStartsWith("[::1]:80", "["));
  EXPECT_TRUE(TextStartsWith("Hello", "hE"));
  EXPECT_TRUE(TextStartsWith("x", ""));
  EXPECT_FALSE(TextStartsWith("", "["));
  EXPECT_FALSE(TextStartsWith("he", "hello"));
  EXPECT_TRUE(TextIsSame("system", "SYSTEM"));
  EXPECT_FALSE(TextIsSame("System", "System.Classes"));

  EXPECT_EQ(KivoFormat("%s:%d", {String("::"), System::Int64{80}}), ":::80");
  EXPECT_THROW(KivoFormat("%d", {String("x")}), EConvertError);
}

TEST(KvPorts, AscendingWellKnownPorts) {
  const System::Classes::TList& Ports = KvPorts();
  ASSERT_GT(Ports.Count(), 20);
  EXPECT_EQ(&Ports, &KvPorts());
  bool HasHttp = false;
  System::NativeInt Previous = 0;
  for (int I = 0; I < Ports.Count(); ++I) {
    const auto Port = reinterpret_cast<System::NativeInt>(Ports.Items(I));
    // Starting from 0, the strict comparison rejects port 0, duplicates and any step backwards.
    EXPECT_GT(Port, Previous);
    EXPECT_LE(Port, 65535);
    HasHttp = HasHttp || Port == 80;
    Previous = Port;
  }
  EXPECT_TRUE(HasHttp);
}
