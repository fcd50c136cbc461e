// host/design/MoveCommand.hpp: moving components by an offset from where each stands now, to no
// less than 0 either way, whatever another tab did meanwhile.
#pragma once

#include "DesignCommand.hpp"

namespace Design {

class TMoveCommand final : public TDesignCommand {
 public:
  TMoveCommand(std::vector<std::string> ANames, int ADx, int ADy)
      : FNames(std::move(ANames)), FDx(ADx), FDy(ADy) {}
  bool KeepsSteady() const override { return true; }
  bool MovesOnly() const override { return true; }

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::vector<std::string> FNames;
  int FDx;
  int FDy;
};

}  // namespace Design
