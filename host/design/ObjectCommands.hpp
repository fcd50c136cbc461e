// host/design/ObjectCommands.hpp: the design actions on objects that no component stands for:
// each a command whose record is the form text it changed, as the other commands' are. The
// package's own components among the names go the way their own commands take them.
#pragma once

#include "DesignCommand.hpp"
#include "ObjectTree.hpp"

namespace Design {

// Moves and sizes the objects (and moves the components) of those names, as one step.
class TBoundsCommand final : public TDesignCommand {
 public:
  TBoundsCommand(TObjectTree& ATree, std::vector<std::string> ANames, int ADx, int ADy, int ADw,
                 int ADh)
      : FTree(ATree), FNames(std::move(ANames)), FDx(ADx), FDy(ADy), FDw(ADw), FDh(ADh) {}

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  TObjectTree& FTree;
  std::vector<std::string> FNames;
  int FDx, FDy, FDw, FDh;
};

// Deletes the objects and components of those names, as one step.
class TDeleteObjectsCommand final : public TDesignCommand {
 public:
  TDeleteObjectsCommand(TObjectTree& ATree, std::vector<std::string> ANames)
      : FTree(ATree), FNames(std::move(ANames)) {}

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  TObjectTree& FTree;
  std::vector<std::string> FNames;
};

class TRenameObjectCommand final : public TDesignCommand {
 public:
  TRenameObjectCommand(TObjectTree& ATree, std::string AName, std::string ANewName)
      : FTree(ATree), FNameNow(std::move(AName)), FNewName(std::move(ANewName)) {}

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  TObjectTree& FTree;
  std::string FNameNow;
  std::string FNewName;
};

class TSetObjectPropertyCommand final : public TDesignCommand {
 public:
  TSetObjectPropertyCommand(TObjectTree& ATree, std::string AName, std::string AProperty,
                            std::string AText)
      : FTree(ATree),
        FObject(std::move(AName)),
        FProperty(std::move(AProperty)),
        FText(std::move(AText)) {}

 protected:
  TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) override;

 private:
  TObjectTree& FTree;
  std::string FObject;
  std::string FProperty;
  std::string FText;
};

}  // namespace Design
