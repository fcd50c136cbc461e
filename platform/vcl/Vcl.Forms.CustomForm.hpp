// platform/vcl/Vcl.Forms.CustomForm.hpp: TCustomForm and TForm, a top-level window with a border,
// a caption, a modal run and its snapshot.
#pragma once

#include <vector>

#include "Vcl.ActnList.CustomAction.hpp"
#include "Vcl.Controls.WinControl.hpp"

namespace Vcl::Forms {

using System::String;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum class TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};

// Selects the constructor that builds a form in code, without a form resource.
struct TCreateNew {};
inline constexpr TCreateNew CreateNew{};

class KV_EXPORT TCustomForm : public Controls::TWinControl {
  KV_CLASS(TCustomForm)
 public:
  TCustomForm(System::Classes::TComponent* AOwner, TCreateNew);
  ~TCustomForm() override;

  const String& Caption() const { return GetText(); }
  void SetCaption(const String& AValue) { SetText(AValue); }
  // The border keeps the outer size; the client area is what the frame leaves.
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle AValue) { FBorderStyle = AValue; }
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons AValue) { FBorderIcons = AValue; }
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition AValue) { FPosition = AValue; }
  bool Scaled() const { return FScaled; }
  void SetScaled(bool AValue) { FScaled = AValue; }
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int AValue);
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool AValue) { FAutoScroll = AValue; }

  // The control that has the focus, or null.
  Controls::TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(Controls::TWinControl* AControl);
  // Moves the focus to the next (or, not AForward, the previous) control that can take it, in
  // focus order, wrapping round.
  void SelectNext(bool AForward = true);

  // Shows the form and runs the application's message loop until a modal result is set;
  // returns it and hides the form again, also when the loop fails.
  Controls::TModalResult ShowModal();
  Controls::TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(Controls::TModalResult AValue) { FModalResult = AValue; }
  // The close box: a modal run ends with mrCancel, otherwise the form hides.
  void Close();

  // The actions a person reaches through this form: those linked to its controls, then those it
  // owns, alone or in its action lists; each once.
  std::vector<ActnList::TCustomAction*> FormActions() const;
  // Runs each of those actions' updates, as the application does when it goes idle.
  void UpdateActions();

  // The form as one line of JSON: its frame, font, controls in parenting order, and actions.
  String Snapshot() const;

  // A key goes to the focused control first; what it leaves: Tab and Shift+Tab move the focus,
  // Enter clicks the enabled Default button, Escape the Cancel button, a letter or digit is typed
  // into a focused control that takes typing and is an accelerator elsewhere, as it is with Alt
  // (WM_SYSKEYDOWN). WM_CLOSE is the close box.
  Winapi::Messages::LRESULT WndProc(const Controls::MSG& AMsg) override;

  // A control left the form's tree: it can no longer have the focus.
  void ControlRemoved(Controls::TControl* AControl);

 protected:
  int FrameWidth() const override;
  int FrameHeight() const override;
  void Notification(System::Classes::TComponent* AComponent,
                    System::Classes::TOperation AOperation) override;

 private:
  void ClickButton(bool ADefault);
  void PressKey(const Controls::MSG& AMsg);
  TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
  TBorderIcons FBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize,
                            TBorderIcon::biMaximize};
  TPosition FPosition = TPosition::poDesigned;
  bool FScaled = true;
  int FPixelsPerInch = 96;
  bool FAutoScroll = true;
  Controls::TWinControl* FActiveControl = nullptr;
  Controls::TModalResult FModalResult = Controls::mrNone;
  bool FModal = false;
};

class KV_EXPORT TForm : public TCustomForm {
  KV_CLASS(TForm)
 public:
  TForm(System::Classes::TComponent* AOwner, TCreateNew);
  ~TForm() override;
};

// The form a control sits on (the control itself for a form), or null.
KV_EXPORT TCustomForm* GetParentForm(const Controls::TControl* AControl);

}  // namespace Vcl::Forms
