// platform/vcl/Vcl.StdCtrls.ListBox.hpp: TListBox, a list of lines of which a person selects one.
#pragma once

#include "Vcl.Controls.WinControl.hpp"
#include "Vcl.StdCtrls.ItemStrings.hpp"

namespace Vcl::StdCtrls {

class KV_EXPORT TListBox : public Controls::TWinControl {
  KV_CLASS(TListBox)
 public:
  explicit TListBox(System::Classes::TComponent* AOwner);
  ~TListBox() override;

  TItemStrings& Items() { return FItems; }
  const TItemStrings& Items() const { return FItems; }
  // The selected line, -1 for none. Set by code it raises no event; a line that does not exist
  // selects none.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int AValue);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int AValue) { FItemHeight = AValue; }

  // A person's selection of a line raises OnClick once (TControl::OnClick).
  Winapi::Messages::LRESULT WndProc(const Controls::MSG& AMsg) override;
  // The arrow keys, Home and End move the selection as a person's selection does.
  bool KeyDown(Winapi::Messages::WPARAM AKey, Winapi::Messages::LPARAM AShift) override;

 protected:
  void WriteSnapshotFields(TJsonWriter& AWriter) const override;

 private:
  void PersonSelected(int AIndex);
  TItemStrings FItems;
  int FItemIndex = -1;
  int FItemHeight = 13;
};

}  // namespace Vcl::StdCtrls
