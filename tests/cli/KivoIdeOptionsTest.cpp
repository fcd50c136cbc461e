// End-to-end: the options are read as a person means them: a port in decimal digits, each option
// once, a word with a dash where the command goes is an option, and a hint only for a near name.
#include <gtest/gtest.h>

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
  // The port cases cover a hexadecimal prefix, a leading zero, a sign, and the values just outside
  // 1 to 65535. The repeated --lang mixes the "--lang DE" and "--lang=FR" spellings, which count
  // as the same option. A hint appears for -help, one dash short of --help, but not for --colour,
  // which is near no option.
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
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"inspekt", "KvTCPServer1"}, "unknown command 'inspekt'; the nearest is 'inspect'"},
  };
  const std::string Usage =
      "usage: kivo-ide [--package FILE] [--lang LANG] [--form FILE] [--script FILE]\n"
      "                [--port N] [--no-about-service] [COMMAND [ARGUMENTS]]\n";
  const TKivoIde Ide;
  for (const Case& C : Cases) {
    const TRun Run = Ide.Run(C.Args);
    EXPECT_EQ(Run.Status, 1) << C.Args[0];
    // Compared whole: the reason on one line, then the two lines of usage.
    EXPECT_EQ(Run.Err, "kivo-ide: " + C.Error + "\n" + Usage);
  }
}

TEST(KivoIdeOptions, AnArgumentMayStartWithADash) {
  const TKivoIde Ide;
  // After the command a leading dash no longer marks an option, so -5 reaches set as the value,
  // and the output is the property's new text.
  const TRun Tag = Ide.Run({"set", "KvTCPServer1.Tag", "-5"});
  EXPECT_EQ(Tag.Status, 0) << Tag.Err;
  EXPECT_EQ(Tag.Out, "-5\n");
  // The "--" ends the options, so -x is taken as the command. The error therefore speaks of an
  // unknown command, where "-x" without it is an unknown option.
  const TRun Dashes = Ide.Run({"--", "-x"});
  EXPECT_EQ(Dashes.Status, 1);
  EXPECT_EQ(Dashes.Err.rfind("kivo-ide: unknown command '-x'\n", 0), 0u) << Dashes.Err;
}
