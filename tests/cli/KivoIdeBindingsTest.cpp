// End-to-end: a typed binding list keeps only its IP:port entries, and kivo-ide names every entry
// it dropped, with the reason, on standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TKivoIde;
using KivoIdeTests::TRun;

// A form whose server's bindings hold the given IP texts, each with port 80.
std::string FormWithBindings(const std::vector<std::string>& AAddresses) {
  // The address goes between the quotes unescaped, so a caller can end the string and add
  // character codes to it. The newline comes only between items, because the closing bracket
  // follows the last end directly.
  std::string Items;
  for (const std::string& IP : AAddresses)
    Items += (Items.empty() ? "" : "\n") + std::string("      item\n        IP = '") + IP +
             "'\n        Port = 80\n      end";
  return "object DataModule1: TDataModule\n  object KvTCPServer1: TKvTCPServer\n"
         "    Bindings = <\n" +
         Items + ">\n  end\nend\n";
}

}  // namespace

TEST(KivoIdeBindings, EachDroppedEntryIsNamedWithItsReason) {
  struct Case {
    std::string Text;
    std::string Out;
    // One line for each dropped entry, without the program's prefix, which the loop below adds;
    // empty where nothing is dropped.
    std::string Err;
  };
  // Where no entry is kept, the output is a bare newline. Ports are accepted from 0 to 65535, and
  // a number too large for 32 bits is still reported as out of range. In the last case $50 is
  // hexadecimal for 80, spaces and quotes are stripped, and the empty entries between commas are
  // skipped without a message.
  const Case Cases[] = {
      {"0.0.0.0:80;[::]:80", "\n",
       "dropped \"0.0.0.0:80;[::]:80\": not an address and port (entries are separated by "
       "commas)\n"},
      {"garbage", "\n", "dropped \"garbage\": not an address and port\n"},
      {"0.0.0.0:http", "\n", "dropped \"0.0.0.0:http\": the port is not a number\n"},
      {"1.2.3.4", "\n", "dropped \"1.2.3.4\": no port\n"},
      {"127.0.0.1:", "\n", "dropped \"127.0.0.1:\": no port\n"},
      {"::1:80,2001:db8::1", "\n",
       "dropped \"::1:80\": an IPv6 address is written in brackets, as [ADDRESS]:PORT: "
       "\"[::1]:80\"\n"
       "dropped \"2001:db8::1\": an IPv6 address is written in brackets, as [ADDRESS]:PORT: "
       "\"[2001:db8::1]:PORT\"\n"},
      {"[::1]80", "\n", "dropped \"[::1]80\": not an address and port\n"},
      {"127.0.0.1:-1,127.0.0.1:99999999999", "\n",
       "dropped \"127.0.0.1:-1\": the port is not from 0 to 65535\n"
       "dropped \"127.0.0.1:99999999999\": the port is not from 0 to 65535\n"},
      {"0.0.0.0:21,localhost:80,[::1]:65536", "0.0.0.0:21\n",
       "dropped \"localhost:80\": \"localhost\" is not an IP address\n"
       "dropped \"[::1]:65536\": the port is not from 0 to 65535\n"},
      {" 127.0.0.1:$50 , \"[::1]:0\" ,,", "127.0.0.1:80,[::1]:0\n", ""},
  };
  const TKivoIde Ide;
  for (const Case& C : Cases) {
    const TRun Run = Ide.Run({"set", "KvTCPServer1.Bindings", C.Text});
    // Dropping entries is no failure: the status stays 0 even when none is kept.
    EXPECT_EQ(Run.Status, 0) << C.Text << ": " << Run.Err;
    EXPECT_EQ(Run.Out, C.Out) << C.Text;
    std::string Expected;
    // Puts the prefix before each line of Err, so two dropped entries give two prefixed lines.
    // Each Err that is not empty must end in a newline: without one, find gives npos, End wraps to
    // 0 and the loop starts over without end.
    for (std::size_t At = 0; At < C.Err.size();) {
      const std::size_t End = C.Err.find('\n', At) + 1;
      Expected += "kivo-ide: " + C.Err.substr(At, End - At);
      At = End;
    }
    EXPECT_EQ(Run.Err, Expected) << C.Text;
  }
}

TEST(KivoIdeBindings, AFormFileSavesWhatWasKeptAndTheDroppedEntriesAreNamed) {
  const TKivoIde Ide;
  const auto Form = Ide.Write("form.dfm", FormWithBindings({"0.0.0.0"}));
  const TRun Run =
      Ide.Run({"--form", Form.string(), "set", "KvTCPServer1.Bindings", "garbage,[::]:81"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "[::]:81\n");
  EXPECT_EQ(Run.Err, "kivo-ide: dropped \"garbage\": not an address and port\n");
  // A separate run reads the form file again, which shows that the kept entry was saved and not
  // just printed.
  EXPECT_EQ(Ide.Run({"--form", Form.string(), "get", "KvTCPServer1.Bindings"}).Out, "[::]:81\n");
}

TEST(KivoIdeBindings, AnEditThatWouldLoseTheBindingsAfterANulIsRefused) {
  const TKivoIde Ide;
  // The quotes inside the first address close the string, add character 0 and open it again, so
  // the form reads an IP with a NUL in it. The second binding is the one that would be lost.
  const std::string Text = FormWithBindings({"a'#0'b", "1.1.1.1"});
  const auto Form = Ide.Write("form.dfm", Text);
  const TRun Run =
      Ide.Run({"--form", Form.string(), "edit", "KvTCPServer1.Bindings"}, "key Escape\n");
  EXPECT_EQ(Run.Status, 2);
  EXPECT_NE(Run.Err.find("holds a NUL byte"), std::string::npos) << Run.Err;
  // The script only presses Escape, yet the edit is refused, and the file must keep its exact
  // text.
  EXPECT_EQ(KivoIdeTests::ReadFile(Form), Text);
}

TEST(KivoIdeBindings, ACancelledEditNamesTheEntriesItsEditorDropped) {
  const TKivoIde Ide;
  // The form file can hold localhost as an IP, although the binding list takes only addresses; the
  // message below names it with its port 80.
  const auto Form = Ide.Write("form.dfm", FormWithBindings({"localhost", "0.0.0.0"}));
  const TRun Run =
      Ide.Run({"--form", Form.string(), "edit", "KvTCPServer1.Bindings"}, "key Escape\n");
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "0.0.0.0:80\n");
  EXPECT_EQ(Run.Err, "kivo-ide: dropped \"localhost:80\": \"localhost\" is not an IP address\n");
  // The second run has nothing left to name, so the first must have saved the list without
  // localhost even though its edit was cancelled.
  const TRun Again =
      Ide.Run({"--form", Form.string(), "edit", "KvTCPServer1.Bindings"}, "key Escape\n");
  EXPECT_EQ(Again.Err, "");
}
