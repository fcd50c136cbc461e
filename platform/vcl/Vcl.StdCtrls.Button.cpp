// platform/vcl/Vcl.StdCtrls.Button.cpp: a button's click and the modal result it hands its form.
#include "Vcl.StdCtrls.Button.hpp"

#include "Vcl.Forms.CustomForm.hpp"

namespace Vcl::StdCtrls {

using namespace System::TypInfo;
using System::Classes::TComponent;

namespace {
// Gives the form this button's modal result and then lets the base class carry out the click. A
// press of Space takes the same path through Click, so both ways of pressing have the same effect.
// The default and cancel flags are held and written to the snapshot here, but neither the click
// nor the key handling reads them.
constexpr System::TTypeInfo ButtonInfo{.Kind = tkClass,
                                       .Name = "TButton",
                                       .UnitName = "Vcl.StdCtrls",
                                       .Parent = &Controls::TWinControl::ClassInfo,
                                       .Create = [](System::TObject* AOwner) -> System::TObject* {
                                         return new TButton(static_cast<TComponent*>(AOwner));
                                       }};
}  // namespace

KV_CLASS_IMPL(TButton, ButtonInfo)

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }
TButton::~TButton() = default;

void TButton::Click() {
  // The result is set before the base click runs, so handlers called from there find it already on
  // the form. A button without a parent form skips this step.
  if (auto* Form = Forms::GetParentForm(this)) Form->SetModalResult(FModalResult);
  TWinControl::Click();
}

bool TButton::KeyDown(Winapi::Messages::WPARAM AKey, Winapi::Messages::LPARAM) {
  if (AKey != Winapi::Messages::VK_SPACE) return false;
  Click();
  return true;
}

void TButton::WriteSnapshotFields(TJsonWriter& AWriter) const {
  AWriter.Field("caption", Caption());
  TWinControl::WriteSnapshotFields(AWriter);
  AWriter.Field("default", FDefault);
  AWriter.Field("cancel", FCancel);
  AWriter.Field("modalResult", FModalResult);
}

}  // namespace Vcl::StdCtrls
