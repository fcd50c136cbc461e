// host/design/HostObjects.cpp: foreign objects of the host session's form moved, sized, deleted,
// renamed and set in its tree.
#include "HostObjects.hpp"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "ComponentName.hpp"
#include "FormFilePositions.hpp"
#include "FormFileReader.hpp"

namespace Design {
namespace {

using FormFile::TFormObject;
using FormFile::TFormProperty;
using FormFile::TValueKind;
using System::String;
using System::SysUtils::SameText;

// Calls AVisit on each property of the tree (collection items' included) that is not left out.
void EachProperty(TFormObject& AObject, const std::function<void(TFormProperty&)>& AVisit) {
  const std::function<void(FormFile::TPropertyList&)> Visit = [&](FormFile::TPropertyList& AList) {
    for (TFormProperty& P : AList) {
      if (P.Removed) continue;
      if (P.Value.Kind == TValueKind::Collection)
        for (FormFile::TFormItem& Item : P.Value.EditCollection())
          if (!Item.Removed) Visit(Item.Properties);
      AVisit(P);
    }
  };
  Visit(AObject.Properties);
  for (TFormObject& Child : AObject.Children)
    if (!Child.Removed) EachProperty(Child, AVisit);
}

// Whether a value names the object: its whole text is the name, or the form's name, a dot and it.
bool Names(const FormFile::TFormValue& AValue, const String& AFormName, const String& AName) {
  if (AValue.Kind != TValueKind::Ident) return false;
  const String Text(AValue.Text);
  return SameText(Text, AName) || SameText(Text, AFormName + "." + AName);
}

}  // namespace

bool THostObjects::IsForeign(const std::string& AName) {
  if (FForm.Form().FindComponent(AName) || SameText(AName, FForm.Form().Name())) return false;
  return FForm.Text().Find(AName) != nullptr;
}

TFormObject& THostObjects::Foreign(const std::string& AName) {
  FForm.Text().Store();
  if (!IsForeign(AName))
    throw System::SysUtils::Exception("the form has no object " + AName +
                                      " of a class the package does not know");
  return *FForm.Text().Find(AName);
}

void THostObjects::ChangeBounds(const std::vector<std::string>& ANames, int ADx, int ADy, int ADw,
                                int ADh) {
  std::vector<TFormObject*> Objects;
  for (const std::string& Name : ANames) Objects.push_back(&Foreign(Name));
  std::unordered_set<TFormObject*> Seen;
  for (TFormObject* Object : Objects) {
    if (!Seen.insert(Object).second) continue;  // a name given twice changes its object once
    const auto Change = [&](const char* ASide, int ABy) {
      if (ABy == 0) return;
      const int Now = FormFilePositions::IntegerOf(*Object, ASide).value_or(0);
      FormFilePositions::SetInteger(*Object, ASide, std::max(Now + ABy, 0));
    };
    Change("Left", ADx);
    Change("Top", ADy);
    Change("Width", ADw);
    Change("Height", ADh);
  }
  FForm.TreeChanged();
}

void THostObjects::DeleteObjects(const std::vector<std::string>& ANames) {
  if (ANames.empty()) return;
  std::vector<TFormObject*> Objects;
  for (const std::string& Name : ANames) Objects.push_back(&Foreign(Name));
  const String FormName = FForm.Form().Name();
  for (TFormObject* Object : Objects) {
    const String Name(Object->Name);
    Object->Removed = true;
    EachProperty(FForm.Text().Root(), [&](TFormProperty& P) {
      if (Names(P.Value, FormName, Name)) P.Removed = true;
    });
  }
  // The components in a deleted object go with it: the form is made anew from its text.
  FForm.TreeChanged();
  FForm.RestoreForm(FForm.FormText());
}

void THostObjects::RenameObject(const std::string& AName, const std::string& ANewName) {
  TFormObject& Object = Foreign(AName);
  ComponentName::CheckNewName(FForm.Form(), FForm.Form(), ANewName);
  if (SameText(ANewName, FForm.Form().Name()))
    throw System::SysUtils::Exception(ANewName +
                                      " is the form's name: an object's name is unique "
                                      "on the form, the form's own name included, ignoring "
                                      "letter case");
  if (!SameText(AName, ANewName)) ComponentName::CheckNotInFile(FForm.Text(), ANewName);
  const String FormName = FForm.Form().Name();
  const String Old(Object.Name);
  EachProperty(FForm.Text().Root(), [&](TFormProperty& P) {
    if (!Names(P.Value, FormName, Old)) return;
    const String Text(P.Value.Text);
    P.Value.Text = Text.substr(0, Text.size() - Old.size()) + ANewName;
    P.Modified = true;
  });
  Object.Name = ANewName;
  Object.HeaderModified = true;
  FForm.TreeChanged();
}

void THostObjects::SetObjectProperty(const std::string& AName, const std::string& AProperty,
                                     const std::string& AText) {
  TFormObject& Object = Foreign(AName);
  if (SameText(AProperty, "Name")) return RenameObject(AName, AText);  // its references follow
  if (!System::SysUtils::IsValidIdent(AProperty) && AProperty.find('.') == std::string::npos)
    throw System::SysUtils::Exception(AProperty + " is not a property's name");
  // The value is read as the form reader reads one in a file: what it refuses is refused here.
  FormFile::TFormDocument Typed;
  try {
    Typed = FormFileReader::ReadForm("object A: TA\n  " + AProperty + " = " + AText + "\nend\n");
  } catch (const FormFile::EFormFileError& E) {
    throw System::SysUtils::Exception(AText + " is no value a form holds: " + E.Detail());
  }
  if (Typed.Root.Properties.size() != 1 || !Typed.Root.Children.empty())
    throw System::SysUtils::Exception(AText + " is no value a form holds: it is more than one");
  FormFile::TFormValue Value = Typed.Root.Properties.front().Value;
  Value.Pos = {};  // a new value, written from what it holds
  Object.SetProperty(AProperty, std::move(Value));
  FForm.TreeChanged();
}

}  // namespace Design
