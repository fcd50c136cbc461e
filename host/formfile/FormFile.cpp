// host/formfile/FormFile.cpp: the form-file tree: its error class and the edits that the binding
// makes.
#include "FormFile.hpp"

#include <algorithm>
#include <utility>

namespace FormFile {

using System::SysUtils::IntToStr;
using System::SysUtils::SameText;

// Manages the memory of the form tree's values and documents, and the edits of its properties. A
// value's lists sit in separately allocated parts, in an arena or on the heap. Edits keep track of
// what came from the text: a property with a position there is marked Modified or Removed, while
// one whose offset is NoPos is erased outright on removal. ObjectChanged and its helpers read the
// same marks and positions to tell whether the tree was changed.
EFormFileError::EFormFileError(int ALine, int AColumn, const String& ADetail)
    : Exception("line " + IntToStr(ALine) + ", column " + IntToStr(AColumn) + ": " + ADetail),
      FLine(ALine),
      FColumn(AColumn),
      FDetail(ADetail) {}

EFormFileError::~EFormFileError() = default;

namespace {

// Stands in for the parts of a value that has none, so reading its lists gives empty ones and
// allocates nothing.
const TValueParts NoParts(nullptr);

}  // namespace

TFormValue::TFormValue(TFormArena& AArena)
    : FParts(new (AArena.Allocate(sizeof(TValueParts), alignof(TValueParts)))
                 TValueParts(&AArena)) {}
// A copy's parts are the heap's, as every list's copy is.
TFormValue::TFormValue(const TFormValue& AOther)
    : Kind(AOther.Kind), Text(AOther.Text), Int(AOther.Int), Pos(AOther.Pos) {
  if (AOther.FParts) {
    TValueParts& Copy = Parts();
    Copy.Elements = AOther.FParts->Elements;
    Copy.Items = AOther.FParts->Items;
    Copy.Collection = AOther.FParts->Collection;
  }
}
TFormValue& TFormValue::operator=(const TFormValue& AOther) {
  if (this != &AOther) *this = TFormValue(AOther);
  return *this;
}
TFormValue& TFormValue::operator=(TFormValue&& AOther) noexcept {
  if (this != &AOther) {
    FreeParts();
    Kind = AOther.Kind;
    Text = std::move(AOther.Text);
    Int = AOther.Int;
    Pos = AOther.Pos;
    FParts = std::exchange(AOther.FParts, nullptr);
  }
  return *this;
}

// Parts in an arena are ended there; their room goes with the arena.
void TFormValue::FreeParts() noexcept {
  if (!FParts) return;
  // A list's allocator tells where the parts were made; delete is only for those that came from
  // new.
  if (FParts->Elements.get_allocator().Arena())
    FParts->~TValueParts();
  else
    delete FParts;
  FParts = nullptr;
}

const TFormList<TFormText>& TFormValue::Elements() const {
  return (FParts ? *FParts : NoParts).Elements;
}
const TFormList<TFormValue>& TFormValue::Items() const {
  return (FParts ? *FParts : NoParts).Items;
}
const TFormList<TFormItem>& TFormValue::Collection() const {
  return (FParts ? *FParts : NoParts).Collection;
}
// Edits through this reference, or those of the next two methods, set no mark. PropertyChanged
// looks inside collections only, so a change to Elements or Items shows only once the property is
// marked Modified.
TFormList<TFormText>& TFormValue::EditElements() { return Parts().Elements; }
TFormList<TFormValue>& TFormValue::EditItems() { return Parts().Items; }
TFormList<TFormItem>& TFormValue::EditCollection() { return Parts().Collection; }

TValueParts& TFormValue::Parts() {
  if (!FParts) FParts = new TValueParts(nullptr);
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

TFormProperty* FindProperty(TPropertyList& AProperties, std::string_view AName) {
  // The last live entry of a name wins: Width = 10 followed by Width = 20 answers the 20, or the
  // 10 once the second is marked Removed.
  for (auto It = AProperties.rbegin(); It != AProperties.rend(); ++It)
    if (!It->Removed && SameText(It->Name, AName)) return &*It;
  return nullptr;
}

void SetProperty(TPropertyList& AProperties, std::string_view AName, TFormValue AValue,
                 std::size_t APlace) {
  AValue.Pos = TTextPos();
  // An existing property keeps its place and spelling, and APlace is ignored. One marked Removed
  // is not found, so setting it again inserts a new entry beside it.
  if (TFormProperty* Existing = FindProperty(AProperties, AName)) {
    Existing->Value = std::move(AValue);
    Existing->Modified = true;
    return;
  }
  TFormProperty Added;
  Added.Name = AName;
  Added.Value = std::move(AValue);
  // Removed entries count as places too, and APlace is capped at the end: with 3 entries, 10
  // inserts at 3.
  AProperties.insert(
      AProperties.begin() + static_cast<std::ptrdiff_t>(std::min(APlace, AProperties.size())),
      std::move(Added));
}

// Every entry of the name goes: dropping only the last would let an earlier duplicate show up in
// FindProperty.
void RemoveProperty(TPropertyList& AProperties, std::string_view AName) {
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

TFormProperty* TFormObject::FindProperty(std::string_view AName) {
  return FormFile::FindProperty(Properties, AName);
}

const TFormProperty* TFormObject::FindProperty(std::string_view AName) const {
  return const_cast<TFormObject*>(this)->FindProperty(AName);
}

void TFormObject::SetProperty(std::string_view AName, TFormValue AValue) {
  FormFile::SetProperty(Properties, AName, std::move(AValue));
}

void TFormObject::RemoveProperty(std::string_view AName) {
  FormFile::RemoveProperty(Properties, AName);
}

TFormDocument::TFormDocument() = default;
TFormDocument::TFormDocument(String AText)
    : FArena(std::make_unique<TFormArena>(std::move(AText))) {}
TFormDocument::TFormDocument(const TFormDocument& AOther)
    : FArena(AOther.FArena ? std::make_unique<TFormArena>(AOther.Source()) : nullptr),
      LineBreak(AOther.LineBreak),
      IndentStep(AOther.IndentStep),
      Root(AOther.Root) {}
TFormDocument::TFormDocument(TFormDocument&& AOther) noexcept = default;
TFormDocument& TFormDocument::operator=(const TFormDocument& AOther) {
  if (this != &AOther) *this = TFormDocument(AOther);
  return *this;
}
// The tree and the arena it lives in are exchanged together; the old ones go with AOther.
TFormDocument& TFormDocument::operator=(TFormDocument&& AOther) noexcept {
  std::swap(FArena, AOther.FArena);
  std::swap(LineBreak, AOther.LineBreak);
  std::swap(IndentStep, AOther.IndentStep);
  std::swap(Root, AOther.Root);
  return *this;
}
TFormDocument::~TFormDocument() = default;

const String& TFormDocument::Source() const {
  // Static because a reference is returned; a default-constructed document has no arena to take
  // the text from.
  static const String NoText;
  return FArena ? FArena->Text() : NoText;
}

bool TFormDocument::Changed() const { return ObjectChanged(Root); }

}  // namespace FormFile
