// bench/BenchReport.hpp: the figures each benchmark leaves for the performance report, and the
// report's sections, which each benchmark file contributes.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace BenchReport {

// Time per iteration (ns) of every benchmark run, by its full name ("BM_Fill/1000"), and each of
// its counters by the name and the counter's ("BM_Fill/1000:lines").
using TResults = std::map<std::string, double>;

// A section of docs/performance.md: a heading and a writer that turns the results into markdown.
struct TSection {
  std::string Title;
  std::string (*Write)(const TResults& AResults);
};

// Adds a section; called from a static registrar in each benchmark file.
bool AddSection(TSection ASection);
const std::vector<TSection>& Sections();

// Formats nanoseconds for a table cell ("1.23 ms").
std::string FormatTime(double ANanoseconds);

}  // namespace BenchReport
