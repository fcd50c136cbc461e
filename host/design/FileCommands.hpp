// host/design/FileCommands.hpp: the form's file: a save (which records nothing: the form is as it
// was), the file read again, and an earlier run's recovery file restored or removed.
#pragma once

#include "DesignCommand.hpp"
#include "FormFiling.hpp"

namespace Design {

class TSaveCommand final : public TDesignCommand {
 public:
  enum class TKind { Save, SaveOver, SaveAs };
  // AText: the Disk mark confirmed for SaveOver, the new file for SaveAs.
  TSaveCommand(TFormFiling& AFiling, TKind AKind, std::string AText = {})
      : FFiling(AFiling), FKind(AKind), FText(std::move(AText)) {}
  bool KeepsSteady() const override { return true; }
  bool Records() const override { return false; }

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  TFormFiling& FFiling;
  TKind FKind;
  std::string FText;
};

class TReloadCommand final : public TDesignCommand {
 public:
  explicit TReloadCommand(TFormFiling& AFiling) : FFiling(AFiling) {}

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  TFormFiling& FFiling;
};

class TRecoverCommand final : public TDesignCommand {
 public:
  TRecoverCommand(TFormFiling& AFiling, bool ARestore) : FFiling(AFiling), FRestore(ARestore) {}

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  TFormFiling& FFiling;
  bool FRestore;
};

}  // namespace Design
