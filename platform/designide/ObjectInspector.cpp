// platform/designide/ObjectInspector.cpp: the object inspector's rows (page, kind, value list,
// default-ness, values that differ across the selection) and its typing path.
#include "ObjectInspector.hpp"

#include <algorithm>

#include "NearestName.hpp"
#include "System.QuotedText.hpp"

namespace ObjectInspector {

using namespace System::TypInfo;
using DesignIntf::EPropertyError;
using System::Classes::TCollection;
using System::Classes::TComponent;
using System::Classes::TPersistent;
using System::Classes::TStrings;

namespace {

// The inspector lists a property a person can change: one with a setter, or an object property,
// whose editor works on the object itself.
bool IsShown(const TPropInfo* AProp) {
  return AProp->SetOrd || AProp->SetStr || AProp->PropType()->Kind == tkClass;
}

String DescribeSelection(const DesignIntf::IDesigner& ADesigner) {
  const DesignIntf::TDesignerSelection& Selection = ADesigner.GetSelections();
  if (Selection.empty()) return "the empty selection";
  const TPersistent* First = Selection.front();
  // The selection holds persistent objects, and one that is not a component has no name, so it is
  // described by its class alone.
  const auto* Component = dynamic_cast<const TComponent*>(First);
  const String Name = Component ? Component->Name() : String();
  // The root's class is asked of the designer, which may know it under the name used in the form's
  // file.
  const String Class =
      First == ADesigner.GetRoot() ? ADesigner.GetRootClassName() : First->ClassName();
  // A component Button1 of class TButton reads "Button1 (TButton)"; an unnamed one reads
  // "TButton".
  return Name.empty() ? Class : Name + " (" + Class + ")";
}

// The selection's shared properties: those of the first component that every other selected
// component has with the same type.
std::vector<const TPropInfo*> SharedProperties(const DesignIntf::TDesignerSelection& ASelection) {
  std::vector<const TPropInfo*> Result;
  if (ASelection.empty()) return Result;
  // The first object's list supplies both the order and the descriptors of the result; the others
  // can only remove entries from it.
  for (const TPropInfo* P : GetPropList(ASelection.front()->ClassType())) {
    if (!IsShown(P)) continue;
    // With one object selected the range is empty and all_of is true, so every property that
    // passes IsShown stays.
    const bool Shared = std::all_of(ASelection.begin() + 1, ASelection.end(), [&](auto* C) {
      const TPropInfo* Other = GetPropInfo(C->ClassType(), P->Name);
      // The same name is not enough, because a single editor will serve the property on the whole
      // selection.
      return Other && Other->PropType() == P->PropType();
    });
    if (Shared) Result.push_back(P);
  }
  return Result;
}

bool IsReference(const TPropInfo& AProp) {
  return AProp.PropType()->Kind == tkClass &&
         AProp.PropType()->InheritsFrom(TComponent::ClassInfo());
}

// Whether an instance holds the property's declared default: an ordinal its default value (one
// declared without a default has none to differ from), a text or an event nothing, a reference
// no component, a list or a collection no entries.
bool HoldsDefault(const TPersistent& AInstance, const TPropInfo& AProp) {
  // Both getters must report nothing: a reference whose pointer is 0 but whose text still names a
  // component counts as set.
  if (IsReference(AProp))
    return (!AProp.GetOrd || AProp.GetOrd(&AInstance) == 0) &&
           (!AProp.GetStr || AProp.GetStr(&AInstance).empty());
  if (AProp.PropType()->Kind == tkClass) {
    // For a class property the ordinal getter yields the object's address, which is turned back
    // into a pointer here.
    const auto* Object = AProp.GetOrd
                             ? reinterpret_cast<const System::TObject*>(
                                   static_cast<System::NativeInt>(AProp.GetOrd(&AInstance)))
                             : nullptr;
    if (const auto* Collection = dynamic_cast<const TCollection*>(Object))
      return Collection->Count() == 0;
    if (const auto* Lines = dynamic_cast<const TStrings*>(Object)) return Lines->Count() == 0;
    // Reached by a missing object too, since dynamic_cast on null gives null. Objects other than
    // collections and string lists are not examined and count as default.
    return true;
  }
  // The text getter takes precedence: a property that has one is judged by its text even when it
  // also has an ordinal getter.
  if (AProp.GetStr) return AProp.GetStr(&AInstance).empty();
  // With a declared default of 3, a value of 3 holds it and 4 does not.
  return !AProp.GetOrd || !AProp.HasDefault || AProp.GetOrd(&AInstance) == AProp.Default;
}

TRowKind KindOf(const TPropInfo& AProp, const DesignIntf::TPropertyAttributes& AAttributes) {
  if (AProp.PropType()->Kind == tkMethod) return TRowKind::rkEvent;
  // A component reference is of class kind as well, so this test must come before the next one or
  // references would become rkObject rows.
  if (IsReference(AProp)) return TRowKind::rkReference;
  if (AProp.PropType()->Kind == tkClass) return TRowKind::rkObject;
  if (AAttributes.Contains(DesignIntf::paValueList)) return TRowKind::rkValueList;
  return TRowKind::rkText;
}

TInspectorRow MakeRow(DesignIntf::IDesigner& ADesigner,
                      const DesignIntf::TDesignerSelection& ASelection, const TPropInfo& AProp,
                      DesignEditors::TPropertyEditor& AEditor) {
  TInspectorRow Row;
  Row.Name = AProp.Name;
  Row.Attributes = AEditor.GetAttributes();
  Row.Kind = KindOf(AProp, Row.Attributes);
  Row.Page =
      Row.Kind == TRowKind::rkEvent ? TInspectorPage::ipEvents : TInspectorPage::ipProperties;
  Row.TypeName = AProp.PropType()->Name;
  Row.Value = AEditor.GetValue();
  for (std::size_t I = 0; I < ASelection.size(); ++I) {
    // Classes that share a property may each have their own descriptor for it, with its own getter
    // and default, so each object is read through its own.
    const TPropInfo& Own = DesignEditors::PropertyOf(*ASelection[I], AProp);
    // One object away from its default is enough to clear the flag for the whole row.
    Row.IsDefault = Row.IsDefault && HoldsDefault(*ASelection[I], Own);
    // Each further object gets an editor of its own to read its value alone, until the first
    // difference: for "A", "B", "A" the third is not read.
    if (I > 0 && !Row.Differs)
      Row.Differs =
          DesignEditors::GetPropertyEditor(&ADesigner, {ASelection[I]}, &Own)->GetValue() !=
          Row.Value;
  }
  // Must wait until the loop is done, because the comparisons there use Row.Value.
  if (Row.Differs) Row.Value.clear();
  if (Row.Attributes.Contains(DesignIntf::paValueList))
    AEditor.GetValues([&Row](const String& AValue) { Row.Values.push_back(AValue); });
  if (Row.Attributes.Contains(DesignIntf::paSortList))
    std::stable_sort(Row.Values.begin(), Row.Values.end(), [](const String& A, const String& B) {
      // The comparison ignores case, and the stable sort keeps the editor's order for values that
      // differ only in case.
      return System::SysUtils::CompareText(A, B) < 0;
    });
  return Row;
}

}  // namespace

// Only a reference to the designer is kept, so the designer must outlive the inspector. Each call
// reads the selection afresh.
TObjectInspector::TObjectInspector(DesignIntf::IDesigner& ADesigner) : FDesigner(ADesigner) {}

std::vector<TInspectorRow> TObjectInspector::Rows() const {
  const DesignIntf::TDesignerSelection& Selection = FDesigner.GetSelections();
  std::vector<TInspectorRow> Rows;
  for (const TPropInfo* P : SharedProperties(Selection)) {
    auto Editor = DesignEditors::GetPropertyEditor(&FDesigner, Selection, P);
    // An editor that does not declare paMultiSelect gets no row while several objects are
    // selected.
    if (Selection.size() > 1 && !Editor->GetAttributes().Contains(DesignIntf::paMultiSelect))
      continue;
    TInspectorRow Row = MakeRow(FDesigner, Selection, *P, *Editor);
    // Edit refuses a dialog for several objects, so the row must not offer one.
    if (Selection.size() > 1 && Row.Attributes.Contains(DesignIntf::paDialog))
      Row.Attributes = Row.Attributes - DesignIntf::paDialog;
    Rows.push_back(std::move(Row));
  }
  std::stable_sort(Rows.begin(), Rows.end(), [](const TInspectorRow& A, const TInspectorRow& B) {
    // Pages come in the order of their enumerators, and names are sorted within a page only.
    if (A.Page != B.Page) return A.Page < B.Page;
    return System::SysUtils::CompareText(A.Name, B.Name) < 0;
  });
  return Rows;
}

std::vector<TInspectorRow> TObjectInspector::Rows(TInspectorPage APage) const {
  std::vector<TInspectorRow> All = Rows();
  std::erase_if(All, [APage](const TInspectorRow& R) { return R.Page != APage; });
  return All;
}

std::unique_ptr<DesignEditors::TPropertyEditor> TObjectInspector::EditorFor(
    const String& APropName) const {
  const DesignIntf::TDesignerSelection& Selection = FDesigner.GetSelections();
  std::vector<String> Names;
  for (const TPropInfo* P : SharedProperties(Selection)) {
    if (System::SysUtils::SameText(P->Name, APropName))
      return DesignEditors::GetPropertyEditor(&FDesigner, Selection, P);
    // Collected for the error's hint; when the loop ends without a match, the list holds every
    // shared property.
    Names.emplace_back(P->Name);
  }
  throw EPropertyError("Unknown property " + System::QuotedText::Quote(APropName) + " of " +
                       DescribeSelection(FDesigner) + NearestName::NearestHint(APropName, Names));
}

String TObjectInspector::GetValue(const String& APropName) const {
  return EditorFor(APropName)->GetValue();
}

void TObjectInspector::SetValue(const String& APropName, const String& AText) const {
  auto Editor = EditorFor(APropName);
  // Only typing is barred by paReadOnly; GetValue and Edit do not test it.
  if (Editor->GetAttributes().Contains(DesignIntf::paReadOnly))
    throw EPropertyError("Property " + Editor->GetName() + " cannot be typed into");
  Editor->SetValue(AText);
}

String TObjectInspector::Edit(const String& APropName) const {
  auto Editor = EditorFor(APropName);
  // Only the combination is refused: a property without a dialog can still be edited across
  // several objects.
  if (FDesigner.GetSelections().size() > 1 &&
      Editor->GetAttributes().Contains(DesignIntf::paDialog))
    throw EPropertyError("The dialog of " + Editor->GetName() +
                         " edits one component: select only one");
  Editor->Edit();
  // The text is read from the same editor that ran Edit, so that editor must be kept until here.
  return Editor->LastValueText();
}

String FormatRow(const TInspectorRow& ARow) {
  // A row whose values differ has an empty Value, so a Caption row then reads "Caption = " with
  // nothing after it.
  String Line = ARow.Name + " = " + ARow.Value;
  if (ARow.Attributes.Contains(DesignIntf::paDialog)) Line += " [...]";
  return Line;
}

}  // namespace ObjectInspector
