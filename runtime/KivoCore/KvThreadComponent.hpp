// runtime/KivoCore/KvThreadComponent.hpp: the component that runs its events in a thread of its
// own.
#pragma once

#include "KvBaseComponent.hpp"

namespace KvThreadComponent {

// What stopping does to the thread.
enum TKvThreadStopMode : std::uint8_t { smTerminate, smSuspend };
KV_EXPORT System::PTypeInfo TypeInfoKvThreadStopMode();

class TKvThreadComponent;

// procedure(Sender: TKvThreadComponent) of object
using TKvNotifyThreadComponentEvent = System::Classes::TEvent<TKvThreadComponent*>;
KV_EXPORT System::PTypeInfo TypeInfoKvNotifyThreadComponentEvent();

// procedure(Sender: TKvThreadComponent; AException: Exception) of object
using TKvExceptionThreadComponentEvent =
    System::Classes::TEvent<TKvThreadComponent*, const System::SysUtils::Exception&>;
KV_EXPORT System::PTypeInfo TypeInfoKvExceptionThreadComponentEvent();

class KV_EXPORT TKvThreadComponent : public KvBaseComponent::TKvBaseComponent {
  KV_CLASS(TKvThreadComponent)
 public:
  explicit TKvThreadComponent(System::Classes::TComponent* AOwner);
  ~TKvThreadComponent() override;

  bool Active() const { return FActive; }
  void SetActive(bool AValue) { FActive = AValue; }
  // Runs OnRun again until stopped.
  bool Loop() const { return FLoop; }
  void SetLoop(bool AValue) { FLoop = AValue; }
  TKvThreadStopMode StopMode() const { return FStopMode; }
  void SetStopMode(TKvThreadStopMode AValue) { FStopMode = AValue; }

  TKvNotifyThreadComponentEvent OnBeforeRun;
  TKvNotifyThreadComponentEvent OnRun;
  TKvNotifyThreadComponentEvent OnAfterRun;
  TKvExceptionThreadComponentEvent OnException;

 private:
  bool FActive = false;
  bool FLoop = true;
  TKvThreadStopMode FStopMode = smTerminate;
};

}  // namespace KvThreadComponent
