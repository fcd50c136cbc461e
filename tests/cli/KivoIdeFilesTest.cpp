// End-to-end: the files kivo-ide is pointed at that are not what they should be (a folder, a
// FIFO, a device, a form file past its size limit) are refused by name, at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "KivoIdeRun.hpp"
#include "System.QuotedText.hpp"

namespace {

using KivoIdeTests::TKivoIde;
using KivoIdeTests::TRun;

// Runs kivo-ide and waits for it, but kills a run that is still going after a while, so that a
// run that blocks fails the test instead of hanging the suite.
TRun RunOrKill(const TKivoIde& AIde, std::vector<std::string> AArgs) {
  const pid_t Pid = AIde.Start(std::move(AArgs));
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Pid > 0 && waitpid(Pid, nullptr, WNOHANG | WNOWAIT) == 0 &&
         std::chrono::steady_clock::now() < Deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (Pid > 0 && waitpid(Pid, nullptr, WNOHANG | WNOWAIT) == 0) kill(Pid, SIGKILL);
  return AIde.Wait(Pid);
}

}  // namespace

TEST(KivoIdeFiles, AFormThatIsNotARegularFileIsRefusedByName) {
  const TKivoIde Ide;
  const std::string Fifo = (Ide.Dir() / "fifo.dfm").string();
  ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
  const std::string Folder = Ide.Dir().string();
  struct Case {
    std::string Path;
    std::string Kind;
  };
  for (const Case& C :
       {Case{"/dev/zero", "a character device"}, Case{Fifo, "a FIFO"}, Case{Folder, "a folder"}}) {
    const TRun Run = RunOrKill(Ide, {"--form", C.Path, "components"});
    EXPECT_EQ(Run.Status, 2) << C.Path;
    EXPECT_EQ(Run.Err,
              "kivo-ide: cannot read " + System::QuotedText::Quote(C.Path) + ": " + C.Kind + ", not a regular file\n");
  }
}

TEST(KivoIdeFiles, AFormFilePastTheLimitIsRefusedBeforeItIsRead) {
  const TKivoIde Ide;
  const std::filesystem::path Form = Ide.Write("huge.dfm", "object DataModule1: TDataModule\n");
  std::filesystem::resize_file(Form, (1ULL << 30) + 1);  // sparse: no gigabyte is written
  const TRun Run = RunOrKill(Ide, {"--form", Form.string(), "components"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "kivo-ide: cannot read " + System::QuotedText::Quote(Form.string()) + ": larger than 1 GiB\n");
}

TEST(KivoIdeFiles, FileNamesInErrorsAreQuotedShortAndVisible) {
  const KivoIdeTests::TKivoIde Ide;
  const std::string Long(250, 'f');
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } Cases[] = {
      {{"--form", "a\x1B[2Jb.dfm", "components"},
       "kivo-ide: cannot open 'a\\x1B[2Jb.dfm': No such file or directory\n"},
      {{"--form", Long, "components"},
       "kivo-ide: cannot open '" + Long.substr(0, 100) + "...': No such file or directory\n"},
      {{"--script", "s\x1B", "edit", "KvTCPServer1.Bindings"},
       "kivo-ide: cannot read the script file 's\\x1B'\n"},
  };
  for (const auto& C : Cases) {
    const TRun Run = Ide.Run(C.Args);
    EXPECT_EQ(Run.Status, 2) << C.Err;
    EXPECT_EQ(Run.Err, C.Err);
  }
}

TEST(KivoIdeFiles, AScriptThatIsAFolderIsNamed) {
  const TKivoIde Ide;
  const TRun Run =
      RunOrKill(Ide, {"--script", Ide.Dir().string(), "edit", "KvTCPServer1.Bindings"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "kivo-ide: the script file " + System::QuotedText::Quote(Ide.Dir().string()) + " is a folder\n");
}
