// bench/serve/CommandBench.cpp: kivo-ide's reading commands on a form of 50,000 components as
// whole processes, each beside its floor (kivo-bench-form-floor, which reads the file and
// answers from its lines alone), with the peak resident size of each; and the memory a binding
// takes in a form of 1,000,000 bindings.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchReport.hpp"
#include "BigForm.hpp"
#include "ChildProcess.hpp"

namespace {

constexpr long Components = 50000;
constexpr long Bindings = 1000000;

class TFiles {
 public:
  TFiles() {
    std::ofstream(Form()) << BigForm::MakeFormText(Components);
    std::ofstream(BindingForm(0)) << BigForm::MakeBindingFormText(0);
    std::ofstream(BindingForm(Bindings)) << BigForm::MakeBindingFormText(Bindings);
  }
  std::string Form() const { return FFolder.Path() + "/Form.dfm"; }
  std::string BindingForm(long ACount) const {
    return FFolder.Path() + "/Bindings" + std::to_string(ACount) + ".dfm";
  }

 private:
  BigForm::TFolder FFolder{"commands"};
};

TFiles& Files() {
  static TFiles Instance;
  return Instance;
}

const std::string Middle = BigForm::ComponentName(Components / 2 / 4 * 4);

struct TCommand {
  const char* Name;
  std::vector<std::string> Args;
};

const TCommand Commands[] = {{"components", {"components"}},
                             {"get", {"get", Middle + ".DefaultPort"}},
                             {"inspect", {"inspect", Middle}}};

void Measure(benchmark::State& AState, const std::vector<std::string>& AArgv) {
  for (auto _ : AState) {
    const ChildProcess::TFinished Run = ChildProcess::Run(AArgv);
    if (!Run.Succeeded) {
      AState.SkipWithError((AArgv.front() + " failed").c_str());
      break;
    }
    AState.SetIterationTime(Run.Seconds);
    AState.counters["peakKB"] = static_cast<double>(Run.PeakKilobytes);
  }
}

std::vector<std::string> Ide(const std::string& AForm, const std::vector<std::string>& AArgs) {
  std::vector<std::string> Argv{KV_IDE, "--form", AForm};
  Argv.insert(Argv.end(), AArgs.begin(), AArgs.end());
  return Argv;
}

const bool Registered = [] {
  for (const TCommand& Command : Commands) {
    std::vector<std::string> Floor{KV_FORM_FLOOR, "FORM"};
    Floor.insert(Floor.end(), Command.Args.begin(), Command.Args.end());
    benchmark::RegisterBenchmark((std::string("BM_CommandFloor/") + Command.Name).c_str(),
                                 [Floor](benchmark::State& S) {
                                   std::vector<std::string> Argv = Floor;
                                   Argv[1] = Files().Form();
                                   Measure(S, Argv);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5);
    benchmark::RegisterBenchmark(
        (std::string("BM_Command/") + Command.Name).c_str(),
        [&Command](benchmark::State& S) { Measure(S, Ide(Files().Form(), Command.Args)); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5);
  }
  for (const long Count : {0L, Bindings})
    benchmark::RegisterBenchmark("BM_BindingForm",
                                 [](benchmark::State& S) {
                                   Measure(S, Ide(Files().BindingForm(S.range(0)), {"components"}));
                                 })
        ->Arg(Count)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

double Figure(const BenchReport::TResults& AResults, const std::string& AName) {
  const auto At = AResults.find(AName);
  return At == AResults.end() ? -1 : At->second;
}

std::string WriteSection(const BenchReport::TResults& AResults) {
  std::string Out =
      "`kivo-ide --form F COMMAND` on the form of 50,000 components (" + Middle +
      " in its middle), as a whole process from its start to its exit, beside the floor: "
      "kivo-bench-form-floor reads the file whole and answers from its lines alone (the list of "
      "components; the value as the file writes it; the property lines the file holds for the "
      "component), making nothing. Peak resident size from the process's resource use. Fastest "
      "of five runs. Target: within 3 times the floor, peak within 50 MB.\n\n"
      "| command | kivo-ide | floor | ratio | peak | floor's peak | target |\n"
      "|---|---:|---:|---:|---:|---:|---|\n";
  for (const TCommand& Command : Commands) {
    const double Ide = Figure(AResults, std::string("BM_Command/") + Command.Name);
    const double Floor = Figure(AResults, std::string("BM_CommandFloor/") + Command.Name);
    const double Peak = Figure(AResults, std::string("BM_Command/") + Command.Name + ":peakKB");
    const double FloorPeak =
        Figure(AResults, std::string("BM_CommandFloor/") + Command.Name + ":peakKB");
    if (Ide < 0 || Floor < 0) continue;
    char Row[256];
    std::snprintf(Row, sizeof Row, "| `%s` | %s | %s | %.2f | %.1f MB | %.1f MB | %s |\n",
                  Command.Name, BenchReport::FormatTime(Ide).c_str(),
                  BenchReport::FormatTime(Floor).c_str(), Ide / Floor, Peak / 1024,
                  FloorPeak / 1024, Ide <= 3 * Floor && Peak <= 50 * 1024 ? "met" : "missed");
    Out += Row;
  }
  const double Empty = Figure(AResults, "BM_BindingForm/0:peakKB");
  const double Full = Figure(AResults, "BM_BindingForm/" + std::to_string(Bindings) + ":peakKB");
  if (Empty >= 0 && Full >= 0) {
    const double PerBinding = (Full - Empty) * 1024 / static_cast<double>(Bindings);
    char Text[512];
    std::snprintf(Text, sizeof Text,
                  "\nA binding's memory: `kivo-ide --form F components` on a form of one server "
                  "with 1,000,000 bindings (69 bytes of text each) peaks at %.1f MB, against "
                  "%.1f MB with none: %.0f bytes a binding (target: within 400: %s).\n",
                  Full / 1024, Empty / 1024, PerBinding, PerBinding <= 400 ? "met" : "missed");
    Out += Text;
  }
  return Out;
}

const bool SectionAdded = BenchReport::AddSection({"Reading commands", &WriteSection});

}  // namespace
