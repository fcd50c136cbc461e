// platform/vcl/Vcl.StdCtrls.ComboBox.cpp: the combo box's text and selection, and what a person's
// typing, picking, pasting and deleting do to them.
#include "Vcl.StdCtrls.ComboBox.hpp"

namespace Vcl::StdCtrls {

using namespace System::TypInfo;
using System::Classes::TComponent;

namespace {
constexpr System::TTypeInfo ComboBoxInfo{.Kind = tkClass,
                                         .Name = "TComboBox",
                                         .UnitName = "Vcl.StdCtrls",
                                         .Parent = &Controls::TWinControl::ClassInfo,
                                         .Create = [](System::TObject* AOwner) -> System::TObject* {
                                           return new TComboBox(static_cast<TComponent*>(AOwner));
                                         }};

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr System::WideChar Backspace = 8;

bool IsHighSurrogate(char32_t C) { return C >= 0xD800 && C <= 0xDBFF; }
bool IsLowSurrogate(char32_t C) { return C >= 0xDC00 && C <= 0xDFFF; }

String Utf8(char32_t ACode) {
  String S;
  if (ACode < 0x80) {
    S += static_cast<char>(ACode);
  } else if (ACode < 0x800) {
    S += static_cast<char>(0xC0 | (ACode >> 6));
    S += static_cast<char>(0x80 | (ACode & 0x3F));
  } else if (ACode < 0x10000) {
    S += static_cast<char>(0xE0 | (ACode >> 12));
    S += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    S += static_cast<char>(0x80 | (ACode & 0x3F));
  } else {
    S += static_cast<char>(0xF0 | (ACode >> 18));
    S += static_cast<char>(0x80 | ((ACode >> 12) & 0x3F));
    S += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    S += static_cast<char>(0x80 | (ACode & 0x3F));
  }
  return S;
}

// The text without its last character (all bytes of its UTF-8 sequence).
String WithoutLastCharacter(String AText) {
  while (!AText.empty()) {
    const auto Last = static_cast<unsigned char>(AText.back());
    AText.pop_back();
    if ((Last & 0xC0) != 0x80) break;
  }
  return AText;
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
  TWinControl::SetText(AValue);
}

void TComboBox::SetItemIndex(int AValue) {
  FItemIndex = AValue >= 0 && AValue < FItems.Count() ? AValue : -1;
  TWinControl::SetText(FItemIndex >= 0 ? FItems.Get(FItemIndex) : String());
}

void TComboBox::PersonChangedText(const String& AText) {
  SetText(AText);
  OnChange(this);
}

void TComboBox::KeyPress(System::WideChar AKey) {
  OnKeyPress(this, AKey);
  if (AKey == 0) return;
  const char32_t Pending = FPendingHighSurrogate;
  FPendingHighSurrogate = 0;
  if (AKey == Backspace) {
    PersonChangedText(WithoutLastCharacter(Text()));
    return;
  }
  if (AKey < 32) return;
  if (IsHighSurrogate(AKey)) {
    FPendingHighSurrogate = AKey;
    if (Pending) PersonChangedText(Text() + Utf8(ReplacementCharacter));
    return;
  }
  String Typed = Pending ? Utf8(ReplacementCharacter) : String();
  if (IsLowSurrogate(AKey))
    Typed = Pending ? Utf8(0x10000 + ((Pending - 0xD800) << 10) + (AKey - 0xDC00))
                    : Utf8(ReplacementCharacter);
  else
    Typed += Utf8(AKey);
  PersonChangedText(Text() + Typed);
}

Winapi::Messages::LRESULT TComboBox::WndProc(const Controls::MSG& AMsg) {
  if (!Showing() || !EnabledInTree()) return TWinControl::WndProc(AMsg);
  switch (AMsg.message) {
    case Winapi::Messages::WM_CHAR:
      if (Editable()) KeyPress(static_cast<System::WideChar>(AMsg.wParam));
      return 0;
    case Controls::CM_INPUTPICK:
      if (AMsg.lParam < 0 || AMsg.lParam >= FItems.Count()) return 0;
      SetItemIndex(static_cast<int>(AMsg.lParam));
      OnChange(this);
      return 0;
    case Controls::CM_INPUTPASTE:
      if (Editable()) PersonChangedText(AMsg.Text);
      return 0;
    case Controls::CM_INPUTCLEAR:
      if (Editable()) PersonChangedText(String());
      return 0;
    default:
      return TWinControl::WndProc(AMsg);
  }
}

void TComboBox::WriteSnapshotFields(TJsonWriter& AWriter) const {
  AWriter.Field("text", Text());
  AWriter.FieldLines("items", FItems);
  AWriter.Field("itemIndex", FItemIndex);
  TWinControl::WriteSnapshotFields(AWriter);
}

}  // namespace Vcl::StdCtrls
