// bench/package/PackageCycleBench.cpp: one package cycle as the IDE runs it: load the library,
// Initialize, the Register of both units, Finalize, unload; beside its floor, the bare dynamic
// load and unload of the same file in the same program.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>

#include "BenchReport.hpp"
#include "DesignPackages.hpp"
#include "PackageBenchFixture.hpp"

namespace {

void BM_PackageCycle(benchmark::State& AState) {
  const PackageBench::TIDESide IDE;
  const std::string Path = PackageBench::PackagePath();
  std::size_t Registered = 0;
  for (auto _ : AState) {
    auto Package = DesignPackages::TDesignPackage::Load(Path);
    Registered = Package->RegisteredUnits().size();
    Package->Unload();
  }
  if (dlopen(Path.c_str(), RTLD_NOW | RTLD_NOLOAD))
    AState.SkipWithError("the package stayed loaded after its cycle");
  AState.counters["Register calls"] = static_cast<double>(Registered);
}

// The floor: dlopen and dlclose of the package file alone, with what the IDE itself links (the
// design interface, the visual and run-time libraries) loaded, as for the cycle.
void BM_PackageCycleFloor(benchmark::State& AState) {
  const std::string Path = PackageBench::PackagePath();
  for (auto _ : AState) {
    void* Handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Handle) {
      AState.SkipWithError(dlerror());
      break;
    }
    dlclose(Handle);
  }
}

// Five runs each, in turn; the report keeps the fastest of each.
BENCHMARK(BM_PackageCycleFloor)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_PackageCycle)->Unit(benchmark::kMillisecond)->Repetitions(5);

std::string WriteSection(const BenchReport::TResults& AResults) {
  const auto Cycle = AResults.find("BM_PackageCycle");
  const auto Floor = AResults.find("BM_PackageCycleFloor");
  const auto Calls = AResults.find("BM_PackageCycle:Register calls");
  if (Cycle == AResults.end() || Floor == AResults.end()) return "Not measured.\n";
  char Row[200];
  std::snprintf(Row, sizeof Row, "| %s | %s | %.2f | %.0f |\n",
                BenchReport::FormatTime(Cycle->second).c_str(),
                BenchReport::FormatTime(Floor->second).c_str(), Cycle->second / Floor->second,
                Calls == AResults.end() ? -1.0 : Calls->second);
  return "TDesignPackage::Load (the package information read from the file, the library loaded, "
         "Initialize, the Register of each unit that has one), then Unload (Finalize, the "
         "registrations dropped, the library unloaded and checked gone), in a program that does "
         "not link the package; beside it the floor: dlopen and dlclose of the package file "
         "alone, with the libraries the IDE links already loaded, in the same program. Target: "
         "at most 1.3 times the floor. Fastest of five runs each.\n\n"
         "| time per cycle | floor | ratio | Register calls per cycle |\n|---:|---:|---:|---:|\n" +
         std::string(Row);
}

const bool Registered = BenchReport::AddSection({"Package cycle", &WriteSection});

}  // namespace
