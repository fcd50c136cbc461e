// host/design/MoveCommand.cpp: components moved.
#include "MoveCommand.hpp"

namespace Design {

TOutcome TMoveCommand::Apply(TDesignedForm& AForm, TSelection&) {
  FName = "move of " + Counted(FNames);
  FTouched.Changed = FNames;
  const std::string Before = AForm.FormText();
  AForm.MoveComponents(FNames, FDx, FDy);
  if (AForm.FormText() == Before) return Said(NothingMoved(FNames));
  return Said("Moved " + Counted(FNames));
}

}  // namespace Design
