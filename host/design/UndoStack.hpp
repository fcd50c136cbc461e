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
  // Keeps the last ALimit steps, and no more than ABytes of their records but the last step's:
  // older ones are forgotten.
  explicit TUndoStack(std::size_t ALimit = 1000, std::size_t ABytes = std::size_t{256} << 20)
      : FLimit(ALimit), FBytesLimit(ABytes) {}

  // Takes a command that has run; one that changed nothing is no step. Returns how many of the
  // oldest steps it made the stack forget to stay within its bytes.
  std::size_t Push(TCommandPtr ACommand);
  // What the steps' records hold, in bytes.
  std::size_t Bytes() const { return FBytes; }
  std::size_t BytesLimit() const { return FBytesLimit; }

  // The name of the step Undo or Redo would take; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;

  // Steps back (or forward again) on AForm, giving ASelection what was selected where the step
  // leaves the form. Raises std::invalid_argument when there is nothing to undo (or redo).
  void Undo(TDesignedForm& AForm, TSelection& ASelection);
  void Redo(TDesignedForm& AForm, TSelection& ASelection);

 private:
  void Forget();  // the oldest step

  std::size_t FLimit;
  std::size_t FBytesLimit;
  std::size_t FBytes = 0;
  std::deque<TCommandPtr> FSteps;
  std::size_t FDone = 0;  // the steps before this index are done, the others undone
};

}  // namespace Design
