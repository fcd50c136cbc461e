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

// The editor classes for the components on the form, each once, in the order first met.
std::vector<TClass> SelectionEditorClasses(DesignIntf::IDesigner& ADesigner) {
  std::vector<TClass> Result;
  const auto Add = [&](const System::TObject* AObject) {
    const TClass Editor = DesignRegistry::FindSelectionEditor(AObject->ClassType());
    if (Editor && std::find(Result.begin(), Result.end(), Editor) == Result.end())
      Result.push_back(Editor);
  };
  const TComponent* Root = ADesigner.GetRoot();
  for (int I = 0; I < Root->ComponentCount(); ++I) Add(Root->Components(I));
  for (const System::Classes::TPersistent* Selected : ADesigner.GetSelections())
    if (Selected) Add(Selected);
  return Result;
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
  for (const TClass EditorClass : SelectionEditorClasses(ADesigner))
    DesignEditors::CreateSelectionEditor(EditorClass, &ADesigner)->RequiresUnits(AddUnit);
  return Units;
}

}  // namespace UsesClause
