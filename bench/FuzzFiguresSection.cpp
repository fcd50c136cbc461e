// bench/FuzzFiguresSection.cpp: the report's record of the long fuzz runs, kept in fuzz/figures.md
// beside the targets (the runs take far longer than the benchmarks) and copied in as it stands.
#include <fstream>
#include <sstream>

#include "BenchReport.hpp"

namespace {

std::string WriteSection(const BenchReport::TResults&) {
  std::ifstream File(KV_FUZZ_FIGURES);
  if (!File) return "No record of long fuzz runs (" KV_FUZZ_FIGURES " is missing).\n";
  std::ostringstream Text;
  Text << File.rdbuf();
  return Text.str();
}

const bool Registered = BenchReport::AddSection({"Fuzzing: long runs", &WriteSection});

}  // namespace
