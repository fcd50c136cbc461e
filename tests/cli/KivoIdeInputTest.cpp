// End-to-end: the input script and what kivo-ide refuses of its input with one clear line: text
// that is not UTF-8, user input quoted in an error short and with every byte visible; a script
// read from a terminal is announced, and the help lists the script's actions.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TKivoIde;
using KivoIdeTests::TRun;

// The harness object is a temporary that lives for one run and is gone once the result is
// returned. A test that needs one object for several steps, such as Start followed by Wait, makes
// its own.
TRun KivoIde(std::vector<std::string> AArgs, const std::string& AScript = "") {
  return TKivoIde().Run(std::move(AArgs), AScript);
}

}  // namespace

TEST(KivoIdeInput, TextThatIsNotUtf8IsRefusedNamingTheFirstBadByte) {
  struct Case {
    std::vector<std::string> Args;
    std::string Script;
    // The whole text expected on standard error, compared exactly.
    std::string Err;
  };
  // Byte positions count from 1 within the checked text or script line. In "type edtIPAddress 1"
  // the word, a space, twelve letters, a space and the digit make 19 bytes, so the 0xC0 after them
  // is byte 20. The bad bytes differ in kind: 0xFF occurs nowhere in UTF-8, 0xC3 lacks its second
  // byte, 0xED 0xA0 starts a surrogate and 0xC0 0xAF is an overlong form. The NUL script needs an
  // explicit length, since a string built from a plain literal would end at the NUL.
  const Case Cases[] = {
      {{"set", "KvTCPServer1.Bindings", "h\xFFst"},
       "",
       "kivo-ide: KvTCPServer1.Bindings: the text is not UTF-8: byte 2 is 0xFF\n"},
      {{"set", "KvTCP\x1BServer1.Host", "h\xFFst"},
       "",
       "kivo-ide: 'KvTCP\\x1BServer1.Host': the text is not UTF-8: byte 2 is 0xFF\n"},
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
    // The second argument labels a failure, so a case added here needs at least two arguments.
    EXPECT_EQ(Run.Status, 2) << C.Args[1];
    EXPECT_EQ(Run.Err, C.Err) << C.Args[1];
    EXPECT_EQ(Run.Out, "") << C.Args[1];
  }
}

TEST(KivoIdeInput, AnEndlessOrOverlongScriptLineIsRefusedAsItIsRead) {
  const TKivoIde Ide;
  // /dev/zero has no end and no newline, so this run can finish only if the NUL is refused as it
  // arrives, not once the line is complete.
  const TRun Zeros = Ide.Run({"--script", "/dev/zero", "edit", "KvTCPServer1.Bindings"});
  EXPECT_EQ(Zeros.Status, 2);
  EXPECT_EQ(Zeros.Err, "kivo-ide: script line 1: byte 1 of the line is a NUL byte\n");

  // 16 << 20 is 16777216 bytes, exactly 16 MiB; the one byte more makes this the shortest line
  // over the limit.
  const std::string Long((std::size_t{16} << 20) + 1, 'a');
  const TRun Overlong = Ide.Run({"edit", "KvTCPServer1.Bindings"}, "# a comment\n" + Long + "\n");
  EXPECT_EQ(Overlong.Status, 2);
  EXPECT_EQ(Overlong.Err, "kivo-ide: script line 2: the line is longer than 16 MiB\n");
}

TEST(KivoIdeInput, ActionsLeftOverWhenTheDialogIsDoneAreAnErrorNamingTheFirst) {
  const struct {
    std::vector<std::string> Args;
    std::string Script;
    int Status;
    std::string Err;
  } Cases[] = {
      {{"edit", "KvTCPServer1.Bindings"},
       "click btnOk\nclick btnNew\nclick btnOk\n",
       2,
       "kivo-ide: script line 2: the command's dialogs are done, but the script holds more "
       "actions from here on\n"},
      {{"edit", "KvTCPServer1.Bindings"},
       "key Escape\n\n# done\nfrob\n",
       2,
       "kivo-ide: script line 4: the command's dialogs are done, but the script holds more "
       "actions from here on\n"},
      {{"verb", "KvTCPServer1", "0"},
       "key Escape\nclick btnDelete\n",
       2,
       "kivo-ide: script line 2: the command's dialogs are done, but the script holds more "
       "actions from here on\n"},
      {{"edit", "KvTCPServer1.Bindings"}, "key Escape\n\n  # done\n\n", 0, ""},
  };
  for (const auto& C : Cases) {
    const TRun Run = KivoIde(C.Args, C.Script);
    EXPECT_EQ(Run.Status, C.Status) << C.Script;
    EXPECT_EQ(Run.Err, C.Err) << C.Script;
  }
}

