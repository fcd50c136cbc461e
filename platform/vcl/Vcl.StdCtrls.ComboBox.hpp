// platform/vcl/Vcl.StdCtrls.ComboBox.hpp: TComboBox, an edit box with a drop-down list of lines.
#pragma once

#include "Vcl.Controls.WinControl.hpp"
#include "Vcl.StdCtrls.ItemStrings.hpp"

namespace Vcl::StdCtrls {

enum class TComboBoxStyle {
  csDropDown,
  csSimple,
  csDropDownList,
  csOwnerDrawFixed,
  csOwnerDrawVariable
};

using TKeyPressEvent = System::Classes::TEvent<System::TObject*, System::WideChar&>;

class KV_EXPORT TComboBox : public Controls::TWinControl {
  KV_CLASS(TComboBox)
 public:
  explicit TComboBox(System::Classes::TComponent* AOwner);
  ~TComboBox() override;

  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle AValue) { FStyle = AValue; }
  // Whether a person can type into the box (csDropDown, csSimple).
  bool Editable() const;
  // The edit text. Set by code it clears the selection and raises no event.
  const String& Text() const { return GetText(); }
  void SetText(const String& AValue) override;
  TItemStrings& Items() { return FItems; }
  const TItemStrings& Items() const { return FItems; }
  // The selected drop-down line, -1 for none. Set by code it puts that line's text (none: the
  // empty text) into the edit box and raises no event.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int AValue);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int AValue) { FItemHeight = AValue; }

  // A person's change of the text (typing, picking a line, pasting, deleting) raises OnChange
  // once per change; every typed character first passes OnKeyPress, which may change it or drop
  // it (character 0). A character outside 16 bits comes as a surrogate pair, joined here.
  System::Classes::TNotifyEvent OnChange;
  TKeyPressEvent OnKeyPress;

  Winapi::Messages::LRESULT WndProc(const Controls::MSG& AMsg) override;
  // Up and Down pick the line before or after the selected one; Backspace deletes the text's last
  // character, as a typed backspace does, and Delete nothing (the caret stands at the end).
  bool KeyDown(Winapi::Messages::WPARAM AKey, Winapi::Messages::LPARAM AShift) override;
  bool WantsChars() const override { return Editable(); }
  // Until the text next changes, a typed character or a backspace replaces the whole text.
  void SelectAll() override { FAllSelected = Editable(); }

 protected:
  void WriteSnapshotFields(TJsonWriter& AWriter) const override;
  bool ShowsActionCaption() const override { return false; }

 private:
  void PersonPicked(int AIndex);
  void KeyPress(System::WideChar AKey);
  void PersonChangedText(const String& AText);
  // A typed character's or a backspace's change: the text's end, in place.
  void PersonChangedTextEnd(std::size_t AKeep, std::string_view AAppend);
  TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
  TItemStrings FItems;
  int FItemIndex = -1;
  int FItemHeight = 13;
  System::WideChar FPendingHighSurrogate = 0;
  bool FAllSelected = false;
};

}  // namespace Vcl::StdCtrls
