// bench/package/RequiresUnitsBench.cpp: the package's selection editor naming the units of a
// form of 1,000 library components, every event of each given a handler.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#include "BenchReport.hpp"
#include "DesignEditors.hpp"
#include "DesignRegistry.hpp"
#include "FormDesigner.hpp"
#include "PackageBenchFixture.hpp"
#include "System.Rtti.hpp"

namespace {

using System::String;
using System::Classes::TComponent;

constexpr int FormSize = 1000;

// The library's base class, found from one of its components.
System::TClass LibraryBase(System::TClass AClass) {
  // The class is matched by its name while climbing the parent chain; a class without that
  // ancestor ends the climb with nullptr.
  for (; AClass; AClass = AClass->ParentClass())
    if (std::string_view(AClass->Name) == "TKvBaseComponent") return AClass;
  return nullptr;
}

// The form: the palette's classes in turn, each component's events all assigned.
void DesignForm(TComponent& ARoot) {
  // The modulo below needs at least one palette class, so the package must have registered its
  // components before this runs.
  std::vector<System::TClass> Classes;
  for (const auto& Page : DesignRegistry::PalettePages())
    Classes.insert(Classes.end(), Page.Classes.begin(), Page.Classes.end());
  for (int I = 0; I < FormSize; ++I) {
    TComponent* Component = System::Classes::CreateComponent(Classes[I % Classes.size()], &ARoot);
    // Events are the properties of method kind. Each gets a handler name of its own, so OnClick of
    // component 12 would get "Handler12OnClick".
    for (const System::TypInfo::TPropInfo* Prop :
         System::TypInfo::GetPropList(Component->ClassType()))
      if (Prop->PropType && Prop->PropType()->Kind == System::TypInfo::tkMethod)
        Prop->SetStr(Component, "Handler" + std::to_string(I) + Prop->Name);
  }
}

void BM_RequiresUnits(benchmark::State& AState) {
  // Declared before the package is loaded, so the IDE's services are in place for the load and
  // outlast the unload.
  const PackageBench::TIDESide IDE;
  auto Package = DesignPackages::TDesignPackage::Load(PackageBench::PackagePath());
  {
    // This block destroys the editor, the designer and the form, in that order, before Unload
    // takes away the library that holds the components' code.
    TComponent Root(nullptr);
    DesignForm(Root);
    FormDesigner::TFormDesigner Designer(&Root);
    const System::TClass EditorClass =
        DesignRegistry::FindSelectionEditor(LibraryBase(Root.Components(0)->ClassType()));
    auto Editor = DesignEditors::CreateSelectionEditor(EditorClass, &Designer);
    std::size_t Named = 0;
    // Read after the set-up, so the difference covers only the timed loop: 50 contexts over 50
    // iterations give 1.00 per call.
    const int ContextsBefore = System::Rtti::TRttiContext::CreatedCount();
    for (auto _ : AState) {
      // Reset in each iteration, so the counter reports the callbacks of one call, not their sum;
      // a unit named twice counts twice.
      Named = 0;
      Editor->RequiresUnits([&](const String&) { ++Named; });
    }
    const int Contexts = System::Rtti::TRttiContext::CreatedCount() - ContextsBefore;
    AState.counters["contexts per call"] =
        static_cast<double>(Contexts) / static_cast<double>(AState.iterations());
    AState.counters["units named"] = static_cast<double>(Named);
  }
  Package->Unload();
}

// Five runs; the report keeps the fastest.
BENCHMARK(BM_RequiresUnits)->Unit(benchmark::kMillisecond)->Repetitions(5);

std::string WriteSection(const BenchReport::TResults& AResults) {
  const auto Call = AResults.find("BM_RequiresUnits");
  // Counters are looked up as benchmark name, colon, counter name, so these keys must match the
  // names set in BM_RequiresUnits. A missing counter is printed as -1, while a missing time drops
  // the whole table.
  const auto Contexts = AResults.find("BM_RequiresUnits:contexts per call");
  const auto Named = AResults.find("BM_RequiresUnits:units named");
  if (Call == AResults.end()) return "Not measured.\n";
  char Row[160];
  // The time is in nanoseconds, so 2,000,000 over 1,000 components prints as 2000 ns each.
  std::snprintf(Row, sizeof Row, "| %d | %s | %.0f ns | %.2f | %.0f |\n", FormSize,
                BenchReport::FormatTime(Call->second).c_str(), Call->second / FormSize,
                Contexts == AResults.end() ? -1.0 : Contexts->second,
                Named == AResults.end() ? -1.0 : Named->second);
  return "The package's selection editor asked for the units of a form of library components "
         "(the palette's classes in turn, every event given a handler), as the form designer "
         "asks it once per uses-clause update. The editor builds one type-information context "
         "per call and shares it across the components.\n\n"
         "| components | time per call | per component | contexts per call | units named per "
         "call |\n|---:|---:|---:|---:|---:|\n" +
         std::string(Row);
}

// Initializing this constant is what adds the section to the report.
const bool Registered =
    BenchReport::AddSection({"Units a form needs (RequiresUnits)", &WriteSection});

}  // namespace
