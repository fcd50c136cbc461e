// tests/about/ShellExecuteTest.cpp: the shell's open call starts the opener named by BROWSER with
// the text as its one argument, through no shell, and returns before the opener ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ScratchFolder.hpp"
#include "Winapi.ShellAPI.hpp"

namespace {

namespace fs = std::filesystem;
using namespace Winapi::ShellAPI;

// A scratch folder with a recording opener: it waits until the test lets it go, then writes its
// argument count and arguments, one a line.
class ShellExecuteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Opener = Dir / "opener";
    std::ofstream(Opener) << "#!/bin/sh\n"
                          << "while [ ! -e '" << (Dir / "go").string()
                          << "' ]; do sleep 0.02; done\n"
                          << "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
                          << (Dir / "args.tmp").string() << "'\n"
                          << "mv '" << (Dir / "args.tmp").string() << "' '"
                          << (Dir / "args").string() << "'\n";
    fs::permissions(Opener, fs::perms::owner_all);
    const char* Old = std::getenv("BROWSER");
    OldBrowser = Old ? Old : "";
    HadBrowser = Old != nullptr;
    setenv("BROWSER", Opener.c_str(), 1);
  }
  void TearDown() override {
    if (HadBrowser)
      setenv("BROWSER", OldBrowser.c_str(), 1);
    else
      unsetenv("BROWSER");
    std::ofstream(Dir / "go");  // lets a stray opener finish
  }
  // Lets the opener go and reads what it recorded (waits at most ten seconds).
  std::string Recorded() {
    std::ofstream(Dir / "go");
    for (int I = 0; I < 1000 && !fs::exists(Dir / "args"); ++I)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream In(Dir / "args");
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
  }
  TestSupport::TScratchFolder Scratch{"kv-shell"};
  const fs::path Dir = Scratch.Dir();
  fs::path Opener;
  std::string OldBrowser;
  bool HadBrowser = false;
};

