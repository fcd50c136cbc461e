// bench/package/PackageCycleBench.cpp: one package cycle as the IDE runs it: load the library,
// Initialize, the Register of both units, Finalize, unload.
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

// Five runs; the report keeps the fastest.
BENCHMARK(BM_PackageCycle)->Unit(benchmark::kMillisecond)->Repetitions(5);

std::string WriteSection(const BenchReport::TResults& AResults) {
  const auto Cycle = AResults.find("BM_PackageCycle");
  const auto Calls = AResults.find("BM_PackageCycle:Register calls");
  if (Cycle == AResults.end()) return "Not measured.\n";
  char Row[160];
  std::snprintf(Row, sizeof Row, "| %s | %.0f |\n", BenchReport::FormatTime(Cycle->second).c_str(),
                Calls == AResults.end() ? -1.0 : Calls->second);
  return "TDesignPackage::Load (the package information read from the file, the library loaded, "
         "Initialize, the Register of each unit that has one), then Unload (Finalize, the "
         "registrations dropped, the library unloaded and checked gone), in a program that does "
         "not link the package.\n\n| time per cycle | Register calls per cycle |\n|---:|---:|\n" +
         std::string(Row);
}

const bool Registered = BenchReport::AddSection({"Package cycle", &WriteSection});

}  // namespace
