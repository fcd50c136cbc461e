// bench/TypingBench.cpp: a person's typing of a long text into a combo box through the input
// script, one key press and one change event a character: its cost per character, which stays
// the same as the text grows.
#include <benchmark/benchmark.h>

#include <sstream>

#include "BenchReport.hpp"
#include "Vcl.Forms.hpp"
#include "Vcl.InputScript.hpp"
#include "Vcl.StdCtrls.hpp"

namespace {

// Types N characters into a combo box whose change and key-press events count, then closes.
void BM_TypeLongText(benchmark::State& AState) {
  const auto Length = static_cast<std::size_t>(AState.range(0));
  const std::string Script = "type edtText " + std::string(Length, '7') + "\nclose\n";
  for (auto _ : AState) {
    Vcl::Forms::TForm Form(nullptr, Vcl::Forms::CreateNew);
    Form.SetCaption("Typing");
    auto* Edit = new Vcl::StdCtrls::TComboBox(&Form);
    Edit->SetName("edtText");
    Edit->SetParent(&Form);
    std::size_t Changes = 0;
    Edit->OnChange = [&](System::TObject*) { ++Changes; };
    std::ostringstream Output;
    Vcl::TInputScript Input(Script, Output);
    Vcl::Forms::Application().SetInputSource(&Input);
    const System::TScopeExit Restore([] { Vcl::Forms::Application().SetInputSource(nullptr); });
    Form.ShowModal();
    if (Changes != Length || Edit->Text().size() != Length) AState.SkipWithError("typing lost");
  }
  AState.SetItemsProcessed(static_cast<std::int64_t>(AState.iterations() * Length));
}

BENCHMARK(BM_TypeLongText)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

std::string WriteSection(const BenchReport::TResults& AResults) {
  const auto Small = AResults.find("BM_TypeLongText/1000000");
  const auto Large = AResults.find("BM_TypeLongText/10000000");
  if (Small == AResults.end() || Large == AResults.end()) return std::string();
  return "A `type` line of 1,000,000 and of 10,000,000 characters into a combo box, from the "
         "script line to the closed form, one key press and one change event a character: " +
         BenchReport::FormatTime(Small->second) + " and " + BenchReport::FormatTime(Large->second) +
         " (the text's end changes in place, and the whole run is one input message, so the "
         "cost grows in step with the length).\n";
}

const bool Registered = BenchReport::AddSection({"Typing a long text", &WriteSection});

}  // namespace
