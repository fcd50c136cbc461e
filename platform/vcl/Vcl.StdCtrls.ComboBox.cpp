// platform/vcl/Vcl.StdCtrls.ComboBox.cpp: the combo box's text and selection, and what a person's
// typing, picking, pasting and deleting do to them.
#include "Vcl.StdCtrls.ComboBox.hpp"

#include "System.ResourceImage.hpp"

namespace Vcl::StdCtrls {

using namespace System::TypInfo;
using System::Classes::TComponent;

namespace {
// Keeps an edit text and a selected line in step, with separate paths for code and for a person.
// The setters change the state without raising OnChange, while the Person methods make the change
// and then raise it. Window messages and keys are turned into calls of those methods, typed
// characters passing through KeyPress first. FItems holds a reference to FItemIndex and adjusts it
// as lines are inserted or deleted.
constexpr System::TTypeInfo ComboBoxInfo{.Kind = tkClass,
                                         .Name = "TComboBox",
                                         .UnitName = "Vcl.StdCtrls",
                                         .Parent = &Controls::TWinControl::ClassInfo,
                                         .Create = [](System::TObject* AOwner) -> System::TObject* {
                                           return new TComboBox(static_cast<TComponent*>(AOwner));
                                         }};

constexpr System::WideChar Backspace = 8;

bool IsHighSurrogate(char32_t C) { return C >= 0xD800 && C <= 0xDBFF; }

// The length of the text without its last character (all bytes of its UTF-8 sequence).
std::size_t WithoutLastCharacter(const String& AText) {
  std::size_t Length = AText.size();
  // Steps back over continuation bytes (10xxxxxx) to the lead byte. For 61 C3 A9 it passes A9,
  // stops at C3 and returns 1, which leaves the 61. An empty text returns 0.
  while (Length > 0) {
    const auto Last = static_cast<unsigned char>(AText[--Length]);
    if ((Last & 0xC0) != 0x80) break;
  }
  return Length;
}
}  // namespace

KV_CLASS_IMPL(TComboBox, ComboBoxInfo)

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetColor(Graphics::clWindow);
  FItems.KeepSelection(FItemIndex);
}

TComboBox::~TComboBox() = default;

bool TComboBox::Editable() const {
  return FStyle == TComboBoxStyle::csDropDown || FStyle == TComboBoxStyle::csSimple;
}

void TComboBox::SetText(const String& AValue) {
  FItemIndex = -1;
  FAllSelected = false;
  TWinControl::SetText(AValue);
}

void TComboBox::SetItemIndex(int AValue) {
  FItemIndex = AValue >= 0 && AValue < FItems.Count() ? AValue : -1;
  // Calls the base SetText, because this class's own override would reset the FItemIndex just
  // chosen to -1.
  TWinControl::SetText(FItemIndex >= 0 ? FItems.Get(FItemIndex) : String());
}

void TComboBox::PersonChangedText(const String& AText) {
  SetText(AText);
  OnChange(this);
}

void TComboBox::KeyPress(System::WideChar AKey) {
  // The handler gets the character by reference, so the code below works with whatever it leaves
  // in AKey.
  OnKeyPress(this, AKey);
  if (AKey == 0) return;
  std::u16string Typed;
  // A high surrogate waits here for the next unit: D83D alone changes nothing, then DE00 completes
  // the pair and makes a single change. A backspace discards the waiting half and still deletes a
  // character.
  if (FPendingHighSurrogate) Typed += FPendingHighSurrogate;
  FPendingHighSurrogate = 0;
  if (AKey == Backspace) {
    PersonChangedTextEnd(WithoutLastCharacter(Text()), "");
    return;
  }
  if (AKey < 32) return;
  if (IsHighSurrogate(AKey)) {
    FPendingHighSurrogate = AKey;
    // When one high surrogate follows another, the earlier one is written now and the new one
    // waits.
    if (Typed.empty()) return;
  } else {
    Typed += AKey;
  }
  // A pair becomes its character; a surrogate without its partner becomes U+FFFD.
  PersonChangedTextEnd(Text().size(), System::ResourceImage::WideToUtf8(Typed));
}

void TComboBox::PersonChangedTextEnd(std::size_t AKeep, std::string_view AAppend) {
  FItemIndex = -1;
  // With everything selected nothing of the old text is kept, so typing x leaves just x and a
  // backspace leaves the empty text. The flag has to be read before it is cleared.
  if (FAllSelected) AKeep = 0;
  FAllSelected = false;
  ChangeTextEnd(AKeep, AAppend);
  OnChange(this);
}

void TComboBox::PersonPicked(int AIndex) {
  SetItemIndex(AIndex);
  OnChange(this);
}

Winapi::Messages::LRESULT TComboBox::WndProc(const Controls::MSG& AMsg) {
  if (!Showing() || !EnabledInTree()) return TWinControl::WndProc(AMsg);
  const Winapi::Messages::UINT Message = AMsg.message;
  if (Message == Winapi::Messages::WM_CHAR ||
      (Message >= Controls::CM_INPUTPICK && Message <= Controls::CM_INPUTTYPE)) {
    if (!Focused()) FAllSelected = false;  // a click into the box places the caret at the end
    FocusByPerson();
  }
  switch (Message) {
    case Winapi::Messages::WM_CHAR:
      if (Editable()) KeyPress(static_cast<System::WideChar>(AMsg.wParam));
      return 0;
    case Controls::CM_INPUTPICK:
      if (AMsg.lParam >= 0 && AMsg.lParam < FItems.Count())
        PersonPicked(static_cast<int>(AMsg.lParam));
      return 0;
    case Controls::CM_INPUTTYPE:
      if (Editable())
        for (const char16_t Unit : System::ResourceImage::Utf8ToWide(AMsg.Text)) KeyPress(Unit);
      return 0;
    case Controls::CM_INPUTPASTE:
      if (Editable()) PersonChangedText(AMsg.Text);
      return 0;
    case Controls::CM_INPUTCLEAR:
      if (Editable()) PersonChangedText(String());
      return 0;
    case Controls::CM_INPUTSELECTALL:
      FocusByPerson();
      SelectAll();
      return 0;
    default:
      return TWinControl::WndProc(AMsg);
  }
}

bool TComboBox::KeyDown(Winapi::Messages::WPARAM AKey, Winapi::Messages::LPARAM) {
  using namespace Winapi::Messages;
  if (AKey == VK_UP || AKey == VK_DOWN) {
    // The result is dereferenced unchecked, so MovedIndex must give an index for both Up and Down,
    // even for an empty list.
    const int Index = *Controls::MovedIndex(AKey, FItemIndex, FItems.Count(), false);
    if (Index != FItemIndex) PersonPicked(Index);
    return true;
  }
  if (AKey == VK_BACK && Editable()) KeyPress(Backspace);
  return Editable() && (AKey == VK_BACK || AKey == VK_DELETE);
}

void TComboBox::WriteSnapshotFields(TJsonWriter& AWriter) const {
  AWriter.Field("text", Text());
  AWriter.FieldLines("items", FItems);
  AWriter.Field("itemIndex", FItemIndex);
  TWinControl::WriteSnapshotFields(AWriter);
}

}  // namespace Vcl::StdCtrls
