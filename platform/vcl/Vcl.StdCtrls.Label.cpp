// platform/vcl/Vcl.StdCtrls.Label.cpp: the label's caption, alignment and focus hand-over.
#include "Vcl.StdCtrls.Label.hpp"

namespace Vcl::StdCtrls {

using namespace System::TypInfo;
using System::Classes::TComponent;

namespace {
// Passes a click on to a linked control and keeps that link valid. SetFocusControl registers the
// label for the linked control's removal, and Notification clears the pointer when that removal is
// reported. The label does not own the control.
constexpr System::TTypeInfo LabelInfo{.Kind = tkClass,
                                      .Name = "TLabel",
                                      .UnitName = "Vcl.StdCtrls",
                                      .Parent = &Controls::TControl::ClassInfo,
                                      .Create = [](System::TObject* AOwner) -> System::TObject* {
                                        return new TLabel(static_cast<TComponent*>(AOwner));
                                      }};
}  // namespace

KV_CLASS_IMPL(TLabel, LabelInfo)

String AlignmentName(TAlignment AValue) {
  switch (AValue) {
    case TAlignment::taLeftJustify:
      return "taLeftJustify";
    case TAlignment::taRightJustify:
      return "taRightJustify";
    case TAlignment::taCenter:
      return "taCenter";
  }
  // Reached when the value is none of the named enumerators, such as one cast from an integer.
  return String();
}

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {}
TLabel::~TLabel() = default;

void TLabel::SetFocusControl(Controls::TWinControl* AValue) {
  if (AValue == FFocusControl) return;
  // The old control is released before the new one is registered, so the label stays registered
  // with its current control alone.
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = AValue;
  if (FFocusControl) FFocusControl->FreeNotification(this);
}

void TLabel::Click() {
  if (FFocusControl && FFocusControl->CanFocus()) FFocusControl->SetFocus();
  TControl::Click();
}

void TLabel::Notification(TComponent* AComponent, System::Classes::TOperation AOperation) {
  TControl::Notification(AComponent, AOperation);
  // The pointer is cleared directly, because SetFocusControl would call back into the control
  // being removed.
  if (AOperation == System::Classes::TOperation::opRemove && AComponent == FFocusControl)
    FFocusControl = nullptr;
}

void TLabel::WriteSnapshotFields(TJsonWriter& AWriter) const {
  AWriter.Field("caption", Caption());
  TControl::WriteSnapshotFields(AWriter);
  AWriter.Field("alignment", AlignmentName(FAlignment));
}

}  // namespace Vcl::StdCtrls
