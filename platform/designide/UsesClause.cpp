// platform/designide/UsesClause.cpp: collects the selection editors of a form's components and
// the unit names they give.
#include "UsesClause.hpp"

#include <algorithm>

#include "DesignEditors.hpp"
#include "DesignRegistry.hpp"

namespace UsesClause {

using System::String;
using System::TClass;
using System::Classes::TComponent;

namespace {

// The editor classes for the components on the form (those the root owns, and theirs in turn),
// each once, in the order first met.
void AddSelectionEditorClasses(const TComponent& AOwner, std::vector<TClass>& AClasses) {
  for (int I = 0; I < AOwner.ComponentCount(); ++I) {
    const TComponent* Component = AOwner.Components(I);
    const TClass Editor = DesignRegistry::FindSelectionEditor(Component->ClassType());
    if (Editor && std::find(AClasses.begin(), AClasses.end(), Editor) == AClasses.end())
      AClasses.push_back(Editor);
    AddSelectionEditorClasses(*Component, AClasses);
  }
}

}  // namespace

std::vector<String> RequiredUnits(DesignIntf::IDesigner& ADesigner) {
  std::vector<String> Units;
  if (!ADesigner.GetRoot()) return Units;
  const auto AddUnit = [&](const String& AUnit) {
    const bool Known = std::any_of(Units.begin(), Units.end(), [&](const String& AKnown) {
      return System::SysUtils::SameText(AKnown, AUnit);
    });
    if (!Known) Units.push_back(AUnit);
  };
  std::vector<TClass> EditorClasses;
  AddSelectionEditorClasses(*ADesigner.GetRoot(), EditorClasses);
  for (const TClass EditorClass : EditorClasses)
    DesignEditors::CreateSelectionEditor(EditorClass, &ADesigner)->RequiresUnits(AddUnit);
  return Units;
}

}  // namespace UsesClause
