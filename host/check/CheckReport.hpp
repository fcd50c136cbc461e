// host/check/CheckReport.hpp: a whole check's findings, form by form, as the documents that
// scripts and code-scanning views read: kivo-ide's own JSON, and a SARIF 2.1.0 log.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "CheckRules.hpp"

namespace CheckReport {

using CheckFindings::TFinding;
using System::String;
using TJson = nlohmann::ordered_json;

// The rule of the finding that stands for a form file that could not be read.
extern const CheckRules::TRuleInfo UnreadableForm;

struct TCheckedFile {
  String File;  // as named on the command line, or found in a folder
  std::vector<TFinding> Findings;
};

struct TReport {
  std::vector<TCheckedFile> Files;
  CheckFindings::TTally Tally;
  void Add(const String& AFile, std::vector<TFinding> AFindings);
};

// {"forms": [{"file": ..., "findings": [{"line", "column", "severity", "rule", "component",
// "message"}]}], "errors": N, "warnings": N}; line and column are null for a finding without a
// place.
TJson JsonReport(const TReport& AReport);

// One run of the tool AToolVersion with every rule (unreadable-form last) and each finding as a
// result at its file's URI, relative to AWorkingFolder (an absolute path) where the file lies
// under it, else as a file: URI.
TJson SarifLog(const TReport& AReport, const String& AToolVersion, const String& AWorkingFolder);

// AFile as a URI reference: relative to AWorkingFolder (its base) where it lies under it, else
// file:///...; every byte but the unreserved ones and "/" percent-encoded.
String FileUri(const String& AFile, const String& AWorkingFolder, bool* ARelative = nullptr);

}  // namespace CheckReport
