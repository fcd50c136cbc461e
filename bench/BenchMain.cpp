// bench/BenchMain.cpp: runs every benchmark, then writes docs/performance.md from their figures
// (the path is the first argument that is not a benchmark flag; "--append" after it adds the
// sections to the end of the report, for the second benchmark program).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "BenchReport.hpp"

namespace BenchReport {

namespace {
std::vector<TSection>& SectionList() {
  static std::vector<TSection> List;
  return List;
}

class TCollectingReporter : public benchmark::ConsoleReporter {
 public:
  explicit TCollectingReporter(TResults& AResults) : FResults(AResults) {}
  void ReportRuns(const std::vector<Run>& ARuns) override {
    for (const Run& R : ARuns) {
      if (R.run_type != Run::RT_Iteration || R.error_occurred) continue;
      // A benchmark run several times keeps its fastest run: the least disturbed by the rest of
      // the machine.
      const double Time = R.GetAdjustedRealTime() *
                          benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                          benchmark::GetTimeUnitMultiplier(R.time_unit);
      // Known by the function and its arguments alone ("BM_Fill/1000"), however it was run.
      std::string Name = R.run_name.function_name;
      if (!R.run_name.args.empty()) Name += "/" + R.run_name.args;
      const auto [At, New] = FResults.emplace(Name, Time);
      if (!New && Time < At->second) At->second = Time;
      for (const auto& [CounterName, Counter] : R.counters)
        FResults[Name + ":" + CounterName] = Counter.value;
    }
    ConsoleReporter::ReportRuns(ARuns);
  }

 private:
  TResults& FResults;
};
}  // namespace

bool AddSection(TSection ASection) {
  SectionList().push_back(std::move(ASection));
  return true;
}

const std::vector<TSection>& Sections() { return SectionList(); }

std::string FormatTime(double ANanoseconds) {
  char Text[32];
  if (ANanoseconds >= 1e9)
    std::snprintf(Text, sizeof Text, "%.2f s", ANanoseconds / 1e9);
  else if (ANanoseconds >= 1e6)
    std::snprintf(Text, sizeof Text, "%.2f ms", ANanoseconds / 1e6);
  else if (ANanoseconds >= 1e3)
    std::snprintf(Text, sizeof Text, "%.2f us", ANanoseconds / 1e3);
  else
    std::snprintf(Text, sizeof Text, "%.0f ns", ANanoseconds);
  return Text;
}

}  // namespace BenchReport

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* ReportPath = argc > 1 ? argv[1] : nullptr;
  const bool Append = argc > 2 && std::string_view(argv[2]) == "--append";
  BenchReport::TResults Results;
  BenchReport::TCollectingReporter Reporter(Results);
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
  if (!ReportPath) return 0;

  std::ostringstream Out;
  if (!Append) {
    const std::time_t Now = std::time(nullptr);
    char Date[16];
    std::strftime(Date, sizeof Date, "%Y-%m-%d", std::gmtime(&Now));
    Out << "# Performance\n\nMeasured by `make bench` on " << Date
        << " (release build, one thread; times are per call).\n";
  }
  for (const auto& Section : BenchReport::Sections())
    Out << "\n## " << Section.Title << "\n\n" << Section.Write(Results);
  std::ofstream File(ReportPath, Append ? std::ios::app : std::ios::trunc);
  File << Out.str();
  std::cout << "wrote " << ReportPath << "\n";
  return File ? 0 : 1;
}
