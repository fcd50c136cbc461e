// platform/designide/ObjectInspector.cpp: the object inspector's rows and its typing path.
#include "ObjectInspector.hpp"

#include <algorithm>

#include "NearestName.hpp"
#include "System.QuotedText.hpp"

namespace ObjectInspector {

using namespace System::TypInfo;
using DesignIntf::EPropertyError;
using System::Classes::TComponent;
using System::Classes::TPersistent;

namespace {

// The inspector lists a property a person can change: one with a setter, or an object property,
// whose editor works on the object itself.
bool IsShown(const TPropInfo* AProp) {
  return AProp->SetOrd || AProp->SetStr || AProp->PropType()->Kind == tkClass;
}

String DescribeSelection(const DesignIntf::TDesignerSelection& ASelection) {
  if (ASelection.empty()) return "the empty selection";
  const TPersistent* First = ASelection.front();
  const auto* Component = dynamic_cast<const TComponent*>(First);
  const String Name = Component ? Component->Name() : String();
  return Name.empty() ? First->ClassName() : Name + " (" + First->ClassName() + ")";
}

// The selection's shared properties: those of the first component that every other selected
// component has with the same type.
std::vector<const TPropInfo*> SharedProperties(const DesignIntf::TDesignerSelection& ASelection) {
  std::vector<const TPropInfo*> Result;
  if (ASelection.empty()) return Result;
  for (const TPropInfo* P : GetPropList(ASelection.front()->ClassType())) {
    if (!IsShown(P)) continue;
    const bool Shared = std::all_of(ASelection.begin() + 1, ASelection.end(), [&](auto* C) {
      const TPropInfo* Other = GetPropInfo(C->ClassType(), P->Name);
      return Other && Other->PropType() == P->PropType();
    });
    if (Shared) Result.push_back(P);
  }
  return Result;
}

}  // namespace

TObjectInspector::TObjectInspector(DesignIntf::IDesigner& ADesigner) : FDesigner(ADesigner) {}

std::vector<TInspectorRow> TObjectInspector::Rows() const {
  const DesignIntf::TDesignerSelection& Selection = FDesigner.GetSelections();
  std::vector<TInspectorRow> Rows;
  for (const TPropInfo* P : SharedProperties(Selection)) {
    auto Editor = DesignEditors::GetPropertyEditor(&FDesigner, Selection, P);
    const DesignIntf::TPropertyAttributes Attributes = Editor->GetAttributes();
    if (Selection.size() > 1 && !Attributes.Contains(DesignIntf::paMultiSelect)) continue;
    Rows.push_back({P->Name, Editor->GetValue(), Attributes});
  }
  std::stable_sort(Rows.begin(), Rows.end(), [](const TInspectorRow& A, const TInspectorRow& B) {
    return System::SysUtils::CompareText(A.Name, B.Name) < 0;
  });
  return Rows;
}

std::unique_ptr<DesignEditors::TPropertyEditor> TObjectInspector::EditorFor(
    const String& APropName) const {
  const DesignIntf::TDesignerSelection& Selection = FDesigner.GetSelections();
  std::vector<String> Names;
  for (const TPropInfo* P : SharedProperties(Selection)) {
    if (System::SysUtils::SameText(P->Name, APropName))
      return DesignEditors::GetPropertyEditor(&FDesigner, Selection, P);
    Names.emplace_back(P->Name);
  }
  throw EPropertyError("Unknown property " + System::QuotedText::Quote(APropName) + " of " +
                       DescribeSelection(Selection) + NearestName::NearestHint(APropName, Names));
}

String TObjectInspector::GetValue(const String& APropName) const {
  return EditorFor(APropName)->GetValue();
}

void TObjectInspector::SetValue(const String& APropName, const String& AText) const {
  auto Editor = EditorFor(APropName);
  if (Editor->GetAttributes().Contains(DesignIntf::paReadOnly))
    throw EPropertyError("Property " + Editor->GetName() + " cannot be typed into");
  Editor->SetValue(AText);
}

void TObjectInspector::Edit(const String& APropName) const { EditorFor(APropName)->Edit(); }

String FormatRow(const TInspectorRow& ARow) {
  String Line = ARow.Name + " = " + ARow.Value;
  if (ARow.Attributes.Contains(DesignIntf::paDialog)) Line += " [...]";
  return Line;
}

}  // namespace ObjectInspector
