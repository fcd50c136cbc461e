// platform/vcl/Vcl.Controls.WinControl.cpp: TWinControl: the child list, anchoring on resize,
// the focus order and the font passed down to children.
#include "Vcl.Controls.WinControl.hpp"

#include <algorithm>

#include "Vcl.Forms.CustomForm.hpp"

namespace Vcl::Controls {

using namespace System::TypInfo;

namespace {
// Keeps two lists of children: FControls holds all of them in parenting order, FTabList only the
// windowed ones in focus order. Both change through TControl::SetParent, which calls InsertControl
// and RemoveControl; SetTabOrder rearranges the second alone. A change of size or font runs down
// the tree, since each child handles it with its own SetBounds or ApplyParentFont. Focus itself is
// not stored here but asked of and set on the parent form.
constexpr System::TTypeInfo WinControlInfo{.Kind = tkClass,
                                           .Name = "TWinControl",
                                           .UnitName = "Vcl.Controls",
                                           .Parent = &TControl::ClassInfo};
}  // namespace

KV_CLASS_IMPL(TWinControl, WinControlInfo)

TWinControl::TWinControl(System::Classes::TComponent* AOwner) : TControl(AOwner) {}

// SetParent(nullptr) calls RemoveControl on this object, which shortens FControls until it is
// empty.
TWinControl::~TWinControl() {
  while (!FControls.empty()) FControls.back()->SetParent(nullptr);
}

TControl* TWinControl::Controls(int AIndex) const {
  if (AIndex < 0 || AIndex >= ControlCount())
    throw System::SysUtils::EListError("Control index out of bounds (" +
                                       System::SysUtils::IntToStr(AIndex) + ")");
  return FControls[AIndex];
}

void TWinControl::InsertControl(TControl* AControl) {
  FControls.push_back(AControl);
  // A control that is not windowed gets no place in the focus order; a windowed one starts last.
  if (auto* Windowed = dynamic_cast<TWinControl*>(AControl)) FTabList.push_back(Windowed);
}

void TWinControl::RemoveControl(TControl* AControl) {
  FControls.erase(std::remove(FControls.begin(), FControls.end(), AControl), FControls.end());
  FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), AControl), FTabList.end());
  // The form is told after both lists have let go of the control; outside a form there is nobody
  // to tell.
  if (auto* Form = Forms::GetParentForm(this)) Form->ControlRemoved(AControl);
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& List = Parent()->FTabList;
  return static_cast<int>(std::find(List.begin(), List.end(), this) - List.begin());
}

void TWinControl::SetTabOrder(int AValue) {
  if (!Parent()) return;
  auto& List = Parent()->FTabList;
  // Taking the control out first makes the position count among its siblings only. In A, B, C,
  // moving A to 2 leaves B, C, and inserting at 2 gives B, C, A; 99 is limited to 2 and gives the
  // same.
  List.erase(std::find(List.begin(), List.end(), this));
  const int Position = std::clamp(AValue, 0, static_cast<int>(List.size()));
  List.insert(List.begin() + Position, this);
}

bool TWinControl::CanFocus() const { return FTabStop && Showing() && EnabledInTree(); }

void TWinControl::SetFocus() {
  if (auto* Form = Forms::GetParentForm(this)) Form->SetActiveControl(this);
}

bool TWinControl::Focused() const {
  const Forms::TCustomForm* Form = Forms::GetParentForm(this);
  return Form && Form->ActiveControl() == this;
}

void TWinControl::FocusByPerson() {
  if (CanFocus()) SetFocus();
}

bool TWinControl::KeyDown(Winapi::Messages::WPARAM, Winapi::Messages::LPARAM) { return false; }

Winapi::Messages::LRESULT TWinControl::WndProc(const MSG& AMsg) {
  // The focus moves before the click runs, so a click handler already finds this control active.
  // CM_INPUTFOCUS ends here and never reaches Click.
  if (AMsg.message == CM_INPUTCLICK || AMsg.message == CM_INPUTFOCUS) FocusByPerson();
  return AMsg.message == CM_INPUTFOCUS ? 0 : TControl::WndProc(AMsg);
}

