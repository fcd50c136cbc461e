// host/design/DeleteCommand.hpp: deleting components, in the order named.
#pragma once

#include "DesignCommand.hpp"

namespace Design {

class TDeleteCommand final : public TDesignCommand {
 public:
  explicit TDeleteCommand(std::vector<std::string> ANames) : FNames(std::move(ANames)) {}

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::vector<std::string> FNames;
};

}  // namespace Design
