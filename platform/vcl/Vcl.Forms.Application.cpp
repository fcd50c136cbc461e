// platform/vcl/Vcl.Forms.Application.cpp: the message loop of the UI thread and its idle step.
#include "Vcl.Forms.Application.hpp"

namespace Vcl::Forms {

using namespace System::TypInfo;
using namespace Winapi::Messages;
using System::Classes::TComponent;

namespace {
constexpr System::TTypeInfo ApplicationInfo{.Kind = tkClass,
                                            .Name = "TApplication",
                                            .UnitName = "Vcl.Forms",
                                            .Parent = &TComponent::ClassInfo};
}  // namespace

KV_CLASS_IMPL(TApplication, ApplicationInfo)

TInputSource::~TInputSource() = default;
EInputEnded::~EInputEnded() = default;

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}
TApplication::~TApplication() = default;

TApplication& Application() {
  // Never deleted, so the reference stays valid until the process ends and the destructor does not
  // run at exit.
  static auto* const Instance = new TApplication(nullptr);
  return *Instance;
}

bool TApplication::ProcessMessage() {
  MSG Msg;
  if (!PeekMessageW(Msg, 0, 0, 0, PM_REMOVE)) return false;
  // The quit message is not dispatched but counts as handled, so HandleMessage does not go idle
  // and ShowModal can check Terminated straight after.
  if (Msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  DispatchMessageW(Msg);
  return true;
}

void TApplication::ProcessMessages() {
  // Messages posted by a handler during this loop are handled too, before it returns.
  while (ProcessMessage()) {
  }
}

void TApplication::HandleMessage() {
  if (!ProcessMessage()) Idle();
}

void TApplication::Idle() {
  // Actions are updated before the next input is fetched, so that input meets their current state.
  if (TCustomForm* Form = ActiveForm()) Form->UpdateActions();
  if (!FInputSource) {
    WaitMessage();
    return;
  }
  // The input is only queued here; a later ProcessMessage call takes it out and dispatches it.
  if (FInputSource->PostNextInput()) return;
  if (TCustomForm* Form = ActiveForm())
    throw EInputEnded(FInputSource->Description() + " ended while the form \"" + Form->Caption() +
                      "\" (" + Form->ClassName() + ") still waits for input");
  throw EInputEnded(FInputSource->Description() + " ended while the application waits for input");
}

TCustomForm* TApplication::ActiveForm() const {
  // ShowModal adds a form at the back and removes it when its run ends, so the last entry is the
  // innermost run.
  return FModalForms.empty() ? nullptr : FModalForms.back();
}

}  // namespace Vcl::Forms
