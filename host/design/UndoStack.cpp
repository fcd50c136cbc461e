// host/design/UndoStack.cpp: pushing, undoing and redoing commands.
#include "UndoStack.hpp"

#include <stdexcept>

namespace Design {

std::size_t TUndoStack::Push(TCommandPtr ACommand) {
  if (!ACommand->Records() || !ACommand->Changed()) return 0;
  while (FSteps.size() > FDone) {
    FBytes -= FSteps.back()->Size();
    FSteps.pop_back();
  }
  FBytes += ACommand->Size();
  FSteps.push_back(std::move(ACommand));
  if (FSteps.size() > FLimit) Forget();
  std::size_t Forgotten = 0;
  for (; FBytes > FBytesLimit && FSteps.size() > 1; ++Forgotten) Forget();
  FDone = FSteps.size();
  return Forgotten;
}

void TUndoStack::Forget() {
  FBytes -= FSteps.front()->Size();
  FSteps.pop_front();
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
