// tests/about/AboutCommandsTest.cpp: end to end through the kivo-ide program: the About box's
// entry, the About verb and its dialog worked by a script, in English and German, with and
// without the IDE's About-box service, and the link handed to the desktop's opener.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::ReadFile;
using KivoIdeTests::TRun;
namespace fs = std::filesystem;

// Runs the kivo-ide program as a separate command and judges it by exit status, output and error
// text. A test passes command words, and where a dialog opens it also passes a script, whose lines
// stand for what a person would do. GoogleTest builds a new fixture for each test, so one test's
// Ide object is not shared with the next. A script has to end the dialog itself, since input that
// runs out is an error.
class AboutCommands : public ::testing::Test {
 protected:
  KivoIdeTests::TKivoIde Ide;
};

TEST_F(AboutCommands, TheAboutBoxListsTheLibraryWhileTheIDEOffersTheService) {
  const TRun Run = Ide.Run({"about-box"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  // A reverse search limited to position 0 can match only at the start, so this is a starts-with
  // check.
  EXPECT_EQ(Run.Out.rfind("Orvalis (Kivo) 10.6.2.0\n  Orvalis is an open source library", 0), 0u)
      << Run.Out;
  EXPECT_NE(Run.Out.find("\n\n  For the latest updates and information please visit:\n"
                         "  https://"),
            std::string::npos)
      << Run.Out;
  // Lacking the service is a normal answer, not a failure: the status stays 0 and a single line
  // says so.
  const TRun Without = Ide.Run({"--no-about-service", "about-box"});
  EXPECT_EQ(Without.Status, 0) << Without.Err;
  EXPECT_EQ(Without.Out, "(this IDE has no About box)\n");
}

TEST_F(AboutCommands, TheVerbOpensTheDialogWhichTheScriptWorks) {
  const TRun Verbs = Ide.Run({"verbs", "KvTCPServer1"});
  EXPECT_EQ(Verbs.Status, 0) << Verbs.Err;
  EXPECT_EQ(Verbs.Out, "0: About &Orvalis (Kivo) 10.6.2.0...\n");
  // Both keys must end the dialog with status 0; the dump comes first because the form has to be
  // open to be written out.
  for (const char* Key : {"key Enter\n", "key Escape\n"}) {
    const TRun Run = Ide.Run({"verb", "KvTCPServer1", "0"}, std::string("dump\n") + Key);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(
        Run.Out.rfind("{\"class\":\"TfrmAbout\",\"name\":\"formAbout\",\"caption\":\"About\"", 0),
        0u)
        << Run.Out;
    EXPECT_NE(Run.Out.find("\"caption\":\"Version 10.6.2.0\""), std::string::npos);
    EXPECT_NE(Run.Out.find("\"caption\":\"Kivo.Sockets (VCL)\""), std::string::npos);
  }
  // The editor has one verb; another index opens nothing and is refused.
  const TRun Other = Ide.Run({"verb", "KvTCPServer1", "1"});
  EXPECT_EQ(Other.Status, 2) << Other.Err;
  EXPECT_EQ(Other.Out, "");
}

TEST_F(AboutCommands, ErrorsEndWithOneClearLine) {
  // No key follows the dump, so the script ends while the dialog still waits. The error must name
  // the form that was waiting.
  const TRun RunsOut = Ide.Run({"verb", "KvTCPServer1", "0"}, "dump\n");
  EXPECT_EQ(RunsOut.Status, 2);
  EXPECT_NE(RunsOut.Err.find("TfrmAbout"), std::string::npos) << RunsOut.Err;
  // A word that is not a number is refused with status 1, whereas the well-formed index 1 in the
  // test above gives 2.
  const TRun BadIndex = Ide.Run({"verb", "KvTCPServer1", "first"});
  EXPECT_EQ(BadIndex.Status, 1);
  EXPECT_NE(BadIndex.Err.find("'first'"), std::string::npos) << BadIndex.Err;
  const TRun NoScript =
      Ide.Run({"--script", (Ide.Dir() / "missing").string(), "verb", "KvTCPServer1", "0"});
  EXPECT_EQ(NoScript.Status, 2);
  EXPECT_NE(NoScript.Err.find("missing"), std::string::npos) << NoScript.Err;
  const TRun NoComponent = Ide.Run({"verbs", "KvNothing1"});
  EXPECT_EQ(NoComponent.Status, 2);
}

TEST_F(AboutCommands, WithTheGermanModuleTheVerbDialogAndEntryAreGerman) {
  const TRun Verbs = Ide.Run({"--lang", "DE", "verbs", "KvTCPServer1"});
  EXPECT_EQ(Verbs.Out, "0: Info über &Orvalis (Kivo) 10.6.2.0...\n") << Verbs.Err;
  const TRun Dialog = Ide.Run({"--lang", "DE", "verb", "KvTCPServer1", "0"}, "dump\nkey Enter\n");
  EXPECT_EQ(
      Dialog.Out.rfind("{\"class\":\"TfrmAbout\",\"name\":\"formAbout\",\"caption\":\"Info\"", 0),
      0u)
      << Dialog.Out << Dialog.Err;
  const TRun Box = Ide.Run({"--lang", "DE", "about-box"});
  EXPECT_NE(Box.Out.find("  Orvalis ist eine quelloffene Bibliothek"), std::string::npos)
      << Box.Out;
}

TEST_F(AboutCommands, ClickingTheLinkHandsTheAddressToTheDesktopsOpener) {
  const fs::path Record = Ide.Dir() / "opened";
  const fs::path Opener =
      Ide.Write("opener", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + Record.string() + "'\n");
  fs::permissions(Opener, fs::perms::owner_all);
  const TRun Run = Ide.Run({"verb", "KvTCPServer1", "0"}, "click lblURL\nclick lblURL\nkey Enter\n",
                           {"BROWSER=" + Opener.string()});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  // The openers run on their own; wait for both to have written (ten seconds at most).
  std::string Opened;
  for (int I = 0; I < 1000; ++I) {
    Opened = ReadFile(Record);
    // One line is 26 bytes, so the wait ends at 52. The exact comparison after the loop still
    // catches a wrong or surplus line.
    if (Opened.size() >= 2 * std::string("https://kivo.example.org/\n").size()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Opened, "https://kivo.example.org/\nhttps://kivo.example.org/\n");
}

}  // namespace
