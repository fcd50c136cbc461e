// platform/vcl/Vcl.Controls.Control.hpp: TControl, the base of every control: parent, bounds,
// visibility, enabled state, font, colour, action link, and the input messages a person sends.
#pragma once

#include <memory>

#include "Vcl.Controls.SizeConstraints.hpp"
#include "Vcl.Graphics.hpp"
#include "Vcl.JsonWriter.hpp"
#include "Winapi.Messages.hpp"

namespace Vcl::ActnList {
class TCustomAction;
}

namespace Vcl::Controls {

using Graphics::TColor;
using System::String;
using Winapi::Messages::MSG;

class TWinControl;

enum class TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
KV_EXPORT String AnchorKindName(TAnchorKind AKind);  // "akLeft"

using TCursor = System::Int64;
constexpr TCursor crDefault = 0;
constexpr TCursor crHandPoint = -21;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrClose = 8;

// Input messages: what a person does to a control, as the input script posts it. A person's key
// press in a form is WM_KEYDOWN to the form (WM_SYSKEYDOWN with Alt held; for a letter or digit,
// Text holds the character it types), a typed character WM_CHAR to the control, the close box
// WM_CLOSE to the form.
constexpr Winapi::Messages::UINT CM_INPUTCLICK = Winapi::Messages::WM_APP + 0x100;
constexpr Winapi::Messages::UINT CM_INPUTSELECT = CM_INPUTCLICK + 1;  // lParam: the line
constexpr Winapi::Messages::UINT CM_INPUTPICK = CM_INPUTCLICK + 2;    // lParam: the line
constexpr Winapi::Messages::UINT CM_INPUTPASTE = CM_INPUTCLICK + 3;   // Text: the whole text
constexpr Winapi::Messages::UINT CM_INPUTCLEAR = CM_INPUTCLICK + 4;
// Text: characters typed one after another, each a key press of its own (one message for the
// whole run, so that typing a long text takes memory and time in step with its length).
constexpr Winapi::Messages::UINT CM_INPUTTYPE = CM_INPUTCLICK + 5;
// A click into the control that changes nothing but the focus.
constexpr Winapi::Messages::UINT CM_INPUTFOCUS = CM_INPUTCLICK + 6;
// The control's whole text selected (Ctrl+A, or a drag over it): what is typed next replaces it.
constexpr Winapi::Messages::UINT CM_INPUTSELECTALL = CM_INPUTCLICK + 7;

class KV_EXPORT TControl : public System::Classes::TComponent {
  KV_CLASS(TControl)
 public:
  explicit TControl(System::Classes::TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int AValue) { SetBounds(AValue, FTop, FWidth, FHeight); }
  void SetTop(int AValue) { SetBounds(FLeft, AValue, FWidth, FHeight); }
  void SetWidth(int AValue) { SetBounds(FLeft, FTop, AValue, FHeight); }
  void SetHeight(int AValue) { SetBounds(FLeft, FTop, FWidth, AValue); }
  // Every change of size passes the constraints.
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  int ClientWidth() const { return FWidth - FrameWidth(); }
  int ClientHeight() const { return FHeight - FrameHeight(); }
  void SetClientWidth(int AValue) { SetWidth(AValue + FrameWidth()); }
  void SetClientHeight(int AValue) { SetHeight(AValue + FrameHeight()); }
  TSizeConstraints& Constraints() { return FConstraints; }

  bool Visible() const { return FVisible; }
  void SetVisible(bool AValue);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AValue);
  // Visible, and every parent up to the form visible too.
  bool Showing() const;
  // Enabled, and every parent up to the form enabled too: only then does a person reach it.
  bool EnabledInTree() const;

  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors AValue) { FAnchors = AValue; }
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor AValue) { FCursor = AValue; }
  TColor Color() const { return FColor; }
  void SetColor(TColor AValue) { FColor = AValue; }
  // The control's font; while ParentFont is set it follows the parent's font, and a change made
  // to it directly clears ParentFont.
  Graphics::TFont& Font() { return *FFont; }
  const Graphics::TFont& Font() const { return *FFont; }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool AValue);

  ActnList::TCustomAction* Action() const { return FAction; }
  void SetAction(ActnList::TCustomAction* AAction);
  // The linked action tells its controls that its caption or enabled state changed.
  void ActionChange();

  System::Classes::TNotifyEvent OnClick;
  // Runs the linked action, or else OnClick.
  virtual void Click();

  Winapi::Messages::HWND Handle() const { return FHandle; }
  // Handles a message addressed to the control; input is ignored while the control is disabled.
  virtual Winapi::Messages::LRESULT WndProc(const MSG& AMsg);

  // Writes the control as one object of a form's snapshot.
  void WriteSnapshot(TJsonWriter& AWriter) const;

 protected:
  // What a person sees as the control's caption (or, for an edit box, its text).
  const String& GetText() const { return FText; }
  virtual void SetText(const String& AValue);
  // Keeps the first AKeep bytes of the text and appends AAppend, in place: what a typed
  // character or a backspace does, at a cost that does not grow with the text.
  void ChangeTextEnd(std::size_t AKeep, std::string_view AAppend);
  // The space the frame takes around the client area.
  virtual int FrameWidth() const { return 0; }
  virtual int FrameHeight() const { return 0; }
  // Writes what a control of this class adds to the common fields.
  virtual void WriteSnapshotFields(TJsonWriter& AWriter) const;
  virtual void BoundsChanged(int AOldWidth, int AOldHeight);
  virtual void FontChanged();
  // Whether the action's caption shows as this control's caption.
  virtual bool ShowsActionCaption() const { return true; }
  void Notification(System::Classes::TComponent* AComponent,
                    System::Classes::TOperation AOperation) override;

 private:
  friend class TWinControl;
  void ApplyParentFont();
  TWinControl* FParent = nullptr;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  TSizeConstraints FConstraints;
  bool FVisible = true;
  bool FEnabled = true;
  TAnchors FAnchors{TAnchorKind::akLeft, TAnchorKind::akTop};
  TCursor FCursor = crDefault;
  TColor FColor = Graphics::clBtnFace;
  std::unique_ptr<Graphics::TFont> FFont;
  bool FParentFont = true;
  bool FApplyingParentFont = false;
  ActnList::TCustomAction* FAction = nullptr;
  String FText;
  Winapi::Messages::HWND FHandle = 0;
};

}  // namespace Vcl::Controls
