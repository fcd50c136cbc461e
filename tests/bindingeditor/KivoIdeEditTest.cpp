// kivo-ide edit end to end: the Binding Editor opened from the inspector on the demo form and
// driven by a script file, the value printed afterwards, and script faults reported with exit
// status 2.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Where kivo-ide reads the script from: the file that --script names, or standard input, as it
// does without --script and with "--script -".
enum class TScriptFrom { File, StandardInput, Dash };

struct TRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

std::string ReadFile(const fs::path& APath) {
  std::ostringstream Text;
  Text << std::ifstream(APath).rdbuf();
  return Text.str();
}

class KivoIdeEdit : public ::testing::Test {
 protected:
  KivoIdeEdit()
      : Dir(fs::temp_directory_path() /
            ("kivo-edit-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(Dir);
  }
  ~KivoIdeEdit() override { fs::remove_all(Dir); }

  // Runs ./kivo-ide edit PROPERTY (the tests run in the build's bin folder) with no shell
  // between; standard input is the script when it is read from there, and empty otherwise.
  TRun Edit(const std::string& AProperty, const std::string& AScript,
            TScriptFrom AFrom = TScriptFrom::File) {
    std::ofstream(Dir / "script") << AScript;
    std::vector<std::string> Args{"./kivo-ide"};
    if (AFrom == TScriptFrom::File)
      Args.insert(Args.end(), {"--script", (Dir / "script").string()});
    if (AFrom == TScriptFrom::Dash) Args.insert(Args.end(), {"--script", "-"});
    Args.insert(Args.end(), {"edit", AProperty});
    std::vector<char*> Argv;
    for (std::string& A : Args) Argv.push_back(A.data());
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    const fs::path Input = AFrom == TScriptFrom::File ? fs::path("/dev/null") : Dir / "script";
    posix_spawn_file_actions_addopen(&Actions, 0, Input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 1, (Dir / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&Actions, 2, (Dir / "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    TRun Run;
    pid_t Pid = 0;
    if (posix_spawn(&Pid, "./kivo-ide", &Actions, nullptr, Argv.data(), environ) == 0) {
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

}  // namespace

TEST_F(KivoIdeEdit, ScriptDrivesTheDialogAndTheValueIsPrintedAfterwards) {
  const TRun Run = Edit("KvTCPServer1.Bindings",
                        "# add a binding on the default port, make it IPv6 and port 8080\n"
                        "click btnNew\npick rdoBindingType 1\nclear edtPort\ntype edtPort 8080\n"
                        "dump\nkey Enter\n");
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  const std::size_t ValueLine = Run.Out.rfind('\n', Run.Out.size() - 2);
  EXPECT_EQ(Run.Out.substr(ValueLine + 1), "0.0.0.0:80,[::]:80,[::]:8080\n");
  EXPECT_EQ(Run.Out.rfind("{\"class\":\"TKvDsnPropEdBindingVCL\",\"name\":\"\",\"caption\":"
                          "\"KvTCPServer1\"",
                          0),
            0u);
}

TEST_F(KivoIdeEdit, ScriptComesFromStandardInputWithoutAFileOrWithADash) {
  for (const TScriptFrom From : {TScriptFrom::StandardInput, TScriptFrom::Dash}) {
    const TRun Run = Edit("KvTCPServer1.Bindings", "click btnNew\nkey Enter\n", From);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(Run.Out, "0.0.0.0:80,[::]:80,0.0.0.0:80\n");
  }
}

TEST_F(KivoIdeEdit, CancelPrintsTheValueUnchanged) {
  const TRun Run = Edit("KvTCPServer1.Bindings", "click btnNew\nclose\n");
  EXPECT_EQ(Run.Status, 0) << Run.Err;
  EXPECT_EQ(Run.Out, "0.0.0.0:80,[::]:80\n");
}

TEST_F(KivoIdeEdit, ScriptFaultsEndWithStatus2AndOneClearLine) {
  const struct {
    const char* Script;
    const char* Message;
    const char* Property = "KvTCPServer1.Bindings";
  } Cases[] = {
      {"key Enter\n", "KvTCPServer1.DefaultPort has no dialog", "KvTCPServer1.DefaultPort"},
      {"click btnNew\n\nclick btnMissing\n",
       "script line 3: the form \"KvTCPServer1\" has no control \"btnMissing\""},
      {"click btnDelete\n", "script line 1: \"btnDelete\" is disabled"},
      {"click btnNew\n",
       "the input script ended while the form \"KvTCPServer1\" (TKvDsnPropEdBindingVCL) still "
       "waits for input"},
  };
  for (const auto& Case : Cases) {
    const TRun Run = Edit(Case.Property, Case.Script);
    EXPECT_EQ(Run.Status, 2) << Case.Script;
    EXPECT_NE(Run.Err.find(Case.Message), std::string::npos) << Run.Err;
    EXPECT_EQ(std::count(Run.Err.begin(), Run.Err.end(), '\n'), 1) << Run.Err;
  }
}
