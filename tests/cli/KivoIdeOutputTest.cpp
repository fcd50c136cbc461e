// End-to-end: what kivo-ide prints is whole and never silently lost: a verb the component does
// not have names the verbs it has, a line whose text fails is not written in part, and output
// that cannot be written is an error.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TKivoIde;
using KivoIdeTests::TRun;

// The German module beside the package as language ALanguage, with the verb's "%s" turned into
// a "%d" that the text argument cannot fill.
std::string VerbFormatBroken(const std::string& ALanguage) {
  std::string Bytes = KivoIdeTests::ReadFile("dclKivoCore230.DE");
  const std::string Wide = std::string("(\0K\0i\0v\0o\0)\0 \0%\0s\0", 18);
  const std::size_t At = Bytes.find(Wide);
  if (At == std::string::npos) return {};
  Bytes[At + 16] = 'd';
  const std::string File = "./dclKivoCore230." + ALanguage;
  std::ofstream(File, std::ios::binary) << Bytes;
  return File;
}

}  // namespace

TEST(KivoIdeOutput, AVerbTheComponentLacksNamesItsVerbs) {
  const TKivoIde Ide;
  for (const char* Index : {"5", "1", "-1"}) {
    const TRun Run = Ide.Run({"verb", "KvTCPServer1", Index});
    EXPECT_EQ(Run.Status, 2) << Index;
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, "kivo-ide: KvTCPServer1 has no verb " + std::string(Index) +
                           "; its verbs are 0: About &Orvalis (Kivo) 10.6.2.0...\n");
  }
}

TEST(KivoIdeOutput, ALineWhoseTextFailsIsNotWrittenInPart) {
  const std::string Module = VerbFormatBroken("BADVERB");
  ASSERT_FALSE(Module.empty());
  const TRun Run = TKivoIde().Run({"--lang", "BADVERB", "verbs", "KvTCPServer1"});
  std::remove(Module.c_str());
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Out, "");
  EXPECT_EQ(Run.Err,
            "kivo-ide: Format 'Info \xC3\xBC"
            "ber &Orvalis (Kivo) %d...' invalid or incompatible "
            "with argument\n");
}

TEST(KivoIdeOutput, OutputThatCannotBeWrittenIsAnError) {
  const TKivoIde Ide;
  for (const std::vector<std::string>& Args :
       {std::vector<std::string>{"verbs", "KvTCPServer1"}, {"info"}, {"--help"}, {}}) {
    const TRun Run = Ide.RunWithOutput(Args, "/dev/full");
    EXPECT_EQ(Run.Status, 2) << (Args.empty() ? "the tour" : Args[0]);
    EXPECT_EQ(Run.Err, "kivo-ide: cannot write to standard output: No space left on device\n");
  }
}
