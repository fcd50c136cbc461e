// host/design/RenameCommand.cpp: a component renamed.
#include "RenameCommand.hpp"

namespace Design {

TOutcome TRenameCommand::Apply(TDesignedForm& AForm, TSelection& ASelection) {
  FName = "rename of " + FComponent + " to " + FNewName;
  AForm.RenameComponent(FComponent, FNewName);
  ASelection.Renamed(FComponent, FNewName);
  FTouched.Changed = {FNewName};
  TOutcome Outcome = Said("Renamed " + FComponent + " to " + FNewName);
  Outcome.Renamed = std::pair{FComponent, FNewName};
  return Outcome;
}

}  // namespace Design
