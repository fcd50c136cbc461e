// host/design/UndoStack.cpp: pushing, undoing and redoing commands.
#include "UndoStack.hpp"

#include <stdexcept>

namespace Design {

void TUndoStack::Push(TCommandPtr ACommand) {
  if (!ACommand->Records() || !ACommand->Changed() || ACommand->Name().empty()) return;
  FSteps.erase(FSteps.begin() + static_cast<std::ptrdiff_t>(FDone), FSteps.end());
  FSteps.push_back(std::move(ACommand));
  if (FSteps.size() > FLimit) FSteps.pop_front();
  FDone = FSteps.size();
}

std::string TUndoStack::UndoName() const { return FDone > 0 ? FSteps[FDone - 1]->Name() : ""; }

std::string TUndoStack::RedoName() const {
  return FDone < FSteps.size() ? FSteps[FDone]->Name() : "";
}

void TUndoStack::Undo(TDesignedForm& AForm, TSelection& ASelection) {
  if (FDone == 0) throw std::invalid_argument("Nothing to undo.");
  FSteps[FDone - 1]->Undo(AForm, ASelection);
  --FDone;
}

void TUndoStack::Redo(TDesignedForm& AForm, TSelection& ASelection) {
  if (FDone == FSteps.size()) throw std::invalid_argument("Nothing to redo.");
  FSteps[FDone]->Redo(AForm, ASelection);
  ++FDone;
}

}  // namespace Design
