// host/design/DialogCommands.hpp: the actions that open a dialog on a component and return once
// it has closed: a property's dialog, a verb of its component editor, and the editor's default
// verb (a double click).
#pragma once

#include "DesignCommand.hpp"

namespace Design {

class TEditPropertyCommand final : public TDesignCommand {
 public:
  TEditPropertyCommand(std::string AComponent, std::string AProperty)
      : FComponent(std::move(AComponent)), FProperty(std::move(AProperty)) {}
  bool OpensDialog() const override { return true; }

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::string FComponent;
  std::string FProperty;
};

class TVerbCommand final : public TDesignCommand {
 public:
  TVerbCommand(std::string AComponent, int AIndex)
      : FComponent(std::move(AComponent)), FIndex(AIndex) {}
  bool OpensDialog() const override { return true; }

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::string FComponent;
  int FIndex;
};

class TDefaultVerbCommand final : public TDesignCommand {
 public:
  explicit TDefaultVerbCommand(std::string AComponent) : FComponent(std::move(AComponent)) {}
  bool OpensDialog() const override { return true; }

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  std::string FComponent;
};

}  // namespace Design
