// host/serve/FormHistory.hpp: the designer's undo history: each design step as the form's text
// before and after it, with the step's name ("move of 3 components"). Undoing gives back the text
// before, redoing the text after; a new step drops what was undone. Shared by every tab.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace Serve {

class TFormHistory {
 public:
  // Keeps the last ALimit steps; older ones are forgotten.
  explicit TFormHistory(std::size_t ALimit = 1000) : FLimit(ALimit) {}

  // Records a step; a step that left the text as it was is no step.
  void Record(const std::string& AName, std::string ABefore, std::string AAfter);

  // The name of the step Undo or Redo would take; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;

  // Steps back (or forward again) and returns the form's text to restore. Raises
  // std::invalid_argument when there is nothing to undo (or redo).
  const std::string& Undo();
  const std::string& Redo();

 private:
  struct TStep {
    std::string Name;
    std::string Before;
    std::string After;
  };
  std::size_t FLimit;
  std::deque<TStep> FSteps;
  std::size_t FDone = 0;  // the steps before this index are done, the others undone
};

}  // namespace Serve
