// host/design/PropertyCommands.hpp: the inspector's changes: a value typed for a property of the
// selected components, and an event given its default handler's name by a double click.
#pragma once

#include "DesignCommand.hpp"

namespace Design {

class TSetPropertyCommand final : public TDesignCommand {
 public:
  TSetPropertyCommand(std::vector<std::string> AComponents, std::string AProperty,
                      std::string AValue)
      : FComponents(std::move(AComponents)),
        FProperty(std::move(AProperty)),
        FValue(std::move(AValue)) {}

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::vector<std::string> FComponents;
  std::string FProperty;
  std::string FValue;
};

class TSetHandlerCommand final : public TDesignCommand {
 public:
  TSetHandlerCommand(std::vector<std::string> AComponents, std::string AEvent)
      : FComponents(std::move(AComponents)), FEvent(std::move(AEvent)) {}

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::vector<std::string> FComponents;
  std::string FEvent;
};

// The step's words for a property of those components: "KvTCPServer1.Active", or "Active of
// 3 components".
std::string PropertyOf(const std::vector<std::string>& AComponents, const std::string& AProperty);

}  // namespace Design