TEST_F(ShellExecuteTest, StartsTheOpenerWithTheTextAsOneArgumentAndDoesNotWait) {
  const std::string Text = "https://kivo.example.org/a b;$(touch pwned)'\"|`id`";
  // The opener blocks until "go" exists, so returning at all shows that the call did not wait.
  EXPECT_GT(ShellExecuteW(0, nullptr, Text.c_str(), nullptr, nullptr, SW_HIDE), 32);
  EXPECT_EQ(Recorded(), "1\n" + Text + "\n");
  EXPECT_FALSE(fs::exists(Dir / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ShellExecuteTest, TheOpenerRunsInTheGivenDirectory) {
  // Written whole, then moved into place, so that it is never read half written.
  std::ofstream(Opener) << "#!/bin/sh\npwd > '" << (Dir / "args.tmp").string() << "'\nmv '"
                        << (Dir / "args.tmp").string() << "' '" << (Dir / "args").string() << "'\n";
  fs::create_directories(Dir / "work");
  EXPECT_GT(ShellExecuteW(0, "open", "x", "", (Dir / "work").c_str(), SW_SHOWNORMAL), 32);
  EXPECT_EQ(Recorded(), fs::canonical(Dir / "work").string() + "\n");
}

// The caller's sockets and files stay the caller's: the opener gets none of its descriptors
// beyond standard input, output and error, whether or not they were made close-on-exec.
TEST_F(ShellExecuteTest, TheOpenerGetsNoDescriptorOfTheCallers) {
  const int Socket = socket(AF_INET, SOCK_STREAM, 0);
  const int File = open(Opener.c_str(), O_RDONLY);
  ASSERT_EQ(dup2(Socket, 61), 61);
  const std::string Tmp = (Dir / "args.tmp").string();
  std::ofstream(Opener) << "#!/bin/sh\nfor n in 2 " << Socket << " " << File
                        << " 61; do [ -e /proc/$$/fd/$n ] && echo $n; done > '" << Tmp << "'\nmv '"
                        << Tmp << "' '" << (Dir / "args").string() << "'\n";
  EXPECT_GT(ShellExecuteW(0, nullptr, "https://kivo.example.org/", nullptr, nullptr, SW_HIDE), 32);
  EXPECT_EQ(Recorded(), "2\n");
  close(61);
  close(Socket);
  close(File);
}

// A caller that blocks its stop signals (as the designer server does) or ignores some still starts
// an opener that a plain kill stops: the opener blocks no signal and ignores none of the caller's.
TEST_F(ShellExecuteTest, TheOpenerHasTheDefaultSignalHandling) {
  sigset_t Stops, Before;
  sigemptyset(&Stops);
  for (const int Signal : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&Stops, Signal);
  pthread_sigmask(SIG_BLOCK, &Stops, &Before);
  struct sigaction Ignore {}, OldPipe{};
  Ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &Ignore, &OldPipe);
  const std::string Tmp = (Dir / "args.tmp").string();
  // Not a shell script: the shell clears its signal mask as it starts, and would hide the fault.
  std::ofstream(Opener) << "#!/usr/bin/perl\nopen(my $In, '<', '/proc/self/status');\n"
                        << "open(my $Out, '>', '" << Tmp << "');\n"
                        << "print $Out grep { /^Sig(Blk|Ign):/ } <$In>;\nclose($Out);\n"
                        << "rename('" << Tmp << "', '" << (Dir / "args").string() << "');\n";
  const System::NativeInt Result =
      ShellExecuteW(0, nullptr, "https://kivo.example.org/", nullptr, nullptr, SW_HIDE);
  sigaction(SIGPIPE, &OldPipe, nullptr);
  pthread_sigmask(SIG_SETMASK, &Before, nullptr);
  EXPECT_GT(Result, 32);
  std::istringstream Lines(Recorded());
  std::string Label;
  unsigned long long Blocked = ~0ULL, Ignored = ~0ULL;
  Lines >> Label >> std::hex >> Blocked >> Label >> Ignored;
  EXPECT_EQ(Blocked, 0U);
  EXPECT_EQ(Ignored & (1ULL << (SIGPIPE - 1)), 0U);  // perl itself ignores SIGFPE
}

TEST_F(ShellExecuteTest, RefusalsAndFailuresAnswerAnErrorValue) {
  std::ofstream(Dir / "plain") << "#!/bin/sh\n";  // not executable
  std::ofstream(Dir / "garbage") << std::string("\x01\x02\x03\x04", 4);
  fs::permissions(Dir / "garbage", fs::perms::owner_all);
  struct Case {
    const char* Browser;  // null: the recording opener
    const char* Operation;
    const char* File;
    const char* Parameters;
    System::NativeInt Expected;
  };
  const std::string Plain = (Dir / "plain").string(), Garbage = (Dir / "garbage").string();
  const Case Cases[] = {
      {nullptr, nullptr, "", nullptr, SE_ERR_FNF},
      {nullptr, nullptr, nullptr, nullptr, SE_ERR_FNF},
      {nullptr, nullptr, "--help", nullptr, SE_ERR_FNF},
      {nullptr, "print", "https://kivo.example.org/", nullptr, SE_ERR_NOASSOC},
      {nullptr, nullptr, "https://kivo.example.org/", "-x", SE_ERR_NOASSOC},
      {"/nonexistent/opener", nullptr, "https://kivo.example.org/", nullptr, SE_ERR_NOASSOC},
      {"kv-no-such-opener", nullptr, "https://kivo.example.org/", nullptr, SE_ERR_NOASSOC},
      {Plain.c_str(), nullptr, "https://kivo.example.org/", nullptr, SE_ERR_NOASSOC},
      {Garbage.c_str(), nullptr, "https://kivo.example.org/", nullptr, SE_ERR_FNF},
  };
  for (const Case& C : Cases) {
    if (C.Browser) setenv("BROWSER", C.Browser, 1);
    EXPECT_EQ(ShellExecuteW(0, C.Operation, C.File, C.Parameters, nullptr, SW_HIDE), C.Expected)
        << (C.Browser ? C.Browser : "recorder") << " " << (C.File ? C.File : "(null)");
    setenv("BROWSER", Opener.c_str(), 1);
  }
  std::ofstream(Dir / "go");
  EXPECT_FALSE(fs::exists(Dir / "args"));  // nothing was started for a refused call
}

System::NativeInt RecordingHook(HWND, const char*, const char* AFile, const char*, const char*,
                                int AShowCmd) {
  return AFile[0] == 'x' && AShowCmd == SW_HIDE ? 77 : 5;
}

TEST_F(ShellExecuteTest, AHookTakesThePlaceOfTheOpener) {
  const TShellExecuteHook Old = SetShellExecuteHook(&RecordingHook);
  EXPECT_EQ(Old, nullptr);
  EXPECT_EQ(ShellExecuteW(0, nullptr, "xyz", nullptr, nullptr, SW_HIDE), 77);
  EXPECT_EQ(SetShellExecuteHook(nullptr), &RecordingHook);
  std::ofstream(Dir / "go");
  EXPECT_FALSE(fs::exists(Dir / "args"));
}

}  // namespace
