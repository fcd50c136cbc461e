// tests/support/KivoIdeRun.hpp: runs the build's kivo-ide program as a person would from a
// terminal (the tests run in the build's bin folder), in a scratch folder of the running test's.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFolder.hpp"

extern char** environ;

namespace KivoIdeTests {

namespace fs = std::filesystem;

// What one run printed, and its exit status (-1 when it did not start or did not exit).
struct TRun {
  std::string Out;
  std::string Err;
  int Status = -1;
};

inline std::string ReadFile(const fs::path& APath) {
  std::ifstream In(APath, std::ios::binary);
  std::stringstream S;
  S << In.rdbuf();
  return S.str();
}

// Runs kivo-ide with its files (scripts, forms, its output) in a scratch folder of the test's.
class TKivoIde {
 public:
  const fs::path& Dir() const { return FScratch.Dir(); }

  // Writes AText to the file AName of the scratch folder and answers its path.
  fs::path Write(const std::string& AName, const std::string& AText) const {
    const fs::path Path = Dir() / AName;
    std::ofstream(Path, std::ios::binary) << AText;
    return Path;
  }

  // Runs ./kivo-ide with the arguments, no shell between, standard input empty; AScript, when
  // given, is passed with --script. The environment is the test's, without BROWSER (so no run
  // opens the developer's browser) and the locale's language (so that every run starts with the
  // package's own texts), plus AEnvironment.
  TRun Run(std::vector<std::string> AArgs, const std::string& AScript = "",
           const std::vector<std::string>& AEnvironment = {}) const {
    if (!AScript.empty()) AArgs.insert(AArgs.begin(), {"--script", Write("script", AScript)});
    return Wait(Start(std::move(AArgs), "/dev/null", AEnvironment));
  }

  // Runs ./kivo-ide as Run does, with AInput as its standard input.
  TRun RunWithInput(std::vector<std::string> AArgs, const std::string& AInput) const {
    return Wait(Start(std::move(AArgs), Write("input", AInput)));
  }

  // Runs ./kivo-ide as Run does, with its standard output going to AOutput (/dev/full, say).
  TRun RunWithOutput(std::vector<std::string> AArgs, const fs::path& AOutput) const {
    return Wait(Start(std::move(AArgs), "/dev/null", {}, AOutput));
  }

  // Starts ./kivo-ide as Run does, with AInput as its standard input, and returns at once with
  // its process id (0 when it did not start). Its outputs go to the files "out" and "err" of the
  // scratch folder as it writes them (standard output to AOutput, standard error to AError, when
  // given). A run never outlives the test program: it is killed when that ends, however it ends.
  pid_t Start(std::vector<std::string> AArgs, const fs::path& AInput = "/dev/null",
              const std::vector<std::string>& AEnvironment = {}, const fs::path& AOutput = {},
              const fs::path& AError = {}) const {
    AArgs.insert(AArgs.begin(), "./kivo-ide");
    std::vector<char*> Argv;
    for (std::string& A : AArgs) Argv.push_back(A.data());
    Argv.push_back(nullptr);
    std::vector<std::string> Env(AEnvironment);
    for (char** E = environ; *E; ++E)
      if (!IsLeftOut(*E)) Env.push_back(*E);
    std::vector<char*> Envp;
    for (std::string& E : Env) Envp.push_back(E.data());
    Envp.push_back(nullptr);
    const fs::path Output = AOutput.empty() ? Dir() / "out" : AOutput;
    const fs::path Error = AError.empty() ? Dir() / "err" : AError;

    // The files are opened here, so that the run's output files are new once Start returns.
    const struct {
      const char* Path;
      int Flags;
    } Streams[] = {{AInput.c_str(), O_RDONLY},
                   {Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC},
                   {Error.c_str(), O_WRONLY | O_CREAT | O_TRUNC}};
    int Handles[3];
    for (int I = 0; I < 3; ++I)
      Handles[I] = open(Streams[I].Path, Streams[I].Flags | O_CLOEXEC, 0600);
    const pid_t Parent = getpid();
    const pid_t Pid = fork();
    if (Pid == 0) {
      // The child: only calls that are safe between fork and exec.
      if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != Parent) _exit(127);
      for (int I = 0; I < 3; ++I)
        if (Handles[I] < 0 || dup2(Handles[I], I) < 0) _exit(127);
      execve("./kivo-ide", Argv.data(), Envp.data());
      _exit(127);
    }
    for (const int Handle : Handles)
      if (Handle >= 0) close(Handle);
    return Pid < 0 ? 0 : Pid;
  }

  // Waits for a started run to end; what it printed, and its exit status.
  TRun Wait(pid_t APid) const {
    TRun Result;
    if (APid > 0) {
      int Status = 0;
      while (waitpid(APid, &Status, 0) < 0 && errno == EINTR) {
      }
      Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    }
    Result.Out = ReadFile(Dir() / "out");
    Result.Err = ReadFile(Dir() / "err");
    return Result;
  }

 private:
  static bool IsLeftOut(const std::string& AVariable) {
    for (const char* Name : {"BROWSER=", "LC_ALL=", "LC_MESSAGES=", "LANG="})
      if (AVariable.rfind(Name, 0) == 0) return true;
    return false;
  }

  TestSupport::TScratchFolder FScratch{"kv-ide"};
};

}  // namespace KivoIdeTests
