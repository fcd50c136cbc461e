// host/design/PasteCommands.hpp: form text pasted as components, and components duplicated (their
// own text pasted); the pasted components become the selection.
#pragma once

#include "DesignCommand.hpp"

namespace Design {

class TPasteCommand final : public TDesignCommand {
 public:
  explicit TPasteCommand(std::string AText) : FText(std::move(AText)) {}
  bool KeepsSteady() const override { return true; }

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::string FText;
};

class TDuplicateCommand final : public TDesignCommand {
 public:
  explicit TDuplicateCommand(std::vector<std::string> ANames) : FNames(std::move(ANames)) {}
  bool KeepsSteady() const override { return true; }

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::vector<std::string> FNames;
};

}  // namespace Design
