// host/design/DesignCommand.cpp: running a command and applying its record either way.
#include "DesignCommand.hpp"

#include "System.Guards.hpp"

namespace Design {

TOutcome TDesignCommand::Run(TDesignedForm& AForm, TSelection& ASelection) {
  if (!Records()) return Apply(AForm, ASelection);
  const std::string Before = AForm.FormText();
  FRecord.SelectedBefore = ASelection.Names();
  System::TScopeExit Recorded([&] {
    FRecord.Text = TTextChange::Between(Before, AForm.FormText());
    FRecord.SelectedAfter = ASelection.Names();
    if (FName.empty()) FName = "a failed design action";
  });
  return Apply(AForm, ASelection);
}

void TDesignCommand::Undo(TDesignedForm& AForm, TSelection& ASelection) const {
  AForm.RestoreForm(FRecord.Text.Backward(AForm.FormText()));
  ASelection.Select(FRecord.SelectedBefore);
}

void TDesignCommand::Redo(TDesignedForm& AForm, TSelection& ASelection) const {
  AForm.RestoreForm(FRecord.Text.Forward(AForm.FormText()));
  ASelection.Select(FRecord.SelectedAfter);
}

std::size_t TDesignCommand::Size() const {
  std::size_t Bytes = sizeof(*this) + FName.size() + FRecord.Text.Size();
  for (const auto* Names : {&FRecord.SelectedBefore, &FRecord.SelectedAfter})
    for (const std::string& Name : *Names) Bytes += Name.size();
  return Bytes;
}

std::string Counted(const std::vector<std::string>& ANames) {
  return ANames.size() == 1 ? ANames.front() : std::to_string(ANames.size()) + " components";
}

std::string NothingMoved(const std::vector<std::string>& ANames) {
  return "Moved nothing: " + Counted(ANames) + (ANames.size() == 1 ? " stays" : " stay") +
         " where " + (ANames.size() == 1 ? "it was" : "they were");
}

TOutcome DroppedOutcome(std::vector<std::string> AComponents, std::string AProperty,
                        std::vector<std::string> ALines) {
  TOutcome Outcome;
  for (const std::string& Line : ALines)
    Outcome.Message += (Outcome.Message.empty() ? "" : "; ") + Line;
  Outcome.Dropped =
      TOutcome::TDropped{std::move(AComponents), std::move(AProperty), std::move(ALines)};
  return Outcome;
}

std::size_t CharacterAt(const std::string& AText, std::size_t AAt) {
  std::size_t Characters = 1;
  for (std::size_t I = 0; I < AAt; ++I) Characters += (AText[I] & 0xC0) != 0x80;
  return Characters;
}

}  // namespace Design
