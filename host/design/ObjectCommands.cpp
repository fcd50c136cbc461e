// host/design/ObjectCommands.cpp: objects that no component stands for moved, sized, deleted,
// renamed and set.
#include "ObjectCommands.hpp"

#include <stdexcept>

namespace Design {
namespace {

// The names split into the tree's foreign objects and the package's components.
struct TSplit {
  std::vector<std::string> Foreign;
  std::vector<std::string> Components;
};

TSplit Split(TObjectTree& ATree, const std::vector<std::string>& ANames) {
  TSplit Out;
  for (const std::string& Name : ANames)
    (ATree.IsForeign(Name) ? Out.Foreign : Out.Components).push_back(Name);
  return Out;
}

}  // namespace

TOutcome TBoundsCommand::Apply(TDesignedForm& AForm, TSelection&) {
  const bool Sizes = FDw != 0 || FDh != 0;
  FName = (Sizes ? "size of " : "move of ") + Counted(FNames);
  FTouched.Changed = FNames;
  const TSplit Names = Split(FTree, FNames);
  if (Sizes && !Names.Components.empty())
    throw std::invalid_argument(Names.Components.front() +
                                " has no size on the form: only its place can change");
  FTree.ChangeBounds(Names.Foreign, FDx, FDy, FDw, FDh);
  if (!Names.Components.empty()) AForm.MoveComponents(Names.Components, FDx, FDy);
  return Said((Sizes ? "Sized " : "Moved ") + Counted(FNames));
}

TOutcome TDeleteObjectsCommand::Apply(TDesignedForm& AForm, TSelection&) {
  FName = "deletion of " + Counted(FNames);
  FTouched.Removed = FNames;
  const TSplit Names = Split(FTree, FNames);
  if (!Names.Components.empty()) AForm.DeleteComponents(Names.Components);
  FTree.DeleteObjects(Names.Foreign);
  return Said("Deleted " + Counted(FNames));
}

TOutcome TRenameObjectCommand::Apply(TDesignedForm&, TSelection&) {
  FName = "rename of " + FNameNow + " to " + FNewName;
  FTouched.Changed = {FNewName};
  FTree.RenameObject(FNameNow, FNewName);
  TOutcome Outcome = Said("Renamed " + FNameNow + " to " + FNewName);
  Outcome.Renamed = {FNameNow, FNewName};
  return Outcome;
}

TOutcome TSetObjectPropertyCommand::Apply(TDesignedForm&, TSelection&) {
  FName = "change of " + FObject + "." + FProperty;
  FTouched.Changed = {FObject};
  FTree.SetObjectProperty(FObject, FProperty, FText);
  return Said("Set " + FObject + "." + FProperty);
}

}  // namespace Design
