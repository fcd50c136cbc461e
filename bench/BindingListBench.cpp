// bench/BindingListBench.cpp: the binding list round trip (FillHandleList then GetListValues)
// beside its floor in the same run, timed here and counted in instructions by kivo-bench-count
// (run before this program by `make bench`, its figures read from KV_BINDING_LIST_COUNTS).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BenchReport.hpp"
#include "BindingListFloor.hpp"
#include "KvDsnPropEdBindingVCL.hpp"
#include "KvSocketHandle.hpp"

namespace {

using BindingListFloor::FloorRoundTrip;
using BindingListFloor::Sizes;

constexpr double RatioTarget = 1.8;
constexpr double GrowthLow = 8.0;
constexpr double GrowthHigh = 12.0;

const std::string& BindingText(long ACount) {
  static std::vector<std::pair<long, std::string>> Cache;
  for (const auto& [Count, Text] : Cache)
    if (Count == ACount) return Text;
  Cache.emplace_back(ACount, BindingListFloor::MakeBindingText(ACount));
  return Cache.back().second;
}

// Each side makes one round trip before it is timed, so that every run, however few its
// iterations, is timed in the state that repeated round trips see (the collection holding the
// room of its last items), as the instruction counts are; at 1,000,000 entries a run is two
// round trips, of which a first one into a new collection would otherwise be half.
void BM_FloorRoundTrip(benchmark::State& AState) {
  const std::string& Text = BindingText(AState.range(0));
  benchmark::DoNotOptimize(FloorRoundTrip(Text));
  for (auto _ : AState) benchmark::DoNotOptimize(FloorRoundTrip(Text));
}

void BM_FillHandleListRoundTrip(benchmark::State& AState) {
  const std::string& Text = BindingText(AState.range(0));
  KvSocketHandle::TKvSocketHandles Handles;
  KvDsnPropEdBindingVCL::FillHandleList(Text, Handles);
  for (auto _ : AState) {
    KvDsnPropEdBindingVCL::FillHandleList(Text, Handles);
    benchmark::DoNotOptimize(KvDsnPropEdBindingVCL::GetListValues(Handles));
  }
  if (Handles.Count() != AState.range(0))
    AState.SkipWithError("not every entry of the text was read");
  else if (KvDsnPropEdBindingVCL::GetListValues(Handles) != FloorRoundTrip(Text))
    AState.SkipWithError("the package and the floor disagree");
}

// The floor and the package run one after the other at each size, so that both see the machine
// in the same state; each runs five times and the report keeps the fastest run of each.
const bool BenchmarksRegistered = [] {
  for (long N : Sizes) {
    benchmark::RegisterBenchmark("BM_FloorRoundTrip", BM_FloorRoundTrip)
        ->Arg(N)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("BM_FillHandleListRoundTrip", BM_FillHandleListRoundTrip)
        ->Arg(N)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5);
  }
  return true;
}();

// The instruction counts that kivo-bench-count wrote, by "package 1000" and "floor 1000".
std::map<std::string, double> InstructionCounts() {
  std::map<std::string, double> Counts;
  std::ifstream In(KV_BINDING_LIST_COUNTS);
  std::string What;
  long Entries = 0;
  double Instructions = 0;
  while (In >> What >> Entries >> Instructions)
    Counts[What + " " + std::to_string(Entries)] = Instructions;
  return Counts;
}

// One figure of each side at each size and their ratio.
struct TPair {
  double Package = 0;
  double Floor = 0;
  bool Known() const { return Package > 0 && Floor > 0; }
  double Ratio() const { return Package / Floor; }
};

std::string Format(const char* AFormat, double A, double B = 0) {
  char Text[160];
  std::snprintf(Text, sizeof Text, AFormat, A, B);
  return Text;
}

// "met" or "missed" for each figure against the target, in words.
std::string Verdict(const std::vector<double>& ARatios, double ALimit) {
  bool Met = !ARatios.empty();
  for (double Ratio : ARatios) Met = Met && Ratio <= ALimit;
  return Met ? "met at every size" : "missed";
}

std::string WriteSection(const BenchReport::TResults& AResults) {
  const std::map<std::string, double> Counts = InstructionCounts();
  std::string Out =
      "FillHandleList then GetListValues on N entries (a quarter IPv6, every one valid), beside "
      "the floor of the same work in the same run: split with memchr, the port at the last colon "
      "read digit by digit (0 to 65535), the address checked by hand for the entry's family "
      "(IPv4, IPv6 in brackets, as inet_pton reads them), each accepted entry written back at "
      "once into room made once, with no collection and no string per binding. Times are the fastest of five runs "
      "each, every run timed after a first untimed round trip; instructions are callgrind's count of one round trip after a first one (the state "
      "that repeated runs see), by kivo-bench-count in the same `make bench`.\n\n"
      "| entries | package | floor | ratio | per entry | instructions per entry, package | floor "
      "| ratio |\n|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  std::vector<double> TimeRatios, InstructionRatios;
  std::map<long, TPair> Times;
  for (long N : Sizes) {
    const std::string Arg = "/" + std::to_string(N);
    const auto Package = AResults.find("BM_FillHandleListRoundTrip" + Arg);
    const auto Floor = AResults.find("BM_FloorRoundTrip" + Arg);
    if (Package == AResults.end() || Floor == AResults.end()) continue;
    const TPair Time{Package->second, Floor->second};
    const auto Count = [&](const char* AWhat) {
      const auto At = Counts.find(AWhat + std::string(" ") + std::to_string(N));
      return At == Counts.end() ? 0.0 : At->second / static_cast<double>(N);
    };
    const TPair Instructions{Count("package"), Count("floor")};
    Times[N] = Time;
    TimeRatios.push_back(Time.Ratio());
    Out += "| " + std::to_string(N) + " | " + BenchReport::FormatTime(Time.Package) + " | " +
           BenchReport::FormatTime(Time.Floor) + " | " + Format("%.2f", Time.Ratio()) + " | " +
           Format("%.0f ns", Time.Package / static_cast<double>(N)) + " | ";
    if (Instructions.Known()) {
      InstructionRatios.push_back(Instructions.Ratio());
      Out += Format("%.0f | %.0f | ", Instructions.Package, Instructions.Floor) +
             Format("%.2f |\n", Instructions.Ratio());
    } else {
      Out += "not counted | | |\n";
    }
  }
  Out += "\nTarget: the package within " + Format("%.1f", RatioTarget) +
         " times its floor at every size: in time " + Verdict(TimeRatios, RatioTarget) +
         ", in instructions " +
         (InstructionRatios.size() == TimeRatios.size() ? Verdict(InstructionRatios, RatioTarget)
                                                        : std::string("not counted at every size")) +
         ".";
  if (Times.count(100000) && Times.count(1000000)) {
    const double Growth = Times[1000000].Package / Times[100000].Package;
    const bool Linear = Growth >= GrowthLow && Growth <= GrowthHigh;
    Out += Format(" Growth of the package's time from 100,000 to 1,000,000 entries: %.2f times "
                  "(target %.0f to ", Growth, GrowthLow) +
           Format("%.0f: ", GrowthHigh) + (Linear ? "met" : "missed") + ").";
  }
  return Out + "\n";
}

const bool Registered = BenchReport::AddSection({"Binding list text round trip", &WriteSection});

}  // namespace
