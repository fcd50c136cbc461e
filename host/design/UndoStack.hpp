// host/design/UndoStack.hpp: the designer's undo stack: the commands done, in order, each undone
// by its own record and redone by it; a new command drops what was undone. Shared by every tab.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "DesignCommand.hpp"

namespace Design {

class TUndoStack {
 public:
  // Keeps the last ALimit steps; older ones are forgotten.
  explicit TUndoStack(std::size_t ALimit = 1000) : FLimit(ALimit) {}

  // Takes a command that has run; one that changed nothing is no step.
  void Push(TCommandPtr ACommand);

  // The name of the step Undo or Redo would take; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;

  // Steps back (or forward again) on AForm, giving ASelection what was selected where the step
  // leaves the form. Raises std::invalid_argument when there is nothing to undo (or redo).
  void Undo(TDesignedForm& AForm, TSelection& ASelection);
  void Redo(TDesignedForm& AForm, TSelection& ASelection);

 private:
  std::size_t FLimit;
  std::deque<TCommandPtr> FSteps;
  std::size_t FDone = 0;  // the steps before this index are done, the others undone
};

}  // namespace Design
