// End-to-end: input that kivo-ide refuses with one clear line: text that is not UTF-8, and user
// input quoted in an error short and with every byte visible.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TKivoIde;
using KivoIdeTests::TRun;

TRun KivoIde(std::vector<std::string> AArgs, const std::string& AScript = "") {
  return TKivoIde().Run(std::move(AArgs), AScript);
}

}  // namespace

TEST(KivoIdeInput, TextThatIsNotUtf8IsRefusedNamingTheFirstBadByte) {
  struct Case {
    std::vector<std::string> Args;
    std::string Script;
    std::string Err;
  };
  const Case Cases[] = {
      {{"set", "KvTCPServer1.Bindings", "h\xFFst"},
       "",
       "kivo-ide: TEXT is not UTF-8: byte 2 is 0xFF\n"},
      {{"get", "KvTCP\xC3.Bindings"},
       "",
       "kivo-ide: COMPONENT.PROPERTY is not UTF-8: byte 6 is 0xC3\n"},
      {{"verbs", "Kv\xED\xA0\x80"}, "", "kivo-ide: COMPONENT is not UTF-8: byte 3 is 0xED\n"},
      {{"edit", "KvTCPServer1.Bindings"},
       "select lbBindings 0\ntype edtIPAddress 1\xC0\xAF\n",
       "kivo-ide: script line 2: the line is not UTF-8: byte 20 is 0xC0\n"},
      {{"edit", "KvTCPServer1.Bindings"},
       std::string("paste edtIPAddress a\0b\nkey Enter\n", 32),
       "kivo-ide: script line 1: byte 21 of the line is a NUL byte\n"},
  };
  for (const Case& C : Cases) {
    const TKivoIde Ide;
    const TRun Run = Ide.Run(C.Args, C.Script);
    EXPECT_EQ(Run.Status, 2) << C.Args[1];
    EXPECT_EQ(Run.Err, C.Err) << C.Args[1];
    EXPECT_EQ(Run.Out, "") << C.Args[1];
  }
}

TEST(KivoIdeInput, ErrorsQuoteUserInputShortAndVisible) {
  const std::string Long(100000, 'k');
  const TRun LongName = KivoIde({"get", Long + ".Bindings"});
  EXPECT_EQ(LongName.Status, 2);
  EXPECT_EQ(
      LongName.Err.rfind("kivo-ide: Unknown component '" + std::string(100, 'k') + "...' on ", 0),
      0u)
      << LongName.Err.substr(0, 300);
  EXPECT_LT(LongName.Err.size(), 400u);

  const TRun Escaped = KivoIde({"get", "Kv\x1B[2J\tX.Bindings"});
  EXPECT_EQ(Escaped.Err.rfind("kivo-ide: Unknown component 'Kv\\x1B[2J\\x09X' on ", 0), 0u)
      << Escaped.Err;
  const TRun Script = KivoIde({"edit", "KvTCPServer1.Bindings"}, "click \"b\x7Ftn\"\n");
  EXPECT_NE(Script.Err.find("has no control \"\\\"b\\x7Ftn\\\"\""), std::string::npos)
      << Script.Err;
}
