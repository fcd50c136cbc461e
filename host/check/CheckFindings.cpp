// host/check/CheckFindings.cpp: ordering, counting and printing findings.
#include "CheckFindings.hpp"

#include <algorithm>

#include "System.QuotedText.hpp"

namespace CheckFindings {

namespace {

// Turns findings into sorted, readable report lines and a closing summary, with TTally adding up
// the counts across forms.
String Counted(int ACount, const char* AWord) {
  return std::to_string(ACount) + " " + AWord + (ACount == 1 ? "" : "s");
}

}  // namespace

const char* SeverityName(TSeverity ASeverity) {
  return ASeverity == TSeverity::Error ? "error" : "warning";
}

void SortByPlace(std::vector<TFinding>& AFindings) {
  const auto Key = [](const TFinding& F) {
    return F.Place.Line == 0 ? std::pair(INT32_MAX, 0) : std::pair(F.Place.Line, F.Place.Column);
  };
  std::stable_sort(AFindings.begin(), AFindings.end(),
                   [&](const TFinding& A, const TFinding& B) { return Key(A) < Key(B); });
}

String FindingLine(const String& AFile, const TFinding& AFinding) {
  String Where = System::QuotedText::Escaped(AFile);
  if (AFinding.Place.Line > 0)
    Where +=
        ":" + std::to_string(AFinding.Place.Line) + ":" + std::to_string(AFinding.Place.Column);
  return Where + ": " + SeverityName(AFinding.Severity) + ": " + AFinding.Text + " [" +
         AFinding.Rule + "]";
}

// Call it once for each form, even with no findings, because each call adds one to Forms.
void TTally::Count(const std::vector<TFinding>& AFindings) {
  ++Forms;
  for (const TFinding& F : AFindings) ++(F.Severity == TSeverity::Error ? Errors : Warnings);
}

String SummaryLine(const TTally& ATally) {
  return Counted(ATally.Errors, "error") + ", " + Counted(ATally.Warnings, "warning") + " in " +
         Counted(ATally.Forms, "form");
}

}  // namespace CheckFindings
