// host/design/PlaceCommand.cpp: components placed.
#include "PlaceCommand.hpp"

namespace Design {

TOutcome TPlaceCommand::Apply(TDesignedForm& AForm, TSelection&) {
  std::vector<std::string> Names;
  for (const TDesignedForm::TPlace& Place : FPlaces) Names.push_back(Place.Name);
  FName = "alignment of " + Counted(Names);
  FTouched.Changed = Names;
  const std::string Before = AForm.FormText();
  AForm.PlaceComponents(FPlaces);
  if (AForm.FormText() == Before) return Said(NothingMoved(Names));
  return Said("Aligned " + Counted(Names));
}

}  // namespace Design
