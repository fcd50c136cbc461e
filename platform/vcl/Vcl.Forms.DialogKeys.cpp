// platform/vcl/Vcl.Forms.DialogKeys.cpp: finds the control that an accelerator names and acts on
// it as a person's click would.
#include "Vcl.Forms.DialogKeys.hpp"

#include "Vcl.ExtCtrls.RadioGroup.hpp"
#include "Vcl.StdCtrls.Button.hpp"
#include "Vcl.StdCtrls.Label.hpp"

namespace Vcl::Forms {

using Winapi::Messages::WPARAM;

namespace {

char UpperAscii(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; }

// A radio group's item or caption: the item is picked, the group takes the focus.
bool RadioGroupAccel(ExtCtrls::TRadioGroup& AGroup, WPARAM AKey) {
  for (int I = 0; I < AGroup.Items().Count(); ++I) {
    if (!IsAccel(AKey, AGroup.Items().Get(I))) continue;
    if (AGroup.CanFocus()) AGroup.SetFocus();
    AGroup.SetItemIndex(I);
    return true;
  }
  if (!IsAccel(AKey, AGroup.Caption()) || !AGroup.CanFocus()) return false;
  AGroup.SetFocus();
  return true;
}

}  // namespace

bool IsAccel(WPARAM AKey, const String& ACaption) {
  for (std::size_t I = 0; I + 1 < ACaption.size(); ++I) {
    if (ACaption[I] != '&') continue;
    if (ACaption[I + 1] == '&') {
      ++I;
      continue;
    }
    return static_cast<WPARAM>(static_cast<unsigned char>(UpperAscii(ACaption[I + 1]))) == AKey;
  }
  return false;
}

bool DialogChar(TCustomForm& AForm, WPARAM AKey) {
  for (Controls::TControl* Control : Controls::AllControls(AForm)) {
    if (!Control->Showing() || !Control->EnabledInTree()) continue;
    if (auto* Group = dynamic_cast<ExtCtrls::TRadioGroup*>(Control)) {
      if (RadioGroupAccel(*Group, AKey)) return true;
    } else if (auto* Button = dynamic_cast<StdCtrls::TButton*>(Control)) {
      if (!IsAccel(AKey, Button->Caption())) continue;
      Button->Click();
      return true;
    } else if (auto* Label = dynamic_cast<StdCtrls::TLabel*>(Control)) {
      Controls::TWinControl* Target = Label->FocusControl();
      if (!Target || !Target->CanFocus() || !IsAccel(AKey, Label->Caption())) continue;
      Target->SetFocus();
      Target->SelectAll();  // as Tab does: typing replaces the text
      return true;
    }
  }
  return false;
}

}  // namespace Vcl::Forms