TEST(KivoIdeInput, ErrorsQuoteUserInputShortAndVisible) {
  const std::string Long(100000, 'k');
  const TRun LongName = KivoIde({"get", Long + ".Bindings"});
  EXPECT_EQ(LongName.Status, 2);
  // Calling rfind with position 0 can match only at the start, so a result of 0 means "starts
  // with". The name of 100000 letters is cut to its first 100 and three dots.
  EXPECT_EQ(
      LongName.Err.rfind("kivo-ide: Unknown component '" + std::string(100, 'k') + "...' on ", 0),
      0u)
      << LongName.Err.substr(0, 300);
  EXPECT_LT(LongName.Err.size(), 400u);

  const TRun Escaped = KivoIde({"get", "Kv\x1B[2J\tX.Bindings"});
  EXPECT_EQ(Escaped.Err.rfind("kivo-ide: Unknown component 'Kv\\x1B[2J\\x09X' on ", 0), 0u)
      << Escaped.Err;
  // The quotes are part of the control name here, so the message shows them escaped inside its own
  // quotes, and the DEL byte as \x7F.
  const TRun Script = KivoIde({"edit", "KvTCPServer1.Bindings"}, "click \"b\x7Ftn\"\n");
  EXPECT_NE(Script.Err.find("has no control \"\\\"b\\x7Ftn\\\"\""), std::string::npos)
      << Script.Err;
}

TEST(KivoIdeInput, AScriptReadFromATerminalIsAnnouncedAndHelpListsTheActions) {
  // This opens the controlling side of a new pseudo-terminal; O_NOCTTY keeps it from becoming the
  // controlling terminal of the test process. grantpt and unlockpt must succeed before the other
  // side can be opened by its ptsname path.
  const int Terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(Terminal, 0);
  ASSERT_EQ(grantpt(Terminal), 0);
  ASSERT_EQ(unlockpt(Terminal), 0);
  const TKivoIde Ide;
  const pid_t Run = Ide.Start({"verb", "KvTCPServer1", "0"}, ptsname(Terminal));
  const std::string Typed = "key Escape\n";
  // The newline is needed: a terminal in its usual line mode hands over input a line at a time.
  ASSERT_EQ(write(Terminal, Typed.data(), Typed.size()), static_cast<ssize_t>(Typed.size()));
  const TRun Verb = Ide.Wait(Run);
  // Closed only after the run has ended, because closing this side earlier would hang up the
  // terminal the program reads from.
  close(Terminal);
  EXPECT_EQ(Verb.Status, 0) << Verb.Err;
  EXPECT_EQ(Verb.Err,
            "kivo-ide: reading the dialog's input script from the terminal, one action a line "
            "(kivo-ide --help lists them); Ctrl+D ends it\n");
  EXPECT_EQ(KivoIde({"verb", "KvTCPServer1", "0"}, "key Escape\n").Err, "");  // a script file

  for (const char* Command : {"edit", "verb"}) {
    const std::string Help = KivoIde({Command, "--help"}).Out;
    // The newline and two spaces tie each action to the start of a help line, so a mention in
    // running text does not count.
    for (const char* Action :
         {"\n  click NAME ", "\n  type NAME TEXT ", "\n  key KEY ", "\n  dump "})
      EXPECT_NE(Help.find(Action), std::string::npos) << Command << ": " << Action;
  }
  EXPECT_NE(KivoIde({"--help"}).Out.find("\n  paste NAME TEXT "), std::string::npos);
  EXPECT_EQ(KivoIde({"get", "--help"}).Out.find("click NAME"), std::string::npos);
}
