// host/design/PlaceCommand.hpp: putting several components at places of their own at once (an
// alignment, a snap to the grid), as one step.
#pragma once

#include "DesignCommand.hpp"

namespace Design {

class TPlaceCommand final : public TDesignCommand {
 public:
  explicit TPlaceCommand(std::vector<TDesignedForm::TPlace> APlaces)
      : FPlaces(std::move(APlaces)) {}
  bool KeepsSteady() const override { return true; }

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::vector<TDesignedForm::TPlace> FPlaces;
};

}  // namespace Design
