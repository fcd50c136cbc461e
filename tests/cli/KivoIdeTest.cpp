// End-to-end: the kivo-ide program as a person runs it: package information from the file, the
// tour, the demo form's components, and the bindings property in the inspector.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TRun;

// Runs the program once with a harness object of its own; tests that write a file for the program
// or run many cases may keep one object instead.
TRun KivoIde(std::vector<std::string> AArgs) {
  return KivoIdeTests::TKivoIde().Run(std::move(AArgs));
}

// Counts newline characters, so a last line without its newline is not counted: "a\nb" gives 1.
int CountLines(const std::string& AText) {
  return static_cast<int>(std::count(AText.begin(), AText.end(), '\n'));
}

}  // namespace

TEST(KivoIde, InfoReadsThePackageFromItsFile) {
  const TRun Run = KivoIde({"info"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out,
            "Description: Kivo 10 Core Design Time\n"
            "Kind: package module, design-only\n"
            "Requires: KivoCore230.bpl, KivoSystem230.bpl, designide230.bpl\n"
            "Contains: dclKivoCore, KvRegisterCore, KvAntiFreeze, SysInit, "
            "KvDsnCoreResourceStrings, KvDsnPropEdBindingVCL, KvCoreDsnRegister, KvAboutVCL\n"
            "Version: 1.0.0.0\n");
  EXPECT_EQ(Run.Err, "");
}

// The HTTP stack, with its TLS and compression libraries, is mapped by the browser designer
// alone; the dynamic loader's own trace tells which files a run opened.
TEST(KivoIde, OnlyServeMapsTheHttpStack) {
  for (const std::vector<std::string>& Args :
       {std::vector<std::string>{"info"}, {"palette"}, {"get", "KvTCPServer1.DefaultPort"}}) {
    // LD_DEBUG=files makes the dynamic loader write its trace to standard error, which is why Err
    // is searched here and not expected to be empty.
    const TRun Run = KivoIdeTests::TKivoIde().Run(Args, "", {"LD_DEBUG=files"});
    EXPECT_EQ(Run.Status, 0) << Args[0] << ": " << Run.Err;
    // A file that must be in the trace proves there is one. Without this check the searches below
    // would also pass on an empty trace.
    EXPECT_NE(Run.Err.find("rtl230.bpl"), std::string::npos) << Args[0] << ": no loader trace";
    for (const char* Library : {"libcpp-httplib", "libssl", "libcrypto", "libz.so"})
      EXPECT_EQ(Run.Err.find(Library), std::string::npos) << Args[0] << " mapped " << Library;
  }
}

TEST(KivoIde, TheTourLoadsRegistersAndUnloads) {
  // No command at all runs the tour.
  const TRun Run = KivoIde({});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  // Each text is looked for on its own, so the order in which they are printed is not checked.
  for (const char* Expected : {"Description: Kivo 10 Core Design Time", "Registered KvRegisterCore",
                               "Registered KvCoreDsnRegister", "KvTCPServer1: TKvTCPServer",
                               "  Bindings = 0.0.0.0:80,[::]:80 [...]\n", "Unloaded"})
    EXPECT_NE(Run.Out.find(Expected), std::string::npos) << Expected << " in\n" << Run.Out;
}

TEST(KivoIde, TheDemoFormHoldsTheLibrarysComponents) {
  const TRun Run = KivoIde({"components"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  for (const char* Expected : {"KvTCPServer1: TKvTCPServer\n", "KvUDPServer1: TKvUDPServer\n",
                               "KvTCPClient1: TKvTCPClient\n"})
    EXPECT_NE(Run.Out.find(Expected), std::string::npos) << Expected << " in\n" << Run.Out;
}

TEST(KivoIde, BindingsAreOneLineOfTextInTheInspector) {
  struct Case {
    std::vector<std::string> Args;
    std::string Out;
  };
  const Case Cases[] = {
      {{"get", "KvTCPServer1.Bindings"}, "0.0.0.0:80,[::]:80\n"},
      {{"set", "KvTCPServer1.Bindings", "0.0.0.0:21,localhost:80,[::1]:65536"}, "0.0.0.0:21\n"},
      {{"set", "KvTCPServer1.Bindings", " 127.0.0.1:$50 , \"[::1]:0\" "}, "127.0.0.1:80,[::1]:0\n"},
      {{"set", "KvTCPServer1.Bindings", ""}, "\n"},
      {{"get", "KvTCPServer1.OnExecute"}, "KvTCPServer1Execute\n"},
      {{"get", "KvTCPClient1.OnConnected"}, "KvTCPClient1Connected\n"},
  };
  for (const Case& C : Cases) {
    const TRun Run = KivoIde(C.Args);
    EXPECT_EQ(Run.Status, 0) << C.Args[1] << ": " << Run.Err;
    EXPECT_EQ(Run.Out, C.Out) << C.Args[1];
  }
}

TEST(KivoIde, EverySocketBindingsPropertyGetsTheDialogMarker) {
  const TRun Server = KivoIde({"inspect", "KvTCPServer1"});
  EXPECT_EQ(Server.Status, 0) << Server.Err;
  // The newlines on both sides make this match a whole row, so extra text before the name or after
  // the marker would fail.
  EXPECT_NE(Server.Out.find("\nBindings = 0.0.0.0:80,[::]:80 [...]\n"), std::string::npos)
      << Server.Out;
  EXPECT_NE(Server.Out.find("\nDefaultPort = 80\n"), std::string::npos) << Server.Out;
  EXPECT_NE(Server.Out.find("\nOnExecute = KvTCPServer1Execute\n"), std::string::npos);
  // Only the bindings carry the marker on a server.
  EXPECT_EQ(Server.Out.find(" [...]"), Server.Out.rfind(" [...]"));

  const TRun Udp = KivoIde({"inspect", "KvUDPServer1"});
  EXPECT_EQ(Udp.Status, 0) << Udp.Err;
  // The list is empty, so the space after the equals sign and the one before the marker stand side
  // by side.
  EXPECT_NE(Udp.Out.find("\nBindings =  [...]\n"), std::string::npos) << Udp.Out;
}

TEST(KivoIde, BadInputAndWrongUsageAreOneClearLine) {
  struct Case {
    std::vector<std::string> Args;
    // 1 stands for wrong usage, 2 for a well-formed command that could not be carried out.
    int Status;
    // Only the start is given, as some messages go on with details that this table leaves open.
    std::string ErrStart;
  };
  const Case Cases[] = {
      {{"get", "KvTCPServer9.Bindings"}, 2, "kivo-ide: Unknown component 'KvTCPServer9' on "},
      {{"get", "KvTCPServer1.Bindingz"},
       2,
       "kivo-ide: Unknown property 'Bindingz' of KvTCPServer1 (TKvTCPServer)"},
      {{"set", "KvTCPServer1.DefaultPort", "abc"},
       2,
       "kivo-ide: KvTCPServer1.DefaultPort takes a whole number from 0 to 65535\n"},
      {{"--package", "missing.bpl", "info"}, 2, "kivo-ide: missing.bpl"},
      {{"--package", "rtl230.bpl", "components"}, 2, "kivo-ide: Cannot load package rtl230.bpl"},
      {{"inspect"}, 1, "kivo-ide: inspect takes COMPONENT\nusage: kivo-ide "},
      {{"get", "KvTCPServer1"}, 1, "kivo-ide: expected COMPONENT.PROPERTY"},
      {{"frobnicate"}, 1, "kivo-ide: unknown command 'frobnicate'\nusage: "},
      {{"--colour", "info"}, 1, "kivo-ide: unknown option '--colour'\nusage: "},
      {{"info", "--package"}, 1, "kivo-ide: option --package needs a value\nusage: "},
      {{"--port", "8080", "info"}, 1, "kivo-ide: option --port belongs to serve\nusage: "},
  };
  for (const Case& C : Cases) {
    const TRun Run = KivoIde(C.Args);
    EXPECT_EQ(Run.Status, C.Status) << C.Args[0] << "\n" << Run.Err;
    EXPECT_EQ(Run.Err.rfind(C.ErrStart, 0), 0u) << C.Args[0] << ": " << Run.Err;
    // Wrong usage prints its reason and the two usage lines, three in all; other errors are a
    // single line.
    EXPECT_EQ(CountLines(Run.Err), C.Status == 1 ? 3 : 1) << Run.Err;  // wrong usage: the usage
  }
}

TEST(KivoIde, TheFormIsNamedByItsFilesClassAndNoneClearsAReference) {
  // One object serves both runs, because the form written through it must still be there for the
  // second.
  const KivoIdeTests::TKivoIde Ide;
  const std::string Form = Ide.Write("f.dfm",
                                     "object F: TForm1\n"
                                     "  object KvTCPServer1: TKvTCPServer\n"
                                     "  end\n"
                                     "end\n");
  // F and TForm1 come from the first line of the written file, so the message shows that the
  // form's name and class were read from there.
  const TRun Unknown = Ide.Run({"--form", Form, "get", "F.Nope"});
  EXPECT_EQ(Unknown.Status, 2);
  EXPECT_EQ(Unknown.Err, "kivo-ide: Unknown property 'Nope' of F (TForm1)\n");

  // The text (none) clears the reference, and the value read back is empty, hence the lone
  // newline.
  const TRun None = Ide.Run({"--form", Form, "set", "KvTCPServer1.IOHandler", "(none)"});
  EXPECT_EQ(None.Status, 0) << None.Err;
  EXPECT_EQ(None.Out, "\n");
}

TEST(KivoIde, TheUsageAndTheHelpFitIn100Columns) {
  const std::string Usage =
      "usage: kivo-ide [--package FILE] [--lang LANG] [--form FILE] [--script FILE]\n"
      "                [--port N] [--no-about-service] [--json] [COMMAND [ARGUMENTS]]\n";
  const TRun Help = KivoIde({"--help"});
  EXPECT_EQ(Help.Out.rfind(Usage, 0), 0u) << Help.Out;
  EXPECT_NE(KivoIde({"serve", "--help"}).Out.find("\n  --port N  "), std::string::npos);
  const TRun Wrong = KivoIde({"--colour"});
  EXPECT_EQ(Wrong.Status, 1);
  EXPECT_EQ(Wrong.Err, "kivo-ide: unknown option '--colour'\n" + Usage);
  for (const std::vector<std::string>& Args :
       {std::vector<std::string>{"--help"}, {"serve", "--help"}, {"set", "--help"}, {"--colour"}}) {
    const TRun Run = KivoIde(Args);
    std::istringstream Lines(Run.Out + Run.Err);
    for (std::string Line; std::getline(Lines, Line);)
      EXPECT_LE(Line.size(), 100u) << Args[0] << ": " << Line;
  }
}

TEST(KivoIde, ARefusedTranslationIsReportedAndThePackageKeepsItsTexts) {
  {
    // The name is the package's own with the language as its extension, which is how a translated
    // module is found. The enclosing block closes the stream, so the bytes are on disk before the
    // program starts.
    std::ofstream Damaged("dclKivoCore230.XX", std::ios::binary);
    Damaged << "not a resource module";
  }
  const TRun Run = KivoIde({"--lang", "XX", "get", "KvTCPServer1.Bindings"});
  // Removed before the checks, so that no later run finds the damaged module.
  std::remove("dclKivoCore230.XX");
  // A translation that cannot be used costs one line on standard error but does not fail the
  // command.
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "0.0.0.0:80,[::]:80\n");
  EXPECT_NE(Run.Err.find("dclKivoCore230.XX"), std::string::npos) << Run.Err;
  EXPECT_EQ(CountLines(Run.Err), 1) << Run.Err;
}

TEST(KivoIde, ALanguageWithoutATranslatedModuleIsNamedAndThePackageKeepsItsTexts) {
  const TRun Run = KivoIde({"--lang", "FR", "verbs", "KvTCPServer1"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "0: About &Orvalis (Kivo) 10.6.2.0...\n");
  // The notice appears because the language was asked for with --lang; one taken from the locale
  // is passed over in silence, as the next test checks.
  EXPECT_EQ(Run.Err,
            "kivo-ide: no translated module for --lang FR beside the package; using the "
            "package's own texts\n");
  // With a module present for the language there is nothing to report.
  EXPECT_EQ(KivoIde({"--lang", "DE", "verbs", "KvTCPServer1"}).Err, "");
}

TEST(KivoIde, TheLanguageIgnoresLetterCaseAndComesFromTheLocaleWithoutLang) {
  // The literal is split because a hexadecimal escape takes in every hex digit that follows: the b
  // and e of "ber" would otherwise become part of \xBC.
  const std::string German =
      "0: Info \xC3\xBC"
      "ber &Orvalis (Kivo) 10.6.2.0...\n";
  const std::string English = "0: About &Orvalis (Kivo) 10.6.2.0...\n";
  struct Case {
    std::vector<std::string> Options;
    std::vector<std::string> Environment;
    std::string Out;
  };
  // The cases fix the order of precedence: --lang before the environment, then LC_ALL, LC_MESSAGES
  // and LANG. From a locale only the language part counts, so de_AT@euro gives German. LC_ALL=C
  // selects the package's own English even with a German LANG, and ../de is not accepted as a
  // language, so it does not lead to a module by way of a path.
  const Case Cases[] = {
      {{"--lang", "de"}, {}, German},
      {{"--lang", "De"}, {"LANG=fr_FR.UTF-8"}, German},
      {{}, {"LANG=de_DE.UTF-8"}, German},
      {{}, {"LANG=de"}, German},
      {{}, {"LC_MESSAGES=de_AT@euro", "LANG=fr_FR.UTF-8"}, German},
      {{}, {"LC_ALL=C", "LANG=de_DE.UTF-8"}, English},
      {{}, {"LC_ALL=", "LANG=de_DE.UTF-8"}, German},  // an empty variable is not set
      {{}, {"LANG=fr_FR.UTF-8"}, English},            // no module for it: no word about it
      {{}, {"LANG=../de"}, English},
      {{}, {}, English},
  };
  const KivoIdeTests::TKivoIde Ide;
  for (const Case& C : Cases) {
    std::vector<std::string> Args = C.Options;
    // The options stand before the command, so a case without options starts with "verbs".
    Args.insert(Args.end(), {"verbs", "KvTCPServer1"});
    const TRun Run = Ide.Run(Args, "", C.Environment);
    // Names the case in a failure by its first variable or, if it sets none, by its first
    // argument.
    const std::string What = C.Environment.empty() ? Args[0] : C.Environment[0];
    EXPECT_EQ(Run.Status, 0) << What << ": " << Run.Err;
    EXPECT_EQ(Run.Out, C.Out) << What;
    EXPECT_EQ(Run.Err, "") << What;
  }
}
