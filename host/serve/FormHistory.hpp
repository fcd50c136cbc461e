// host/serve/FormHistory.hpp: the designer's undo history: each design step as the form's text
// before and after it, with the step's name ("move of 3 components") and the selection of the tab
// that took it before and after. Undoing gives back the text before, redoing the text after; a new
// step drops what was undone. Shared by every tab.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace Serve {

class TFormHistory {
 public:
  // Keeps the last ALimit steps; older ones are forgotten.
  explicit TFormHistory(std::size_t ALimit = 1000) : FLimit(ALimit) {}

  // Records a step; a step that left the text as it was is no step.
  void Record(const std::string& AName, std::string ABefore, std::string AAfter,
              std::vector<std::string> ASelectedBefore = {},
              std::vector<std::string> ASelectedAfter = {});

  // The name of the step Undo or Redo would take; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;

  // Steps back (or forward again) and returns the form's text to restore, and in ASelected, when
  // given, the selection to restore with it. Raises std::invalid_argument when there is nothing to
  // undo (or redo).
  const std::string& Undo(std::vector<std::string>* ASelected = nullptr);
  const std::string& Redo(std::vector<std::string>* ASelected = nullptr);

 private:
  struct TStep {
    std::string Name;
    std::string Before;
    std::string After;
    std::vector<std::string> SelectedBefore;
    std::vector<std::string> SelectedAfter;
  };
  std::size_t FLimit;
  std::deque<TStep> FSteps;
  std::size_t FDone = 0;  // the steps before this index are done, the others undone
};

}  // namespace Serve
