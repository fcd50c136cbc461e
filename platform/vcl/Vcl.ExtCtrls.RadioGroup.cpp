// platform/vcl/Vcl.ExtCtrls.RadioGroup.cpp: the radio group's selection and its click rule.
#include "Vcl.ExtCtrls.RadioGroup.hpp"

namespace Vcl::ExtCtrls {

using namespace System::TypInfo;
using System::Classes::TComponent;

namespace {
constexpr System::TTypeInfo RadioGroupInfo{
    .Kind = tkClass,
    .Name = "TRadioGroup",
    .UnitName = "Vcl.ExtCtrls",
    .Parent = &Controls::TWinControl::ClassInfo,
    .Create = [](System::TObject* AOwner) -> System::TObject* {
      return new TRadioGroup(static_cast<TComponent*>(AOwner));
    }};
}  // namespace

KV_CLASS_IMPL(TRadioGroup, RadioGroupInfo)

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  // Runs when the list reports a change. With item 2 selected and the count down to 2, 2 >= 2
  // clears the selection, and OnClick stays silent because the field is set directly. The
  // selection is kept by number, not by text.
  FItems.OnChange = [this](System::TObject*) {
    if (FItemIndex >= FItems.Count()) FItemIndex = -1;
  };
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::SetItemIndex(int AValue) {
  // An index outside the list means no selection, not an error: with three items, 3 and -5 both
  // become -1.
  if (AValue < -1 || AValue >= FItems.Count()) AValue = -1;
  if (AValue == FItemIndex) return;
  // Stored before OnClick, so a handler reads the new index.
  FItemIndex = AValue;
  if (FItemIndex >= 0) OnClick(this);
}

Winapi::Messages::LRESULT TRadioGroup::WndProc(const Controls::MSG& AMsg) {
  if (AMsg.message == Controls::CM_INPUTPICK && Showing() && EnabledInTree()) {
    FocusByPerson();
    // Checked before the narrowing to int. A pick outside the list is dropped here; SetItemIndex
    // would clear the selection instead.
    if (AMsg.lParam >= 0 && AMsg.lParam < FItems.Count())
      SetItemIndex(static_cast<int>(AMsg.lParam));
    return 0;
  }
  return TWinControl::WndProc(AMsg);
}

bool TRadioGroup::KeyDown(Winapi::Messages::WPARAM AKey, Winapi::Messages::LPARAM) {
  // No index means the key did not move the selection; the false result then lets the form's
  // PressKey go on with the key.
  const std::optional<int> Index = Controls::MovedIndex(AKey, FItemIndex, FItems.Count(), true);
  if (Index) SetItemIndex(*Index);
  return Index.has_value();
}

void TRadioGroup::WriteSnapshotFields(TJsonWriter& AWriter) const {
  AWriter.Field("caption", Caption());
  AWriter.FieldLines("items", FItems);
  AWriter.Field("itemIndex", FItemIndex);
  TWinControl::WriteSnapshotFields(AWriter);
}

}  // namespace Vcl::ExtCtrls
