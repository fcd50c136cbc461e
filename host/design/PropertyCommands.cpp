// host/design/PropertyCommands.cpp: a property's value typed, an event's handler named.
#include "PropertyCommands.hpp"

#include <stdexcept>

#include "System.SysUtils.hpp"

namespace Design {
namespace {

// A value is handed on as text that ends at its first NUL, which would cut the rest without a
// word: a value holding one is refused, with the place of the NUL counted in characters.
void RefuseNul(const std::string& AValue, const std::string& AWhere) {
  const std::size_t Nul = AValue.find('\0');
  if (Nul == std::string::npos) return;
  throw std::invalid_argument("The value for " + AWhere + " holds a NUL character at character " +
                              std::to_string(CharacterAt(AValue, Nul)) + "; not changed.");
}

}  // namespace

std::string PropertyOf(const std::vector<std::string>& AComponents, const std::string& AProperty) {
  return AComponents.size() == 1 ? AComponents.front() + "." + AProperty
                                 : AProperty + " of " + Counted(AComponents);
}

TOutcome TSetPropertyCommand::Apply(TDesignedForm& AForm, TSelection& ASelection) {
  const std::string Where = PropertyOf(FComponents, FProperty);
  FName = "change of " + Where;
  RefuseNul(FValue, Where);
  // Each component would take the one name in turn, the second refused once the first has it.
  if (FComponents.size() > 1 && System::SysUtils::SameText(FProperty, "Name"))
    throw std::invalid_argument("A name belongs to one component: " + Counted(FComponents) +
                                " cannot all take " + FValue + "; none renamed.");
  FTouched.Changed = FComponents;
  const std::vector<std::string> Dropped = AForm.SetProperty(FComponents, FProperty, FValue);
  TOutcome Outcome;
  if (FComponents.size() == 1 && System::SysUtils::SameText(FProperty, "Name")) {
    ASelection.Renamed(FComponents.front(), FValue);
    Outcome.Renamed = std::pair{FComponents.front(), FValue};
    FTouched.Changed = {FValue};
  }
  if (Dropped.empty()) {
    Outcome.Message = "Changed " + Where;
    return Outcome;
  }
  TOutcome Said = DroppedOutcome(FComponents, FProperty, Dropped);
  Said.Renamed = Outcome.Renamed;
  return Said;
}

TOutcome TSetHandlerCommand::Apply(TDesignedForm& AForm, TSelection&) {
  const std::string Where = PropertyOf(FComponents, FEvent);
  FName = "change of " + Where;
  FTouched.Changed = FComponents;
  AForm.NameHandler(FComponents, FEvent);
  return Said("Changed " + Where);
}

}  // namespace Design
