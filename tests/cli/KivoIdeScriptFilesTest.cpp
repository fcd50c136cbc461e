// End-to-end: what a dialog's input script and a form file on disk may hold against a command
// that works a dialog, each told in one clear line and nothing typed lost: a closed standard
// input, a script that starts with a byte-order mark, a verb index past the integer range, a
// form file that another program changed while the dialog was open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "KivoIdeRun.hpp"
#include "System.QuotedText.hpp"

namespace {

using KivoIdeTests::TKivoIde;
using KivoIdeTests::TRun;

constexpr const char* ServerForm =
    "object Module1: TDataModule\n  object KvTCPServer1: TKvTCPServer\n  end\nend\n";

// Runs ./kivo-ide with the arguments and its standard input closed; its outputs go to the
// scratch folder's "out" and "err".
TRun RunWithInputClosed(const TKivoIde& AIde, std::vector<std::string> AArgs) {
  AArgs.insert(AArgs.begin(), "./kivo-ide");
  std::vector<char*> Argv;
  for (std::string& A : AArgs) Argv.push_back(A.data());
  Argv.push_back(nullptr);
  const int Out =
      open((AIde.Dir() / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int Err =
      open((AIde.Dir() / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const pid_t Pid = fork();
  if (Pid == 0) {
    if (dup2(Out, 1) < 0 || dup2(Err, 2) < 0) _exit(127);
    close(0);
    execv("./kivo-ide", Argv.data());
    _exit(127);
  }
  close(Out);
  close(Err);
  return AIde.Wait(Pid);
}

}  // namespace

TEST(KivoIdeScriptFiles, AClosedInputAndAnIndexPastTheRangeAreOneClearLine) {
  const TKivoIde Ide;
  const TRun Closed = RunWithInputClosed(Ide, {"edit", "KvTCPServer1.Bindings"});
  EXPECT_EQ(Closed.Status, 2);
  EXPECT_EQ(Closed.Err,
            "kivo-ide: standard input is closed: give the dialog's actions with --script FILE\n");
  const TRun Verb = Ide.Run({"verb", "KvTCPServer1", "12345678901234567890"});
  EXPECT_EQ(Verb.Status, 1);
  EXPECT_EQ(Verb.Err.substr(0, Verb.Err.find('\n') + 1),
            "kivo-ide: verb INDEX '12345678901234567890' is out of range\n");
}

// A byte-order mark that an editor put at the start of a script is taken; bytes that only start
// one are no script line.
TEST(KivoIdeScriptFiles, AScriptThatStartsWithAByteOrderMarkIsTaken) {
  const TKivoIde Ide;
  for (const bool FromFile : {true, false}) {
    const std::string Script = "\xEF\xBB\xBFkey Escape\n";
    const TRun Run = FromFile ? Ide.Run({"edit", "KvTCPServer1.Bindings"}, Script)
                              : Ide.RunWithInput({"edit", "KvTCPServer1.Bindings"}, Script);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(Run.Err, "");
  }
  const TRun Partial = Ide.Run({"edit", "KvTCPServer1.Bindings"}, "\xEF\xBBkey Escape\n");
  EXPECT_EQ(Partial.Status, 2);
  EXPECT_EQ(Partial.Err,
            "kivo-ide: script line 1: the line is not UTF-8: it starts with 0xEF 0xBB, not a "
            "byte-order mark\n");
}

// The dialog's script comes through a FIFO: the form file changes on disk while the dialog is
// open, so the save is refused, and the value the person gave in the dialog is told with it.
TEST(KivoIdeScriptFiles, AnEditRefusedByAChangeOnDiskTellsTheValueGiven) {
  const TKivoIde Ide;
  const std::filesystem::path Form = Ide.Write("Module1.dfm", ServerForm);
  const std::filesystem::path Fifo = Ide.Dir() / "script";
  ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
  const pid_t Pid = Ide.Start(
      {"--form", Form.string(), "--script", Fifo.string(), "edit", "KvTCPServer1.Bindings"});
  {
    // Opening the FIFO waits for the run to open it, which it does once the form is read.
    std::ofstream Script(Fifo);
    const std::string Theirs =
        "object Module1: TDataModule\n  object KvTCPServer1: TKvTCPServer\n    Tag = 1\n  "
        "end\nend\n";
    Ide.Write("Module1.dfm", Theirs);
    Script << "click btnNew\nclick btnOk\n";
  }
  const TRun Run = Ide.Wait(Pid);
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "kivo-ide: " + System::QuotedText::Quote(Form.string()) +
                         ": the file changed since it was read; not saved; the value edited was "
                         "0.0.0.0:0\n");
  EXPECT_NE(KivoIdeTests::ReadFile(Form).find("Tag = 1"), std::string::npos);
}
