// host/design/DialogCommands.cpp: a property's dialog, a verb, the default verb.
#include "DialogCommands.hpp"

namespace Design {

TOutcome TEditPropertyCommand::Apply(TDesignedForm& AForm, TSelection&) {
  FName = "edit of " + FComponent + "." + FProperty;
  FTouched.Changed = {FComponent};
  std::vector<std::string> Dropped = AForm.EditProperty(FComponent, FProperty);
  if (Dropped.empty()) return {};
  return DroppedOutcome({FComponent}, FProperty, std::move(Dropped));
}

TOutcome TVerbCommand::Apply(TDesignedForm& AForm, TSelection&) {
  const nlohmann::json Verbs = AForm.Verbs(FComponent);
  FName = FComponent + " " +
          (FIndex >= 0 && FIndex < static_cast<int>(Verbs.size()) && Verbs[FIndex].is_string()
               ? Verbs[FIndex].get<std::string>()
               : "verb");
  FTouched.Changed = {FComponent};
  AForm.RunVerb(FComponent, FIndex);
  return {};
}

TOutcome TDefaultVerbCommand::Apply(TDesignedForm& AForm, TSelection&) {
  FName = "edit of " + FComponent;
  FTouched.Changed = {FComponent};
  const nlohmann::json Edited = AForm.EditComponent(FComponent);
  if (!Edited.contains("event")) return {};
  TOutcome::THandled Handled{Edited.value("event", ""), Edited.value("handler", ""),
                             Edited.value("made", false)};
  const std::string Event = FComponent + "." + Handled.Event;
  TOutcome Outcome = Said(Handled.Made ? "Created " + Handled.Handler + " for " + Event
                                       : Event + " is handled by " + Handled.Handler);
  Outcome.Handled = std::move(Handled);
  return Outcome;
}

}  // namespace Design
