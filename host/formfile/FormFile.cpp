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

bool ObjectChanged(const TFormObject& AObject) {
  if (AObject.Removed || AObject.HeaderModified || AObject.Pos.Offset == NoPos) return true;
  const bool OwnChange =
      std::any_of(AObject.Properties.begin(), AObject.Properties.end(),
                  [](const auto& P) { return P.Modified || P.Removed || P.Pos.Offset == NoPos; });
  return OwnChange || std::any_of(AObject.Children.begin(), AObject.Children.end(), ObjectChanged);
}

}  // namespace

TFormProperty* TFormObject::FindProperty(const String& AName) {
  for (auto It = Properties.rbegin(); It != Properties.rend(); ++It)
    if (!It->Removed && SameText(It->Name, AName)) return &*It;
  return nullptr;
}

const TFormProperty* TFormObject::FindProperty(const String& AName) const {
  return const_cast<TFormObject*>(this)->FindProperty(AName);
}

void TFormObject::SetProperty(const String& AName, TFormValue AValue) {
  AValue.Pos = TTextPos();
  if (TFormProperty* Existing = FindProperty(AName)) {
    Existing->Value = std::move(AValue);
    Existing->Modified = true;
    return;
  }
  TFormProperty Added;
  Added.Name = AName;
  Added.Value = std::move(AValue);
  Properties.push_back(std::move(Added));
}

void TFormObject::RemoveProperty(const String& AName) {
  for (auto It = Properties.begin(); It != Properties.end();) {
    if (!SameText(It->Name, AName)) {
      ++It;
    } else if (It->Pos.Offset == NoPos) {
      It = Properties.erase(It);
    } else {
      (It++)->Removed = true;
    }
  }
}

bool TFormDocument::Changed() const { return ObjectChanged(Root); }

}  // namespace FormFile
