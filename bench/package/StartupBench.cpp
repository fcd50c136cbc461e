// bench/package/StartupBench.cpp: kivo-ide's commands other than serve as whole processes, from
// the start to the exit, beside their floor in the same program: a process that only loads the
// package file with its dependencies and exits.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchReport.hpp"
#include "PackageBenchFixture.hpp"

namespace {

std::string BinFolder() {
  const std::string Package = PackageBench::PackagePath();
  return Package.substr(0, Package.rfind('/'));
}

// Runs the program of the bin folder with the arguments, its output thrown away; false when it
// did not start or did not exit with 0.
bool RunProcess(const std::string& AProgram, std::vector<std::string> AArgs) {
  AArgs.insert(AArgs.begin(), BinFolder() + "/" + AProgram);
  std::vector<char*> Argv;
  for (std::string& A : AArgs) Argv.push_back(A.data());
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t Child = 0;
  const int Started = posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  int Status = 0;
  return Started == 0 && waitpid(Child, &Status, 0) == Child && WIFEXITED(Status) &&
         WEXITSTATUS(Status) == 0;
}

void Measure(benchmark::State& AState, const std::string& AProgram,
             const std::vector<std::string>& AArgs) {
  for (auto _ : AState)
    if (!RunProcess(AProgram, AArgs)) {
      AState.SkipWithError((AProgram + " failed").c_str());
      break;
    }
}

void BM_StartFloor(benchmark::State& AState) {
  Measure(AState, "kivo-bench-load-only", {PackageBench::PackagePath()});
}
void BM_StartInfo(benchmark::State& AState) { Measure(AState, "kivo-ide", {"info"}); }
void BM_StartPalette(benchmark::State& AState) { Measure(AState, "kivo-ide", {"palette"}); }
void BM_StartGet(benchmark::State& AState) {
  Measure(AState, "kivo-ide", {"get", "KvTCPServer1.DefaultPort"});
}

// Five runs each, in turn with the floor; the report keeps the fastest of each.
BENCHMARK(BM_StartFloor)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_StartInfo)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_StartPalette)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_StartGet)->Unit(benchmark::kMillisecond)->Repetitions(5);

std::string WriteSection(const BenchReport::TResults& AResults) {
  const auto Floor = AResults.find("BM_StartFloor");
  if (Floor == AResults.end()) return "Not measured.\n";
  std::string Out =
      "Each command as a whole process, from its start to its exit, beside the floor in the "
      "same program: a process that only loads the package file with its dependencies "
      "(dlopen) and exits. Target: at most 1.3 times the floor. Fastest of five runs each.\n\n"
      "| command | time | floor | ratio |\n|---|---:|---:|---:|\n";
  for (const auto& [Name, Command] : {std::pair{"BM_StartInfo", "info"},
                                      {"BM_StartPalette", "palette"},
                                      {"BM_StartGet", "get KvTCPServer1.DefaultPort"}}) {
    const auto Run = AResults.find(Name);
    if (Run == AResults.end()) continue;
    char Row[200];
    std::snprintf(Row, sizeof Row, "| `kivo-ide %s` | %s | %s | %.2f |\n", Command,
                  BenchReport::FormatTime(Run->second).c_str(),
                  BenchReport::FormatTime(Floor->second).c_str(), Run->second / Floor->second);
    Out += Row;
  }
  return Out;
}

const bool Registered = BenchReport::AddSection({"kivo-ide start-up", &WriteSection});

}  // namespace
