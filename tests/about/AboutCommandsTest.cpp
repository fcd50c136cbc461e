// tests/about/AboutCommandsTest.cpp: end to end through the kivo-ide program: the About box's
// entry, the About verb and its dialog worked by a script, in English and German, with and
// without the IDE's About-box service, and the link handed to the desktop's opener.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct TRun {
  std::string Out;
  std::string Err;
  int Status = -1;
};

std::string ReadFile(const fs::path& APath) {
  std::ifstream In(APath, std::ios::binary);
  std::stringstream S;
  S << In.rdbuf();
  return S.str();
}

// A scratch folder for scripts, output and the recording opener.
class AboutCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() /
          ("kv-about-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override { fs::remove_all(Dir); }

  // Runs ./kivo-ide (the tests run in the build's bin folder) with the arguments, no shell
  // between, standard input empty; AScript, when given, is passed with --script.
  TRun KivoIde(std::vector<std::string> AArgs, const std::string& AScript = "",
               const std::vector<std::string>& AEnvironment = {}) {
    if (!AScript.empty()) {
      std::ofstream(Dir / "script") << AScript;
      AArgs.insert(AArgs.begin(), {"--script", (Dir / "script").string()});
    }
    AArgs.insert(AArgs.begin(), "./kivo-ide");
    std::vector<char*> Argv;
    for (std::string& A : AArgs) Argv.push_back(A.data());
    Argv.push_back(nullptr);
    std::vector<std::string> Env(AEnvironment);
    for (char** E = environ; *E; ++E)
      if (std::string(*E).rfind("BROWSER=", 0) != 0) Env.push_back(*E);
    std::vector<char*> Envp;
    for (std::string& E : Env) Envp.push_back(E.data());
    Envp.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 1, (Dir / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&Actions, 2, (Dir / "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t Pid = 0;
    TRun Run;
    if (posix_spawn(&Pid, "./kivo-ide", &Actions, nullptr, Argv.data(), Envp.data()) == 0) {
      int Status = 0;
      waitpid(Pid, &Status, 0);
      Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    }
    posix_spawn_file_actions_destroy(&Actions);
    Run.Out = ReadFile(Dir / "out");
    Run.Err = ReadFile(Dir / "err");
    return Run;
  }
  fs::path Dir;
};

TEST_F(AboutCommands, TheAboutBoxListsTheLibraryWhileTheIDEOffersTheService) {
  const TRun Run = KivoIde({"about-box"});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out.rfind("Orvalis (Kivo) 10.6.2.0\n  Orvalis is an open source library", 0), 0u)
      << Run.Out;
  EXPECT_NE(Run.Out.find("\n\n  For the latest updates and information please visit:\n"
                         "  https://"),
            std::string::npos)
      << Run.Out;
  const TRun Without = KivoIde({"--no-about-service", "about-box"});
  EXPECT_EQ(Without.Status, 0) << Without.Err;
  EXPECT_EQ(Without.Out, "(this IDE has no About box)\n");
}

TEST_F(AboutCommands, TheVerbOpensTheDialogWhichTheScriptWorks) {
  const TRun Verbs = KivoIde({"verbs", "KvTCPServer1"});
  EXPECT_EQ(Verbs.Status, 0) << Verbs.Err;
  EXPECT_EQ(Verbs.Out, "0: About &Orvalis (Kivo) 10.6.2.0...\n");
  for (const char* Key : {"key Enter\n", "key Escape\n"}) {
    const TRun Run = KivoIde({"verb", "KvTCPServer1", "0"}, std::string("dump\n") + Key);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(
        Run.Out.rfind("{\"class\":\"TfrmAbout\",\"name\":\"formAbout\",\"caption\":\"About\"", 0),
        0u)
        << Run.Out;
    EXPECT_NE(Run.Out.find("\"caption\":\"Version 10.6.2.0\""), std::string::npos);
    EXPECT_NE(Run.Out.find("\"caption\":\"Kivo.Sockets (VCL)\""), std::string::npos);
  }
  const TRun Other = KivoIde({"verb", "KvTCPServer1", "1"});
  EXPECT_EQ(Other.Status, 0) << Other.Err;
  EXPECT_EQ(Other.Out, "");
}

TEST_F(AboutCommands, ErrorsEndWithOneClearLine) {
  const TRun RunsOut = KivoIde({"verb", "KvTCPServer1", "0"}, "dump\n");
  EXPECT_EQ(RunsOut.Status, 2);
  EXPECT_NE(RunsOut.Err.find("TfrmAbout"), std::string::npos) << RunsOut.Err;
  const TRun BadIndex = KivoIde({"verb", "KvTCPServer1", "first"});
  EXPECT_EQ(BadIndex.Status, 1);
  EXPECT_NE(BadIndex.Err.find("'first'"), std::string::npos) << BadIndex.Err;
  const TRun NoScript =
      KivoIde({"--script", (Dir / "missing").string(), "verb", "KvTCPServer1", "0"});
  EXPECT_EQ(NoScript.Status, 2);
  EXPECT_NE(NoScript.Err.find("missing"), std::string::npos) << NoScript.Err;
  const TRun NoComponent = KivoIde({"verbs", "KvNothing1"});
  EXPECT_EQ(NoComponent.Status, 2);
}

TEST_F(AboutCommands, WithTheGermanModuleTheVerbDialogAndEntryAreGerman) {
  const TRun Verbs = KivoIde({"--lang", "DE", "verbs", "KvTCPServer1"});
  EXPECT_EQ(Verbs.Out, "0: Info über &Orvalis (Kivo) 10.6.2.0...\n") << Verbs.Err;
  const TRun Dialog = KivoIde({"--lang", "DE", "verb", "KvTCPServer1", "0"}, "dump\nkey Enter\n");
  EXPECT_EQ(
      Dialog.Out.rfind("{\"class\":\"TfrmAbout\",\"name\":\"formAbout\",\"caption\":\"Info\"", 0),
      0u)
      << Dialog.Out << Dialog.Err;
  const TRun Box = KivoIde({"--lang", "DE", "about-box"});
  EXPECT_NE(Box.Out.find("  Orvalis ist eine quelloffene Bibliothek"), std::string::npos)
      << Box.Out;
}

TEST_F(AboutCommands, ClickingTheLinkHandsTheAddressToTheDesktopsOpener) {
  const fs::path Opener = Dir / "opener", Record = Dir / "opened";
  std::ofstream(Opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << Record.string() << "'\n";
  fs::permissions(Opener, fs::perms::owner_all);
  const TRun Run = KivoIde({"verb", "KvTCPServer1", "0"}, "click lblURL\nclick lblURL\nkey Enter\n",
                           {"BROWSER=" + Opener.string()});
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  // The openers run on their own; wait for both to have written (ten seconds at most).
  std::string Opened;
  for (int I = 0; I < 1000; ++I) {
    Opened = ReadFile(Record);
    if (Opened.size() >= 2 * std::string("https://kivo.example.org/\n").size()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Opened, "https://kivo.example.org/\nhttps://kivo.example.org/\n");
}

}  // namespace
