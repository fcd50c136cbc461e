// platform/vcl/Vcl.Controls.Control.cpp: TControl: parenting, bounds, the font that follows the
// parent, the action link and a person's click.
#include "Vcl.Controls.Control.hpp"

#include <algorithm>

#include "Vcl.ActnList.CustomAction.hpp"
#include "Vcl.Controls.WinControl.hpp"

namespace Vcl::Controls {

using namespace System::TypInfo;
using System::Classes::TComponent;
using System::Classes::TOperation;

namespace {
// Ties a control's own state to its parent, its action and its message handle. SetParent keeps the
// parent's child list in step and then takes over the parent's font. Each change of position or
// size goes through SetBounds, which clamps the size and calls BoundsChanged only when it differs.
// A posted click arrives in WndProc and, if the control is showing and enabled, goes on through
// Click to the action or to OnClick.
constexpr System::TTypeInfo ControlInfo{.Kind = tkClass,
                                        .Name = "TControl",
                                        .UnitName = "Vcl.Controls",
                                        .Parent = &TComponent::ClassInfo};
}  // namespace

KV_CLASS_IMPL(TControl, ControlInfo)

String AnchorKindName(TAnchorKind AKind) {
  switch (AKind) {
    case TAnchorKind::akLeft:
      return "akLeft";
    case TAnchorKind::akTop:
      return "akTop";
    case TAnchorKind::akRight:
      return "akRight";
    case TAnchorKind::akBottom:
      return "akBottom";
  }
  return String();
}

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FFont(std::make_unique<Graphics::TFont>()) {
  // A font change that does not come from ApplyParentFont ends the following of the parent.
  // FontChanged runs in both cases, so that a TWinControl passes the font on to its children.
  FFont->OnChange = [this](System::TObject*) {
    if (!FApplyingParentFont) FParentFont = false;
    FontChanged();
  };
  // Setting the same bounds again applies a new limit at once: a control 200 wide becomes 150 when
  // MaxWidth is set to 150.
  FConstraints.OnChange = [this](System::TObject*) { SetBounds(FLeft, FTop, FWidth, FHeight); };
  FHandle = Winapi::Messages::AllocateHWnd([this](const MSG& AMsg) { return WndProc(AMsg); });
}

// The action and the parent hold plain pointers to this control, so both links are cut here. The
// virtual SetParent resolves to TControl's own version at this point, since the derived parts are
// already destroyed.
TControl::~TControl() {
  Winapi::Messages::DeallocateHWnd(FHandle);
  SetAction(nullptr);
  SetParent(nullptr);
}

// The old parent drops the control before FParent changes, and the new one lists it before its
// font is applied. Null only detaches, and the font keeps its last values.
void TControl::SetParent(TWinControl* AParent) {
  if (AParent == FParent) return;
  if (FParent) FParent->RemoveControl(this);
  FParent = AParent;
  if (FParent) {
    FParent->InsertControl(this);
    ApplyParentFont();
  }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  AWidth = FConstraints.ConstrainWidth(AWidth);
  AHeight = FConstraints.ConstrainHeight(AHeight);
  const int OldWidth = FWidth;
  const int OldHeight = FHeight;
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  // The new size is already stored, so an override reads it from Width and Height and gets the old
  // one as arguments. A mere move does not come here.
  if (OldWidth != FWidth || OldHeight != FHeight) BoundsChanged(OldWidth, OldHeight);
}

void TControl::BoundsChanged(int, int) {}

void TControl::SetVisible(bool AValue) { FVisible = AValue; }

void TControl::SetEnabled(bool AValue) { FEnabled = AValue; }

bool TControl::Showing() const { return FVisible && (!FParent || FParent->Showing()); }

bool TControl::EnabledInTree() const { return FEnabled && (!FParent || FParent->EnabledInTree()); }

// True takes the parent's font at once; false leaves the font as it is.
void TControl::SetParentFont(bool AValue) {
  FParentFont = AValue;
  ApplyParentFont();
}

void TControl::ApplyParentFont() {
  if (!FParentFont || !FParent) return;
  // Marks the coming change as the parent's; without it the OnChange handler would clear
  // FParentFont and the control would stop following after one change.
  FApplyingParentFont = true;
  System::TScopeExit Restore([this] { FApplyingParentFont = false; });
  FFont->Assign(&FParent->Font());
}

void TControl::FontChanged() {}

// Registers with the new action before copying its caption and enabled state. After unlinking with
// null the control keeps the last values it was given.
void TControl::SetAction(ActnList::TCustomAction* AAction) {
  if (AAction == FAction) return;
  if (FAction) FAction->UnregisterClient(this);
  FAction = AAction;
  if (FAction) {
    FAction->RegisterClient(this);
    ActionChange();
  }
}

void TControl::ActionChange() {
  if (!FAction) return;
  if (ShowsActionCaption()) SetText(FAction->Caption());
  SetEnabled(FAction->Enabled());
}

// A linked action takes the whole click: OnClick is not called even when Execute returns false.
void TControl::Click() {
  if (FAction)
    FAction->Execute();
  else
    OnClick(this);
}

void TControl::SetText(const String& AValue) { FText = AValue; }

void TControl::ChangeTextEnd(std::size_t AKeep, std::string_view AAppend) {
  // The limit keeps resize from padding the text with zero bytes when AKeep exceeds its length.
  // With "abc", keeping 2 and appending "d" gives "abd".
  FText.resize(std::min(AKeep, FText.size()));
  FText.append(AAppend);
}

Winapi::Messages::LRESULT TControl::WndProc(const MSG& AMsg) {
  if (AMsg.message == CM_INPUTCLICK && Showing() && EnabledInTree()) Click();
  return 0;
}

void TControl::Notification(TComponent* AComponent, TOperation AOperation) {
  TComponent::Notification(AComponent, AOperation);
  // Drops the link when the action is removed, so that FAction does not dangle.
  if (AOperation == TOperation::opRemove && AComponent == FAction) SetAction(nullptr);
}

void TControl::WriteSnapshot(TJsonWriter& AWriter) const {
  AWriter.BeginObject();
  AWriter.Field("name", Name());
  AWriter.Field("class", ClassName());
  AWriter.Field("left", FLeft);
  AWriter.Field("top", FTop);
  AWriter.Field("width", FWidth);
  AWriter.Field("height", FHeight);
  AWriter.Field("visible", FVisible);
  AWriter.Field("enabled", FEnabled);
  // Virtual, and called inside the open object, so a derived class's fields land beside the common
  // ones.
  WriteSnapshotFields(AWriter);
  AWriter.EndObject();
}

void TControl::WriteSnapshotFields(TJsonWriter& AWriter) const {
  AWriter.Field("color", Graphics::ColorToString(FColor));
  AWriter.Key("font");
  WriteFontSnapshot(AWriter, *FFont);
  AWriter.Key("anchors");
  AWriter.BeginArray();
  for (TAnchorKind Kind :
       {TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight, TAnchorKind::akBottom})
    if (FAnchors.Contains(Kind)) AWriter.Value(AnchorKindName(Kind));
  AWriter.EndArray();
  if (FAction) AWriter.Field("action", FAction->Name());
}

}  // namespace Vcl::Controls
