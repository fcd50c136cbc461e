// host/design/DeleteCommand.cpp: components deleted.
#include "DeleteCommand.hpp"

namespace Design {

TOutcome TDeleteCommand::Apply(TDesignedForm& AForm, TSelection&) {
  FName = "deletion of " + Counted(FNames);
  FTouched.Removed = FNames;
  AForm.DeleteComponents(FNames);
  return Said("Deleted " + Counted(FNames));
}

}  // namespace Design
