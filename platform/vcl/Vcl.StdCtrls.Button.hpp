// platform/vcl/Vcl.StdCtrls.Button.hpp: TButton, a push button that may end its form's modal run
// and may be pressed with Enter (Default) or Escape (Cancel).
#pragma once

#include "Vcl.Controls.WinControl.hpp"

namespace Vcl::StdCtrls {

class KV_EXPORT TButton : public Controls::TWinControl {
  KV_CLASS(TButton)
 public:
  explicit TButton(System::Classes::TComponent* AOwner);
  ~TButton() override;

  const String& Caption() const { return GetText(); }
  void SetCaption(const String& AValue) { SetText(AValue); }
  bool Default() const { return FDefault; }
  void SetDefault(bool AValue) { FDefault = AValue; }
  bool Cancel() const { return FCancel; }
  void SetCancel(bool AValue) { FCancel = AValue; }
  Controls::TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(Controls::TModalResult AValue) { FModalResult = AValue; }

  // Gives its form the button's modal result, then runs the action or OnClick.
  void Click() override;
  // Space presses the focused button.
  bool KeyDown(Winapi::Messages::WPARAM AKey, Winapi::Messages::LPARAM AShift) override;

 protected:
  void WriteSnapshotFields(TJsonWriter& AWriter) const override;

 private:
  bool FDefault = false;
  bool FCancel = false;
  Controls::TModalResult FModalResult = Controls::mrNone;
};

}  // namespace Vcl::StdCtrls
