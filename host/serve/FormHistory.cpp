// host/serve/FormHistory.cpp: recording, undoing and redoing design steps.
#include "FormHistory.hpp"

#include <stdexcept>

namespace Serve {

void TFormHistory::Record(const std::string& AName, std::string ABefore, std::string AAfter) {
  if (ABefore == AAfter) return;
  FSteps.erase(FSteps.begin() + static_cast<std::ptrdiff_t>(FDone), FSteps.end());
  FSteps.push_back({AName, std::move(ABefore), std::move(AAfter)});
  if (FSteps.size() > FLimit) FSteps.pop_front();
  FDone = FSteps.size();
}

std::string TFormHistory::UndoName() const { return FDone > 0 ? FSteps[FDone - 1].Name : ""; }

std::string TFormHistory::RedoName() const {
  return FDone < FSteps.size() ? FSteps[FDone].Name : "";
}

const std::string& TFormHistory::Undo() {
  if (FDone == 0) throw std::invalid_argument("Nothing to undo.");
  return FSteps[--FDone].Before;
}

const std::string& TFormHistory::Redo() {
  if (FDone == FSteps.size()) throw std::invalid_argument("Nothing to redo.");
  return FSteps[FDone++].After;
}

}  // namespace Serve
