// host/design/MoveCommand.cpp: components moved.
#include "MoveCommand.hpp"

namespace Design {

TOutcome TMoveCommand::Apply(TDesignedForm& AForm, TSelection&) {
  FName = "move of " + Counted(FNames);
  FTouched.Changed = FNames;
  AForm.MoveComponents(FNames, FDx, FDy);
  return Said("Moved " + Counted(FNames));
}

}  // namespace Design
