// platform/vcl/Vcl.StdCtrls.ListBox.cpp: the list box's selection, kept on its line as lines
// come and go, and a person's selection.
#include "Vcl.StdCtrls.ListBox.hpp"

namespace Vcl::StdCtrls {

using namespace System::TypInfo;
using System::Classes::TComponent;

namespace {
// Holds a list of lines and the index of the selected one. A selection message or a movement key
// leads to PersonSelected, which sets the index and raises OnClick, while code calling
// SetItemIndex changes it silently. FItems also writes to FItemIndex when lines are inserted or
// deleted, without an event.
constexpr System::TTypeInfo ListBoxInfo{.Kind = tkClass,
                                        .Name = "TListBox",
                                        .UnitName = "Vcl.StdCtrls",
                                        .Parent = &Controls::TWinControl::ClassInfo,
                                        .Create = [](System::TObject* AOwner) -> System::TObject* {
                                          return new TListBox(static_cast<TComponent*>(AOwner));
                                        }};
}  // namespace

KV_CLASS_IMPL(TListBox, ListBoxInfo)

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetColor(Graphics::clWindow);
  // The lines keep the address of FItemIndex, so both must stay members of the same object.
  FItems.KeepSelection(FItemIndex);
}

TListBox::~TListBox() = default;

void TListBox::SetItemIndex(int AValue) {
  FItemIndex = AValue >= 0 && AValue < FItems.Count() ? AValue : -1;
}

void TListBox::PersonSelected(int AIndex) {
  SetItemIndex(AIndex);
  OnClick(this);
}

Winapi::Messages::LRESULT TListBox::WndProc(const Controls::MSG& AMsg) {
  if (AMsg.message == Controls::CM_INPUTSELECT && Showing() && EnabledInTree()) {
    FocusByPerson();
    // The index is checked in SetItemIndex: 7 in a list of three lines selects none, and OnClick
    // is still raised.
    PersonSelected(static_cast<int>(AMsg.lParam));
    return 0;
  }
  return TWinControl::WndProc(AMsg);
}

bool TListBox::KeyDown(Winapi::Messages::WPARAM AKey, Winapi::Messages::LPARAM) {
  const std::optional<int> Index = Controls::MovedIndex(AKey, FItemIndex, FItems.Count(), false);
  if (!Index) return false;
  // A movement key that leaves the index unchanged raises no event but still counts as handled.
  if (*Index != FItemIndex) PersonSelected(*Index);
  return true;
}

void TListBox::WriteSnapshotFields(TJsonWriter& AWriter) const {
  AWriter.FieldLines("items", FItems);
  AWriter.Field("itemIndex", FItemIndex);
  TWinControl::WriteSnapshotFields(AWriter);
}

}  // namespace Vcl::StdCtrls
