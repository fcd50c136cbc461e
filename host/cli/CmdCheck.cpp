// host/cli/CmdCheck.cpp: `kivo-ide [--form FILE]... check [--here] [--ignore RULE]...`: each
// form's bindings and wiring checked before it runs, one line a finding in the compiler's
// format, then a summary; exit status 1 when anything is an error, 2 when a form could not be
// read (which is reported as a finding of its own, the others checked on).
#include <algorithm>
#include <memory>
#include <ostream>

#include "CheckRules.hpp"
#include "HostCommand.hpp"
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

// The finding that stands for a form that could not be read: at the fault in its text, else at
// its start.
CheckFindings::TFinding Unreadable(const std::exception& AFault) {
  CheckFindings::TFinding F{CheckFindings::TSeverity::Error, "unreadable-form", {}, {1, 1},
                            System::QuotedText::Shown(AFault.what())};
  if (const auto* Fault = dynamic_cast<const FormFileSession::EFormFileFault*>(&AFault)) {
    F.Place = {Fault->Fault().Line(), Fault->Fault().Column()};
    F.Text = System::QuotedText::Shown(Fault->Fault().Detail());
  }
  return F;
}

int RunCheck(HostSession::THostSession& ASession, const std::vector<String>&) {
  const HostOptions::THostOptions& Options = ASession.Options();
  RequireKnownRules(Options.Ignored);
  std::unique_ptr<CheckMachine::THereMachine> Here;
  if (Options.Here) Here = std::make_unique<CheckMachine::THereMachine>();
  CheckFindings::TTally Tally;
  const auto Print = [&](const String& AFile, const std::vector<CheckFindings::TFinding>& AFound) {
    for (const CheckFindings::TFinding& F : AFound)
      ASession.Out() << CheckFindings::FindingLine(AFile, F) << "\n";
    Tally.Count(AFound);
  };
  const auto Report = [&](const String& AFile, const CheckedForm::TCheckedForm& AForm) {
    Print(AFile, CheckRules::Check(AForm, Here.get(), Options.Ignored));
  };
  bool BadInput = false;
  if (Options.FormFiles.empty()) {
    Report(ASession.Form().Name(), CheckedForm::ReadCheckedForm(ASession.Form(), nullptr));
  } else {
    ASession.Package();
    // A form that cannot be read is reported in its place and the others are checked on.
    for (const String& File : Options.FormFiles) try {
        const HostSession::TOpenedForm Form = HostSession::OpenFormFile(File);
        Report(File, CheckedForm::ReadCheckedForm(*Form.Root, &Form.File->Binding()));
      } catch (const System::SysUtils::Exception& E) {
        BadInput = true;
        Print(File, {Unreadable(E)});
      }
  }
  ASession.Out() << CheckFindings::SummaryLine(Tally) << "\n";
  return BadInput ? 2 : Tally.Errors > 0 ? 1 : 0;
}

}  // namespace

extern const TCommand CmdCheck{
    .Name = "check",
    .Arguments = "[--here] [--ignore RULE]",
    .Summary =
        "each --form's bindings and wiring checked, FILE:LINE:COLUMN: error|warning: TEXT "
        "[rule] a line; exit status 1 with an error",
    .MinArguments = 0,
    .MaxArguments = 0,
    .Run = &RunCheck,
};

}  // namespace HostCommands
