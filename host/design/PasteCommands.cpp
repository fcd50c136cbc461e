// host/design/PasteCommands.cpp: components pasted or duplicated and selected.
#include "PasteCommands.hpp"

namespace Design {
namespace {

// "KvTCPServer2", or "KvTCPServer2, KvUDPServer3"; past three names their count, so that a
// status line of thousands stays one short line.
std::string Listed(const std::vector<std::string>& ANames) {
  if (ANames.size() > 3) return Counted(ANames);
  std::string Text;
  for (const std::string& Name : ANames) Text += (Text.empty() ? "" : ", ") + Name;
  return Text;
}

TOutcome Pasted(std::vector<std::string> ANames, const char* AWord, TSelection& ASelection) {
  ASelection.Select(ANames);
  TOutcome Outcome = Said(AWord + Listed(ANames));
  Outcome.Pasted = std::move(ANames);
  return Outcome;
}

}  // namespace

TOutcome TPasteCommand::Apply(TDesignedForm& AForm, TSelection& ASelection) {
  std::vector<std::string> Names = AForm.Paste(FText);
  FName = "paste of " + Counted(Names);
  FTouched.Added = Names;
  return Pasted(std::move(Names), "Pasted ", ASelection);
}

TOutcome TDuplicateCommand::Apply(TDesignedForm& AForm, TSelection& ASelection) {
  std::vector<std::string> Names = AForm.Paste(AForm.CopyText(FNames));
  FName = "duplicate of " + Counted(Names);
  FTouched.Added = Names;
  return Pasted(std::move(Names), "Duplicated as ", ASelection);
}

}  // namespace Design
