// host/check/CheckReport.cpp: the JSON and SARIF documents of a check.
#include "CheckReport.hpp"

#include <filesystem>

#include "System.QuotedText.hpp"

namespace CheckReport {

namespace {

namespace fs = std::filesystem;
using CheckFindings::TSeverity;

// The base that the results' relative URIs are resolved against: the working folder.
constexpr const char* SourceRoot = "SRCROOT";

String PercentEncoded(const String& APath) {
  static const char Hex[] = "0123456789ABCDEF";
  String Uri;
  for (const unsigned char C : APath)
    if (std::isalnum(C) || C == '-' || C == '.' || C == '_' || C == '~' || C == '/') {
      Uri += static_cast<char>(C);
    } else {
      Uri += '%';
      Uri += Hex[C >> 4];
      Uri += Hex[C & 15];
    }
  return Uri;
}

TJson PlaceOrNull(int AValue, const TFinding& AFinding) {
  return AFinding.Place.Line > 0 ? TJson(AValue) : TJson();
}

TJson SarifRule(const CheckRules::TRuleInfo& ARule) {
  return {{"id", ARule.Name},
          {"shortDescription", {{"text", ARule.Description}}},
          {"defaultConfiguration", {{"level", CheckFindings::SeverityName(ARule.Severity)}}}};
}

TJson SarifLocation(const String& AFile, const TFinding& AFinding, const String& AWorkingFolder) {
  bool Relative = false;
  TJson Artifact = {{"uri", FileUri(AFile, AWorkingFolder, &Relative)}};
  if (Relative) Artifact["uriBaseId"] = SourceRoot;
  TJson Physical = {{"artifactLocation", Artifact}};
  if (AFinding.Place.Line > 0)
    Physical["region"] = {{"startLine", AFinding.Place.Line},
                          {"startColumn", AFinding.Place.Column}};
  return {{"physicalLocation", Physical}};
}

}  // namespace

const CheckRules::TRuleInfo UnreadableForm{
    "unreadable-form", TSeverity::Error,
    "a form file that cannot be read: missing, not a text form, or damaged"};

void TReport::Add(const String& AFile, std::vector<TFinding> AFindings) {
  Tally.Count(AFindings);
  Files.push_back({AFile, std::move(AFindings)});
}

TJson JsonReport(const TReport& AReport) {
  TJson Forms = TJson::array();
  for (const TCheckedFile& File : AReport.Files) {
    TJson Findings = TJson::array();
    for (const TFinding& F : File.Findings)
      Findings.push_back({{"line", PlaceOrNull(F.Place.Line, F)},
                          {"column", PlaceOrNull(F.Place.Column, F)},
                          {"severity", CheckFindings::SeverityName(F.Severity)},
                          {"rule", F.Rule},
                          {"component", F.Component},
                          {"message", F.Text}});
    Forms.push_back({{"file", System::QuotedText::Escaped(File.File)}, {"findings", Findings}});
  }
  return {{"forms", Forms}, {"errors", AReport.Tally.Errors}, {"warnings", AReport.Tally.Warnings}};
}

TJson SarifLog(const TReport& AReport, const String& AToolVersion, const String& AWorkingFolder) {
  std::vector<CheckRules::TRuleInfo> Rules = CheckRules::RuleInfos();
  Rules.push_back(UnreadableForm);
  TJson RuleList = TJson::array();
  for (const CheckRules::TRuleInfo& R : Rules) RuleList.push_back(SarifRule(R));
  TJson Results = TJson::array();
  for (const TCheckedFile& File : AReport.Files)
    for (const TFinding& F : File.Findings) {
      TJson Result = {{"ruleId", F.Rule}};
      for (std::size_t I = 0; I < Rules.size(); ++I)
        if (Rules[I].Name == F.Rule) Result["ruleIndex"] = I;
      Result["level"] = CheckFindings::SeverityName(F.Severity);
      Result["message"] = {{"text", F.Text}};
      Result["locations"] = TJson::array({SarifLocation(File.File, F, AWorkingFolder)});
      Results.push_back(std::move(Result));
    }
  const String Root = AWorkingFolder.ends_with('/') ? AWorkingFolder : AWorkingFolder + "/";
  TJson Run = {
      {"tool",
       {{"driver", {{"name", "kivo-ide"}, {"version", AToolVersion}, {"rules", RuleList}}}}},
      {"originalUriBaseIds", {{SourceRoot, {{"uri", "file://" + PercentEncoded(Root)}}}}},
      {"results", Results}};
  return {{"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
          {"version", "2.1.0"},
          {"runs", TJson::array({Run})}};
}

String FileUri(const String& AFile, const String& AWorkingFolder, bool* ARelative) {
  const fs::path Path = fs::path(AFile).lexically_normal();
  fs::path Relative = Path;
  if (Path.is_absolute()) Relative = Path.lexically_relative(AWorkingFolder);
  const bool Under =
      !Relative.empty() && !Relative.is_absolute() && *Relative.begin() != ".." && Relative != ".";
  if (ARelative) *ARelative = Under;
  if (Under) return PercentEncoded(Relative.string());
  const fs::path Absolute =
      Path.is_absolute() ? Path : (fs::path(AWorkingFolder) / Path).lexically_normal();
  return "file://" + PercentEncoded(Absolute.string());
}

}  // namespace CheckReport
