// host/check/CheckFindings.hpp: what a check finds: one finding a problem, with its rule, its
// severity, the component it concerns and its place in the form file, and the lines that report
// findings in the compiler's format that editors and CI read.
#pragma once

#include <iosfwd>
#include <vector>

#include "System.hpp"

namespace CheckFindings {

using System::String;

enum class TSeverity { Error, Warning };

// A place in a form file; Line 0 when the thing has none (a component added since the file was
// read, or the built-in demo form).
struct TPlace {
  int Line = 0;
  int Column = 0;
};

struct TFinding {
  TSeverity Severity = TSeverity::Error;
  String Rule;       // duplicate-binding, ...
  String Component;  // the component it concerns
  TPlace Place;
  String Text;
};

// "error" or "warning", as a finding's line and the page name it.
const char* SeverityName(TSeverity ASeverity);

// Sorts the findings by their place, keeping the order of those at one place (and of those with
// none, which go last).
void SortByPlace(std::vector<TFinding>& AFindings);

// "FILE:LINE:COLUMN: error: TEXT [rule]"; a finding without a place names AFile alone. The file
// name is shown with every byte visible, as the text shows what it took from the form file, so
// that a finding is always one line.
String FindingLine(const String& AFile, const TFinding& AFinding);

// The counts of a whole check: "2 errors, 1 warning in 3 forms".
struct TTally {
  int Errors = 0;
  int Warnings = 0;
  int Forms = 0;
  void Count(const std::vector<TFinding>& AFindings);
};
String SummaryLine(const TTally& ATally);

}  // namespace CheckFindings
