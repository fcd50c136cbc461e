// platform/vcl/Vcl.ExtCtrls.RadioGroup.hpp: TRadioGroup, a captioned group of radio buttons of
// which at most one is selected.
#pragma once

#include "Vcl.Controls.WinControl.hpp"

namespace Vcl::ExtCtrls {

using System::String;

class KV_EXPORT TRadioGroup : public Controls::TWinControl {
  KV_CLASS(TRadioGroup)
 public:
  explicit TRadioGroup(System::Classes::TComponent* AOwner);
  ~TRadioGroup() override;

  const String& Caption() const { return GetText(); }
  void SetCaption(const String& AValue) { SetText(AValue); }
  // One radio button per line; a selection past the last line goes.
  System::Classes::TStringList& Items() { return FItems; }
  const System::Classes::TStringList& Items() const { return FItems; }
  // The selected item, -1 for none. Selecting another item, by code or by a person, raises
  // OnClick after the change; selecting the item already selected, or -1, raises nothing.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int AValue);

  Winapi::Messages::LRESULT WndProc(const Controls::MSG& AMsg) override;
  // The arrow keys select the item before or after the selected one, going round.
  bool KeyDown(Winapi::Messages::WPARAM AKey, Winapi::Messages::LPARAM AShift) override;

 protected:
  void WriteSnapshotFields(TJsonWriter& AWriter) const override;

 private:
  System::Classes::TStringList FItems;
  int FItemIndex = -1;
};

}  // namespace Vcl::ExtCtrls
