// host/cli/CmdCheck.cpp: `kivo-ide [--form FILE]... check [--here] [--ignore RULE]... [--format
// text|json|sarif] [FILE|FOLDER]...`: each form's bindings and wiring checked before it runs,
// reported one line a finding in the compiler's format and a summary, or as one JSON or SARIF
// document; exit status 1 when anything is an error, 2 when a form could not be read (which is
// reported as a finding of its own, the others checked on).
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>

#include "CheckFiles.hpp"
#include "CheckReport.hpp"
#include "HostCommand.hpp"
#include "HostHelp.hpp"
#include "HostJson.hpp"
#include "NearestName.hpp"
#include "System.QuotedText.hpp"

namespace HostCommands {

namespace {

using System::String;

void RequireKnownRules(const std::vector<String>& ARules) {
  const std::vector<String>& Known = CheckRules::RuleNames();
  for (const String& Rule : ARules)
    if (std::find(Known.begin(), Known.end(), Rule) == Known.end())
      throw HostOptions::EUsageError("--ignore: unknown rule " + System::QuotedText::Quote(Rule) +
                                     NearestName::NearestHint(Rule, Known));
}

CheckFindings::TFinding Unreadable(const String& AText, CheckFindings::TPlace APlace = {1, 1}) {
  return {CheckFindings::TSeverity::Error,
          CheckReport::UnreadableForm.Name,
          {},
          APlace,
          System::QuotedText::Shown(AText)};
}

// The finding that stands for a form that could not be read: at the fault in its text, else at
// its start.
CheckFindings::TFinding Unreadable(const std::exception& AFault) {
  if (const auto* Fault = dynamic_cast<const FormFileSession::EFormFileFault*>(&AFault))
    return Unreadable(Fault->Fault().Detail(), {Fault->Fault().Line(), Fault->Fault().Column()});
  return Unreadable(AFault.what());
}

// The same form named twice (a folder and a file in it, say) is checked once, where first named.
// Its folder is resolved, not its own name: a link beside the form is a file of its own here.
bool FirstTime(std::set<std::filesystem::path>& ASeen, const String& AFile) {
  std::error_code Error;
  std::filesystem::path File = std::filesystem::absolute(AFile, Error);
  if (Error) File = AFile;
  const std::filesystem::path Folder = std::filesystem::weakly_canonical(File.parent_path(), Error);
  return ASeen.insert(Error ? File : Folder / File.filename()).second;
}

String WorkingFolder() {
  std::error_code Error;
  const std::filesystem::path Folder = std::filesystem::current_path(Error);
  return Error ? String("/") : Folder.string();
}

int RunCheck(HostSession::THostSession& ASession, const std::vector<String>& AArgs) {
  const HostOptions::THostOptions& Options = ASession.Options();
  RequireKnownRules(Options.Ignored);
  const bool Text = Options.Format.empty() || Options.Format == "text";
  std::unique_ptr<CheckMachine::THereMachine> Here;
  if (Options.Here) Here = std::make_unique<CheckMachine::THereMachine>();
  CheckReport::TReport Report;
  // Text lines go out as each form is done, so that a long check shows its progress.
  const auto Add = [&](const String& AFile, std::vector<CheckFindings::TFinding> AFound) {
    if (Text)
      for (const CheckFindings::TFinding& F : AFound)
        ASession.Out() << CheckFindings::FindingLine(AFile, F) << "\n";
    Report.Add(AFile, std::move(AFound));
  };
  std::vector<String> Named = Options.FormFiles;
  Named.insert(Named.end(), AArgs.begin(), AArgs.end());
  if (std::find(Named.begin(), Named.end(), String()) != Named.end())
    throw HostOptions::EUsageError("check: an empty file name");
  bool BadInput = false;
  std::set<std::filesystem::path> Seen;
  if (Named.empty()) {
    Add(ASession.Form().Name(),
        CheckRules::Check(CheckedForm::ReadCheckedForm(ASession.Form(), nullptr), Here.get(),
                          Options.Ignored));
  } else {
    ASession.Package();
    for (const String& Path : Named) {
      const std::vector<CheckFiles::TCheckedFile> Files = CheckFiles::FormFiles(Path);
      // A folder named in vain (a mistyped one, say) is said, though it breaks no rule.
      if (Files.empty())
        ASession.Err() << "kivo-ide: no form file (*.dfm) in the folder "
                       << System::QuotedText::Quote(Path) << "\n";
      // A form that cannot be read is reported in its place and the others are checked on.
      for (const CheckFiles::TCheckedFile& File : Files) try {
          if (!FirstTime(Seen, File.File)) continue;
          if (!File.Fault.empty()) throw System::SysUtils::Exception(File.Fault);
          const HostSession::TOpenedForm Form =
              HostSession::OpenFormFile(File.File, FormFileBinding::TOpening::ForReading);
          Add(File.File,
              CheckRules::Check(CheckedForm::ReadCheckedForm(*Form.Root, &Form.File->Binding()),
                                Here.get(), Options.Ignored));
        } catch (const System::SysUtils::Exception& E) {
          BadInput = true;
          Add(File.File, {Unreadable(E)});
        }
    }
  }
  if (Text)
    ASession.Out() << CheckFindings::SummaryLine(Report.Tally) << "\n";
  else if (Options.Format == "json")
    HostJson::Print(ASession.Out(), CheckReport::JsonReport(Report));
  else
    HostJson::Print(ASession.Out(),
                    CheckReport::SarifLog(Report, HostHelp::ProgramVersion(), WorkingFolder()));
  return BadInput ? 2 : Report.Tally.Errors > 0 ? 1 : 0;
}

}  // namespace

extern const TCommand CmdCheck{
    .Name = "check",
    .Arguments = "[FILE|FOLDER]...",
    .Summary =
        "the bindings and wiring of each form named, of each .dfm file in a folder named, and of "
        "each --form: FILE:LINE:COLUMN: error|warning: TEXT [rule] a line (--format json or "
        "sarif: one document); --here, --ignore RULE; exit status 1 with an error",
    .MinArguments = 0,
    .MaxArguments = INT_MAX,
    .Run = &RunCheck,
    .OnlyReads = true,
};

}  // namespace HostCommands
