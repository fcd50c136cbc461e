// host/design/AddCommand.cpp: a component added and selected.
#include "AddCommand.hpp"

namespace Design {

TOutcome TAddCommand::Apply(TDesignedForm& AForm, TSelection& ASelection) {
  const std::string Name = AForm.AddComponent(FClassName, FAt);
  ASelection.Select({Name});
  FName = "adding " + Name;
  FTouched.Added = {Name};
  return Said("Added " + Name);
}

}  // namespace Design
