// host/design/RenameCommand.hpp: renaming a component; every selection follows it.
#pragma once

#include "DesignCommand.hpp"

namespace Design {

class TRenameCommand final : public TDesignCommand {
 public:
  TRenameCommand(std::string AComponent, std::string ANewName)
      : FComponent(std::move(AComponent)), FNewName(std::move(ANewName)) {}

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::string FComponent;
  std::string FNewName;
};

}  // namespace Design
