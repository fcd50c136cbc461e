// bench/ChildProcess.cpp: processes started through posix_spawn; one run to its end is measured
// by kivo-bench-peak, which starts it afresh.
#include "ChildProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace ChildProcess {

namespace {

std::vector<char*> ArgvOf(std::vector<std::string>& AArgs) {
  std::vector<char*> Argv;
  for (std::string& A : AArgs) Argv.push_back(A.data());
  Argv.push_back(nullptr);
  return Argv;
}

// Starts AArgv with input and errors thrown away, its output to AOut (-1: thrown away too).
pid_t Spawn(std::vector<std::string> AArgv, int AOut) {
  std::vector<char*> Argv = ArgvOf(AArgv);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
  if (AOut >= 0)
    posix_spawn_file_actions_adddup2(&Actions, AOut, 1);
  else
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t Child = -1;
  const int Started = posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  if (Started != 0) throw std::runtime_error("cannot start " + AArgv[0]);
  return Child;
}

}  // namespace

TFinished Run(const std::vector<std::string>& AArgv) {
  std::vector<std::string> Argv{KV_BENCH_PEAK};
  Argv.insert(Argv.end(), AArgv.begin(), AArgv.end());
  TChild Measurer(Argv);
  TFinished Finished;
  int Exit = -1;
  if (std::sscanf(Measurer.ReadLine().c_str(), "%d %lf %ld", &Exit, &Finished.Seconds,
                  &Finished.PeakKilobytes) == 3)
    Finished.Succeeded = Exit == 0;
  return Finished;
}

TChild::TChild(const std::vector<std::string>& AArgv) {
  int Pipe[2];
  if (pipe2(Pipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  try {
    FPid = Spawn(AArgv, Pipe[1]);
  } catch (...) {
    close(Pipe[0]);
    close(Pipe[1]);
    throw;
  }
  close(Pipe[1]);
  FOut = Pipe[0];
}

TChild::~TChild() {
  if (FOut >= 0) close(FOut);
  if (FPid <= 0) return;
  kill(FPid, SIGTERM);
  int Status = 0;
  waitpid(FPid, &Status, 0);
}

std::string TChild::ReadLine() {
  for (;;) {
    if (const auto End = FPending.find('\n'); End != std::string::npos) {
      std::string Line = FPending.substr(0, End);
      FPending.erase(0, End + 1);
      return Line;
    }
    char Buffer[4096];
    const ssize_t Got = read(FOut, Buffer, sizeof Buffer);
    if (Got <= 0) return std::exchange(FPending, {});
    FPending.append(Buffer, static_cast<std::size_t>(Got));
  }
}

long TChild::ResidentKilobytes() const {
  std::ifstream Status("/proc/" + std::to_string(FPid) + "/status");
  std::string Key;
  long Value = 0;
  while (Status >> Key) {
    if (Key == "VmRSS:" && Status >> Value) return Value;
    Status.ignore(1 << 20, '\n');
  }
  return 0;
}

}  // namespace ChildProcess
