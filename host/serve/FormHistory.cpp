// host/serve/FormHistory.cpp: recording, undoing and redoing design steps.
#include "FormHistory.hpp"

#include <stdexcept>

namespace Serve {

// Steps sit in one deque split at FDone: those before it can be undone, the rest redone. Record
// cuts off the undone tail before it appends. Undo and Redo only move FDone and hand back stored
// text, which the caller must apply.
void TFormHistory::Record(const std::string& AName, std::string ABefore, std::string AAfter,
                          std::vector<std::string> ASelectedBefore,
                          std::vector<std::string> ASelectedAfter) {
  if (ABefore == AAfter) return;
  FSteps.erase(FSteps.begin() + static_cast<std::ptrdiff_t>(FDone), FSteps.end());
  FSteps.push_back({AName, std::move(ABefore), std::move(AAfter), std::move(ASelectedBefore),
                    std::move(ASelectedAfter)});
  if (FSteps.size() > FLimit) FSteps.pop_front();
  // Set after the trim, so that with a limit of 1000 the 1001st step leaves FDone at 1000, not
  // past the end.
  FDone = FSteps.size();
}

std::string TFormHistory::UndoName() const { return FDone > 0 ? FSteps[FDone - 1].Name : ""; }

std::string TFormHistory::RedoName() const {
  return FDone < FSteps.size() ? FSteps[FDone].Name : "";
}

const std::string& TFormHistory::Undo(std::vector<std::string>* ASelected) {
  if (FDone == 0) throw std::invalid_argument("Nothing to undo.");
  // The returned text lives in this now undone step, which the next Record that changes something
  // erases.
  const TStep& Step = FSteps[--FDone];
  if (ASelected) *ASelected = Step.SelectedBefore;
  return Step.Before;
}

const std::string& TFormHistory::Redo(std::vector<std::string>* ASelected) {
  if (FDone == FSteps.size()) throw std::invalid_argument("Nothing to redo.");
  const TStep& Step = FSteps[FDone++];
  if (ASelected) *ASelected = Step.SelectedAfter;
  return Step.After;
}

}  // namespace Serve
