// host/cli/CmdCheck.cpp: `kivo-ide [--form FILE]... check [--here] [--ignore RULE]...`: each
// form's bindings and wiring checked before it runs, one line a finding in the compiler's
// format, then a summary; exit status 1 when anything is an error.
#include <algorithm>
#include <memory>
#include <ostream>

#include "CheckRules.hpp"
#include "DataModule.hpp"
#include "DesignRegistry.hpp"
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

int RunCheck(HostSession::THostSession& ASession, const std::vector<String>&) {
  const HostOptions::THostOptions& Options = ASession.Options();
  RequireKnownRules(Options.Ignored);
  std::unique_ptr<CheckMachine::THereMachine> Here;
  if (Options.Here) Here = std::make_unique<CheckMachine::THereMachine>();
  CheckFindings::TTally Tally;
  const auto Report = [&](const String& AFile, const CheckedForm::TCheckedForm& AForm) {
    const std::vector<CheckFindings::TFinding> Findings =
        CheckRules::Check(AForm, Here.get(), Options.Ignored);
    for (const CheckFindings::TFinding& F : Findings)
      ASession.Out() << CheckFindings::FindingLine(AFile, F) << "\n";
    Tally.Count(Findings);
  };
  if (Options.FormFiles.empty()) {
    Report(ASession.Form().Name(), CheckedForm::ReadCheckedForm(ASession.Form(), nullptr));
  } else {
    ASession.Package();
    for (const String& File : Options.FormFiles) {
      DataModule::TDataModule Root(nullptr);
      Root.SetDesigning(true);
      const FormFileSession::TFormFileSession Form(File, Root, &DesignRegistry::FindComponentClass);
      Report(File, CheckedForm::ReadCheckedForm(Root, &Form.Binding()));
    }
  }
  ASession.Out() << CheckFindings::SummaryLine(Tally) << "\n";
  return Tally.Errors > 0 ? 1 : 0;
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
