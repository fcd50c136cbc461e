// platform/vcl/Vcl.Forms.CustomForm.cpp: the form's frame, focus, modal run, keyboard handling,
// action updates and snapshot.
#include "Vcl.Forms.CustomForm.hpp"

#include <algorithm>

#include "Vcl.ActnList.ActionList.hpp"
#include "Vcl.Forms.Application.hpp"
#include "Vcl.Forms.DialogKeys.hpp"
#include "Vcl.StdCtrls.Button.hpp"

namespace Vcl::Forms {

using namespace System::TypInfo;
using namespace Winapi::Messages;
using Controls::TControl;
using Controls::TWinControl;
using System::Classes::TComponent;

namespace {
constexpr System::TTypeInfo CustomFormInfo{.Kind = tkClass,
                                           .Name = "TCustomForm",
                                           .UnitName = "Vcl.Forms",
                                           .Parent = &TWinControl::ClassInfo};
constexpr System::TTypeInfo FormInfo{.Kind = tkClass,
                                     .Name = "TForm",
                                     .UnitName = "Vcl.Forms",
                                     .Parent = &TCustomForm::ClassInfo,
                                     .Create = [](System::TObject* AOwner) -> System::TObject* {
                                       // Uses the CreateNew constructor, so a form made through
                                       // the type information starts without a form resource.
                                       return new TForm(static_cast<TComponent*>(AOwner),
                                                        CreateNew);
                                     }};

struct TFrame {
  int Width;
  int Height;
};

// The frame a border draws round the client area: its sides and, but for bsNone, a caption bar.
TFrame FrameOf(TFormBorderStyle AStyle) {
  // Each pair is the total for both sides, then the total height. A bsSingle form 306 wide and 229
  // high leaves a client area of 300 by 200.
  switch (AStyle) {
    case TFormBorderStyle::bsNone:
      return {0, 0};
    case TFormBorderStyle::bsSingle:
    case TFormBorderStyle::bsDialog:
      return {6, 29};
    case TFormBorderStyle::bsSizeable:
      return {16, 39};
    case TFormBorderStyle::bsToolWindow:
      return {6, 25};
    case TFormBorderStyle::bsSizeToolWin:
      return {16, 35};
  }
  // Reached only by a value that is none of the enumerators; it counts as having no frame.
  return {0, 0};
}

// Walks up from the inner control, so a control contains itself. A null inner control gives false.
bool Contains(const TControl* AOuter, const TControl* AInner) {
  for (const TControl* C = AInner; C; C = C->Parent())
    if (C == AOuter) return true;
  return false;
}
}  // namespace

KV_CLASS_IMPL(TCustomForm, CustomFormInfo)
KV_CLASS_IMPL(TForm, FormInfo)

TCustomForm::TCustomForm(TComponent* AOwner, TCreateNew) : TWinControl(AOwner) {
  // Forms start hidden, which ShowModal requires.
  SetVisible(false);
}

TCustomForm::~TCustomForm() = default;

int TCustomForm::FrameWidth() const { return FrameOf(FBorderStyle).Width; }
int TCustomForm::FrameHeight() const { return FrameOf(FBorderStyle).Height; }

void TCustomForm::SetPixelsPerInch(int AValue) {
  // Zero and negative values are ignored, and both the form and its font keep the old resolution.
  if (AValue <= 0) return;
  FPixelsPerInch = AValue;
  Font().SetPixelsPerInch(AValue);
}

void TCustomForm::SetActiveControl(TWinControl* AControl) {
  // Null is accepted and clears the focus. Whether the control can take the focus is not checked
  // here; ShowModal and PressKey test that when they use it.
  if (AControl && GetParentForm(AControl) != this)
    throw System::SysUtils::EInvalidOperation("The control " + AControl->Name() +
                                              " is not on the form");
  FActiveControl = AControl;
}

void TCustomForm::SelectNext(bool AForward) {
  std::vector<TWinControl*> Order;
  // Lists each control directly before its own children, depth first. The lambda receives itself
  // as an argument because it cannot name itself in order to recurse.
  const auto Collect = [&](const TWinControl& AParent, const auto& ACollect) -> void {
    for (TWinControl* Child : AParent.TabList()) {
      Order.push_back(Child);
      ACollect(*Child, ACollect);
    }
  };
  Collect(*this, Collect);
  if (Order.empty()) return;
  const std::size_t Count = Order.size();
  const auto Current = std::find(Order.begin(), Order.end(), FActiveControl);
  // From no control, going on starts at the first control and going back at the last.
  const std::size_t From = Current != Order.end() ? Current - Order.begin()
                           : AForward             ? Count - 1
                                                  : 0;
  // Tries each control once, the current one last. With four controls and From 0, going back gives
  // (0 + 4 - 1) % 4 = 3; adding Count first keeps the unsigned subtraction from going below zero.
  // If none can take the focus, the active control stays as it was.
  for (std::size_t Step = 1; Step <= Count; ++Step) {
    TWinControl* Candidate = Order[AForward ? (From + Step) % Count : (From + Count - Step) % Count];
    if (Candidate->CanFocus()) {
      FActiveControl = Candidate;
      Candidate->SelectAll();
      return;
    }
  }
}

Controls::TModalResult TCustomForm::ShowModal() {
  // FModal is tested as well because a form hidden during its own modal run is still in that run.
  if (Visible() || FModal)
    throw System::SysUtils::EInvalidOperation("Cannot make a visible window modal");
  TApplication& App = Application();
  // A result left from an earlier run would end the loop before it handled a message.
  FModalResult = Controls::mrNone;
  SetVisible(true);
  FModal = true;
  App.FModalForms.push_back(this);
  // Runs on return and when an exception leaves the loop. Taking the last entry is right because
  // nested modal runs end in reverse order, the inner one first.
  System::TScopeExit EndModal([&] {
    App.FModalForms.pop_back();
    FModal = false;
    SetVisible(false);
  });
  // A control made active beforehand keeps the focus if it can take it; otherwise the first one
  // that can is chosen.
  if (!FActiveControl || !FActiveControl->CanFocus()) SelectNext();
  while (FModalResult == Controls::mrNone) {
    App.HandleMessage();
    // Checked after each message and overrides a result that message set. The flag stays set, so
    // the enclosing modal runs end in the same way as control returns to them.
    if (App.Terminated()) FModalResult = Controls::mrCancel;
  }
  return FModalResult;
}

void TCustomForm::Close() {
  // Only the result is set here; the form hides once control is back in ShowModal's loop and the
  // run ends.
  if (FModal)
    FModalResult = Controls::mrCancel;
  else
    SetVisible(false);
}

std::vector<ActnList::TCustomAction*> TCustomForm::FormActions() const {
  std::vector<ActnList::TCustomAction*> Actions;
  const auto Add = [&](ActnList::TCustomAction* AAction) {
    // Skips controls without an action and keeps the first place of an action found twice, such as
    // one linked to both a button and the form's action list.
    if (AAction && std::find(Actions.begin(), Actions.end(), AAction) == Actions.end())
      Actions.push_back(AAction);
  };
  for (TControl* Control : Controls::AllControls(*this)) Add(Control->Action());
  for (int I = 0; I < ComponentCount(); ++I) {
    TComponent* Component = Components(I);
    Add(dynamic_cast<ActnList::TCustomAction*>(Component));
    if (const auto* List = dynamic_cast<const ActnList::TActionList*>(Component))
      for (int J = 0; J < List->ActionCount(); ++J) Add(List->Actions(J));
  }
  return Actions;
}

void TCustomForm::UpdateActions() {
  // The list is built once before the first update, so an action linked during an update waits for
  // the next call.
  for (ActnList::TCustomAction* Action : FormActions()) Action->Update();
}

void TCustomForm::ClickButton(bool ADefault) {
  for (TControl* Control : Controls::AllControls(*this)) {
    auto* Button = dynamic_cast<StdCtrls::TButton*>(Control);
    // The first button with the wanted role decides. If it is hidden or disabled nothing is
    // clicked, and no later button is tried.
    if (!Button || !(ADefault ? Button->Default() : Button->Cancel())) continue;
    if (Button->Showing() && Button->EnabledInTree()) Button->Click();
    return;
  }
}

void TCustomForm::PressKey(const Controls::MSG& AMsg) {
  // An active control that cannot take the focus now is treated as none, so its keys go to the
  // form's own handling.
  TWinControl* Focused = FActiveControl && FActiveControl->CanFocus() ? FActiveControl : nullptr;
  // A control that returns true has used the key up: an arrow that moves a radio group's selection
  // goes no further.
  if (Focused && Focused->KeyDown(AMsg.wParam, AMsg.lParam)) return;
  if (AMsg.wParam == VK_TAB) SelectNext((AMsg.lParam & MK_SHIFT) == 0);
  if (AMsg.wParam == VK_RETURN) ClickButton(true);
  if (AMsg.wParam == VK_ESCAPE) ClickButton(false);
  // A key that carries no text is neither typed nor tried as an accelerator.
  if (AMsg.Text.empty()) return;
  if (Focused && Focused->WantsChars())
    Focused->WndProc(Controls::MSG{.message = Controls::CM_INPUTTYPE, .Text = AMsg.Text});
  else
    DialogChar(*this, AMsg.wParam);
}

LRESULT TCustomForm::WndProc(const Controls::MSG& AMsg) {
  switch (AMsg.message) {
    case WM_KEYDOWN:
      PressKey(AMsg);
      return 0;
    case WM_SYSKEYDOWN:
      // With Alt the key skips the focused control, so accelerators work even while that control
      // takes typing.
      DialogChar(*this, AMsg.wParam);
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    default:
      return TWinControl::WndProc(AMsg);
  }
}

void TCustomForm::ControlRemoved(TControl* AControl) {
  // Tests the whole parent chain, because removing a container also takes away a focused control
  // inside it.
  if (Contains(AControl, FActiveControl)) FActiveControl = nullptr;
}

void TCustomForm::Notification(TComponent* AComponent, System::Classes::TOperation AOperation) {
  TWinControl::Notification(AComponent, AOperation);
  // Compares addresses only, so nothing is called on the component that is going away.
  if (AOperation == System::Classes::TOperation::opRemove && AComponent == FActiveControl)
    FActiveControl = nullptr;
}

String TCustomForm::Snapshot() const {
  TJsonWriter W;
  W.BeginObject();
  W.Field("class", ClassName());
  W.Field("name", Name());
  W.Field("caption", Caption());
  W.Field("clientWidth", ClientWidth());
  W.Field("clientHeight", ClientHeight());
  W.Field("width", Width());
  W.Field("height", Height());
  W.Field("color", Graphics::ColorToString(Color()));
  W.Key("font");
  Controls::WriteFontSnapshot(W, Font());
  W.Key("controls");
  W.BeginArray();
  for (int I = 0; I < ControlCount(); ++I) Controls(I)->WriteSnapshot(W);
  W.EndArray();
  W.Key("actions");
  W.BeginArray();
  // Uses the same order and the same removal of duplicates as UpdateActions, since both go through
  // FormActions.
  for (const ActnList::TCustomAction* Action : FormActions()) {
    W.BeginObject();
    W.Field("name", Action->Name());
    W.Field("caption", Action->Caption());
    W.Field("enabled", Action->Enabled());
    W.EndObject();
  }
  W.EndArray();
  // The key is left out, not written empty, when no control is active.
  if (FActiveControl) W.Field("activeControl", FActiveControl->Name());
  W.EndObject();
  return W.Text();
}

TForm::TForm(TComponent* AOwner, TCreateNew) : TCustomForm(AOwner, CreateNew) {}
TForm::~TForm() = default;

// Climbs to the topmost parent. A control whose top is not a form, such as a button not yet placed
// on one, gives null, as does a null argument.
TCustomForm* GetParentForm(const TControl* AControl) {
  const TControl* Top = AControl;
  while (Top && Top->Parent()) Top = Top->Parent();
  return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(Top));
}

}  // namespace Vcl::Forms