// Shifts or stretches each child by the change in size. When the parent grows from 200 to 260, a
// child at 10 with width 50 becomes 110 wide with akLeft and akRight, moves to 70 with akRight
// alone, and stays as it is without akRight. Top and bottom work alike.
void TWinControl::BoundsChanged(int AOldWidth, int AOldHeight) {
  const int DeltaX = Width() - AOldWidth;
  const int DeltaY = Height() - AOldHeight;
  for (TControl* Child : FControls) {
    const TAnchors A = Child->Anchors();
    int Left = Child->Left(), Top = Child->Top(), W = Child->Width(), H = Child->Height();
    if (A.Contains(TAnchorKind::akRight)) {
      if (A.Contains(TAnchorKind::akLeft))
        W += DeltaX;
      else
        Left += DeltaX;
    }
    if (A.Contains(TAnchorKind::akBottom)) {
      if (A.Contains(TAnchorKind::akTop))
        H += DeltaY;
      else
        Top += DeltaY;
    }
    // Passes the child's own constraints, and a child whose size changes anchors its own children
    // in turn.
    Child->SetBounds(Left, Top, W, H);
  }
}

void TWinControl::FontChanged() {
  // ApplyParentFont skips a child with ParentFont off, so the parent's font stops there.
  for (TControl* Child : FControls) Child->ApplyParentFont();
}

void TWinControl::WriteSnapshotFields(TJsonWriter& AWriter) const {
  TControl::WriteSnapshotFields(AWriter);
  // The focus position and the child array are left out where there is none: without a parent, and
  // without children.
  if (Parent()) AWriter.Field("tabOrder", TabOrder());
  if (FControls.empty()) return;
  AWriter.Key("controls");
  AWriter.BeginArray();
  for (const TControl* Child : FControls) Child->WriteSnapshot(AWriter);
  AWriter.EndArray();
}

// Each child comes directly before its own descendants: a panel holding a button, followed by an
// edit box, gives panel, button, edit box. AParent itself is not in the result.
std::vector<TControl*> AllControls(const TWinControl& AParent) {
  std::vector<TControl*> Result;
  for (int I = 0; I < AParent.ControlCount(); ++I) {
    TControl* Child = AParent.Controls(I);
    Result.push_back(Child);
    if (const auto* Windowed = dynamic_cast<const TWinControl*>(Child)) {
      const auto Inner = AllControls(*Windowed);
      Result.insert(Result.end(), Inner.begin(), Inner.end());
    }
  }
  return Result;
}

void WriteFontSnapshot(TJsonWriter& AWriter, const Graphics::TFont& AFont) {
  using Graphics::TFontStyle;
  AWriter.BeginObject();
  AWriter.Field("name", AFont.Name());
  AWriter.Field("height", AFont.Height());
  AWriter.Field("color", Graphics::ColorToString(AFont.Color()));
  AWriter.Key("style");
  AWriter.BeginArray();
  // Walks the styles in a fixed order, so equal fonts give equal output; a plain font writes an
  // empty array.
  for (TFontStyle Style :
       {TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline, TFontStyle::fsStrikeOut})
    if (AFont.Style().Contains(Style)) AWriter.Value(Graphics::FontStyleName(Style));
  AWriter.EndArray();
  AWriter.EndObject();
}

std::optional<int> MovedIndex(Winapi::Messages::WPARAM AKey, int AIndex, int ACount, bool AWrap) {
  using namespace Winapi::Messages;
  const bool Back = AKey == VK_UP || AKey == VK_LEFT;
  const bool On = AKey == VK_DOWN || AKey == VK_RIGHT;
  const bool End = !AWrap && (AKey == VK_HOME || AKey == VK_END);
  if (!Back && !On && !End) return std::nullopt;
  // In an empty list the key still counts as a movement key: the index comes back unchanged rather
  // than as nullopt.
  if (ACount <= 0) return AIndex;
  if (End) return AKey == VK_HOME ? 0 : ACount - 1;
  // With nothing selected, a key starts at the first line, except that Up or Left with AWrap
  // starts at the last: index 2 of 3 lines.
  if (AIndex < 0) return Back && AWrap ? ACount - 1 : 0;
  if (Back) return AIndex > 0 ? AIndex - 1 : AWrap ? ACount - 1 : 0;
  // From index 2 of 3 lines, Down stays at 2, or goes to 0 with AWrap.
  return AIndex + 1 < ACount ? AIndex + 1 : AWrap ? 0 : ACount - 1;
}

}  // namespace Vcl::Controls
