// host/formfile/FormFile.cpp: the form-file tree: its error class and the edits that the binding makes.
#include "FormFile.hpp"

#include <algorithm>

namespace FormFile {

using System::SysUtils::IntToStr;
using System::SysUtils::SameText;

EFormFileError::EFormFileError(int ALine, int AColumn, const String& ADetail)
    : Exception("line " + IntToStr(ALine) + ", column " + IntToStr(AColumn) + ": " + ADetail),
      FLine(ALine),
      FColumn(AColumn),
      FDetail(ADetail) {}

EFormFileError::~EFormFileError() = default;

namespace {

const TValueParts NoParts;

}  // namespace

TFormValue::TFormValue() = default;
TFormValue::TFormValue(const TFormValue& AOther)
    : Kind(AOther.Kind),
      Text(AOther.Text),
      Int(AOther.Int),
      Pos(AOther.Pos),
      FParts(AOther.FParts ? std::make_unique<TValueParts>(*AOther.FParts) : nullptr) {}
TFormValue::TFormValue(TFormValue&& AOther) noexcept = default;
TFormValue& TFormValue::operator=(const TFormValue& AOther) {
  if (this != &AOther) *this = TFormValue(AOther);
  return *this;
}
TFormValue& TFormValue::operator=(TFormValue&& AOther) noexcept = default;
TFormValue::~TFormValue() = default;

const std::vector<String>& TFormValue::Elements() const {
  return (FParts ? *FParts : NoParts).Elements;
}
const std::vector<TFormValue>& TFormValue::Items() const {
  return (FParts ? *FParts : NoParts).Items;
}
const std::vector<TFormItem>& TFormValue::Collection() const {
  return (FParts ? *FParts : NoParts).Collection;
}
std::vector<String>& TFormValue::EditElements() { return Parts().Elements; }
std::vector<TFormValue>& TFormValue::EditItems() { return Parts().Items; }
std::vector<TFormItem>& TFormValue::EditCollection() { return Parts().Collection; }

TValueParts& TFormValue::Parts() {
  if (!FParts) FParts = std::make_unique<TValueParts>();
  return *FParts;
}

namespace {

bool ItemChanged(const TFormItem& AItem) {
  if (AItem.Removed || AItem.Pos.Offset == NoPos) return true;
  for (const TFormProperty& P : AItem.Properties)
    if (PropertyChanged(P)) return true;
  return false;
}

}  // namespace

bool ObjectChanged(const TFormObject& AObject) {
  if (AObject.Removed || AObject.HeaderModified || AObject.Pos.Offset == NoPos) return true;
  for (const TFormProperty& P : AObject.Properties)
    if (PropertyChanged(P)) return true;
  for (const TFormObject& Child : AObject.Children)
    if (ObjectChanged(Child)) return true;
  return false;
}

bool PropertyChanged(const TFormProperty& AProperty) {
  if (AProperty.Modified || AProperty.Removed || AProperty.Pos.Offset == NoPos) return true;
  if (AProperty.Value.Kind != TValueKind::Collection) return false;
  for (const TFormItem& Item : AProperty.Value.Collection())
    if (ItemChanged(Item)) return true;
  return false;
}

TFormProperty* FindProperty(std::vector<TFormProperty>& AProperties, const String& AName) {
  for (auto It = AProperties.rbegin(); It != AProperties.rend(); ++It)
    if (!It->Removed && SameText(It->Name, AName)) return &*It;
  return nullptr;
}

void SetProperty(std::vector<TFormProperty>& AProperties, const String& AName, TFormValue AValue,
                 std::size_t APlace) {
  AValue.Pos = TTextPos();
  if (TFormProperty* Existing = FindProperty(AProperties, AName)) {
    Existing->Value = std::move(AValue);
    Existing->Modified = true;
    return;
  }
  TFormProperty Added;
  Added.Name = AName;
  Added.Value = std::move(AValue);
  AProperties.insert(
      AProperties.begin() + static_cast<std::ptrdiff_t>(std::min(APlace, AProperties.size())),
      std::move(Added));
}

void RemoveProperty(std::vector<TFormProperty>& AProperties, const String& AName) {
  for (auto It = AProperties.begin(); It != AProperties.end();) {
    if (!SameText(It->Name, AName)) {
      ++It;
    } else if (It->Pos.Offset == NoPos) {
      It = AProperties.erase(It);
    } else {
      (It++)->Removed = true;
    }
  }
}

TFormProperty* TFormObject::FindProperty(const String& AName) {
  return FormFile::FindProperty(Properties, AName);
}

const TFormProperty* TFormObject::FindProperty(const String& AName) const {
  return const_cast<TFormObject*>(this)->FindProperty(AName);
}

void TFormObject::SetProperty(const String& AName, TFormValue AValue) {
  FormFile::SetProperty(Properties, AName, std::move(AValue));
}

void TFormObject::RemoveProperty(const String& AName) {
  FormFile::RemoveProperty(Properties, AName);
}

bool TFormDocument::Changed() const { return ObjectChanged(Root); }

}  // namespace FormFile
