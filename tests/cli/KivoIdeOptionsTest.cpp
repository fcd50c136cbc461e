// End-to-end: the options are read as a person means them: a port in decimal digits, a language
// of letters, each option once, a word with a dash where the command goes is an option, and a
// hint only for a near name; a script given in vain is an error; --version.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TKivoIde;
using KivoIdeTests::TRun;

}  // namespace

TEST(KivoIdeOptions, WrongUsageIsRefusedWithTheReasonAndTheUsage) {
  struct Case {
    std::vector<std::string> Args;
    std::string Error;
  };
  const std::string VersionAlone =
      "--version stands alone, without a command or any option but --package and --lang";
  const Case Cases[] = {
      {{"--port", "0x50", "serve"},
       "--port takes a port number from 1 to 65535 in decimal digits, not '0x50'"},
      {{"--port", "010", "serve"},
       "--port takes a port number from 1 to 65535 in decimal digits, not '010'"},
      {{"--port=+80", "serve"},
       "--port takes a port number from 1 to 65535 in decimal digits, not '+80'"},
      {{"--port", "65536", "serve"},
       "--port takes a port number from 1 to 65535 in decimal digits, not '65536'"},
      {{"--port", "0", "serve"},
       "--port takes a port number from 1 to 65535 in decimal digits, not '0'"},
      {{"--lang", "DE", "--lang=FR", "info"}, "option --lang is given more than once"},
      {{"--package", "a.bpl", "--package", "b.bpl", "info"},
       "option --package is given more than once"},
      {{"-x", "info"}, "unknown option '-x'"},
      {{"-help"}, "unknown option '-help'; the nearest is '--help'"},
      {{"--colour", "info"}, "unknown option '--colour'"},
      {{"--scirpt", "s", "info"}, "unknown option '--scirpt'; the nearest is '--script'"},
      {{"--here", "--here", "check"}, "option --here is given more than once"},
      {{"--no-about-service", "about-box", "--no-about-service"},
       "option --no-about-service is given more than once"},
      {{"--help", "--help"}, "option --help is given more than once"},
      {{"--lang", "../x", "info"},
       "--lang takes a language name of letters, digits, - and _, not '../x'"},
      {{"--json", "set", "KvTCPServer1.Tag", "1"},
       "option --json belongs to info, palette, components, inspect, get, verbs and uses"},
      {{"check", "--json"},
       "option --json belongs to info, palette, components, inspect, get, verbs and uses; check "
       "takes --format json"},
      {{"--format", "xml", "check"}, "--format takes text, json or sarif, not 'xml'"},
      {{"--format=json", "components"}, "option --format belongs to check"},
      {{"--version", "info"}, VersionAlone},
      {{"--version", "--form", "/nonexistent"}, VersionAlone},
      {{"--json", "--version"}, VersionAlone},
      {{"check", "-h"}, "unknown option '-h'"},
      {{"check", "a.dfm", ""}, "check: an empty file name"},
      {{"check", "a.dfm", "-x"}, "unknown option '-x'"},
      {{"new", "-help"}, "unknown option '-help'; the nearest is '--help'"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"inspekt", "KvTCPServer1"}, "unknown command 'inspekt'; the nearest is 'inspect'"},
  };
  const std::string Usage =
      "usage: kivo-ide [--package FILE] [--lang LANG] [--form FILE] [--script FILE]\n"
      "                [--port N] [--no-about-service] [--json] [COMMAND [ARGUMENTS]]\n";
  const TKivoIde Ide;
  for (const Case& C : Cases) {
    const TRun Run = Ide.Run(C.Args);
    EXPECT_EQ(Run.Status, 1) << C.Args[0];
    EXPECT_EQ(Run.Err, "kivo-ide: " + C.Error + "\n" + Usage);
  }
}

TEST(KivoIdeOptions, AnArgumentMayStartWithADash) {
  const TKivoIde Ide;
  const TRun Tag = Ide.Run({"set", "KvTCPServer1.Tag", "-5"});
  EXPECT_EQ(Tag.Status, 0) << Tag.Err;
  EXPECT_EQ(Tag.Out, "-5\n");
  const TRun Dashes = Ide.Run({"--", "-x"});
  EXPECT_EQ(Dashes.Status, 1);
  EXPECT_EQ(Dashes.Err.rfind("kivo-ide: unknown command '-x'\n", 0), 0u) << Dashes.Err;
  // After `--`, check takes a word of a dash as the file it names.
  const TRun DashFile = Ide.Run({"check", "--", "-h"});
  EXPECT_EQ(DashFile.Status, 2);
  EXPECT_EQ(DashFile.Out.rfind("-h:1:1: error: cannot open '-h'", 0), 0u) << DashFile.Out;
}

TEST(KivoIdeOptions, AScriptThatCannotBeReadIsAnErrorWhateverTheCommand) {
  const TKivoIde Ide;
  for (const std::vector<std::string>& Args :
       {std::vector<std::string>{"get", "KvTCPServer1.Tag"}, {"components"}, {"info"}}) {
    std::vector<std::string> WithScript{"--script", "/nonexistent"};
    WithScript.insert(WithScript.end(), Args.begin(), Args.end());
    const TRun Run = Ide.Run(WithScript);
    EXPECT_EQ(Run.Status, 2) << Args[0];
    EXPECT_EQ(Run.Out, "") << Args[0];
    EXPECT_EQ(Run.Err, "kivo-ide: cannot read the script file '/nonexistent'\n") << Args[0];
  }
}

TEST(KivoIdeOptions, VersionNamesTheProgramAndThePackageOnOneLine) {
  const TKivoIde Ide;
  const TRun Run = Ide.Run({"--version"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_TRUE(std::regex_match(Run.Out, std::regex("kivo-ide [0-9.]+, dclKivoCore230\\.bpl "
                                                   "[0-9.]+\n")))
      << Run.Out;
}
