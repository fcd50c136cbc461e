// runtime/KivoSystem/KvAntiFreezeBase.hpp: the anti-freeze machinery: when a blocking call may
// let the application handle its pending messages, through the framework-specific Process.
#pragma once

#include "KvBaseComponent.hpp"

namespace KvAntiFreezeBase {

using System::Integer;

class KV_EXPORT TKvAntiFreezeBase : public KvBaseComponent::TKvBaseComponent {
  KV_CLASS(TKvAntiFreezeBase)
 public:
  explicit TKvAntiFreezeBase(System::Classes::TComponent* AOwner);
  ~TKvAntiFreezeBase() override;

  // Handles the application's pending messages; the framework's descendant supplies it.
  virtual void Process() = 0;

  // The runtime's entry while it blocks: calls Process when Active and, with OnlyWhenIdle set,
  // only when AIdle says the blocking call is waiting (idle) rather than working.
  void DoProcess(bool AIdle = true);

  bool Active() const { return FActive; }
  void SetActive(bool AValue) { FActive = AValue; }
  // True: Process handles every waiting message; false: at most one per call.
  bool GiveApplicationPriority() const { return FGiveApplicationPriority; }
  void SetGiveApplicationPriority(bool AValue) { FGiveApplicationPriority = AValue; }
  // Milliseconds a blocking call waits between two calls of DoProcess.
  Integer IdleTimeOut() const { return FIdleTimeOut; }
  void SetIdleTimeOut(Integer AValue) { FIdleTimeOut = AValue; }
  bool OnlyWhenIdle() const { return FOnlyWhenIdle; }
  void SetOnlyWhenIdle(bool AValue) { FOnlyWhenIdle = AValue; }

 private:
  bool FActive = true;
  bool FGiveApplicationPriority = true;
  Integer FIdleTimeOut = 250;
  bool FOnlyWhenIdle = true;
};

}  // namespace KvAntiFreezeBase
