// host/design/AddCommand.hpp: adding a component from the palette, at the place it was dropped or
// at the next free one; the new component alone is selected.
#pragma once

#include "DesignCommand.hpp"

namespace Design {

class TAddCommand final : public TDesignCommand {
 public:
  TAddCommand(std::string AClassName, nlohmann::json AAt /* {"left", "top"} or null */)
      : FClassName(std::move(AClassName)), FAt(std::move(AAt)) {}

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::string FClassName;
  nlohmann::json FAt;
};

}  // namespace Design
