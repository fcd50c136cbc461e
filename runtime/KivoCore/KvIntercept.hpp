// runtime/KivoCore/KvIntercept.hpp: the connection intercept: sees a connection's bytes on their
// way in and out.
#pragma once

#include "KvBaseComponent.hpp"
#include "KvGlobal.hpp"

namespace KvIntercept {

class TKvConnectionIntercept;

// procedure(ASender: TKvConnectionIntercept) of object
using TKvInterceptNotifyEvent = System::Classes::TEvent<TKvConnectionIntercept*>;
KV_EXPORT System::PTypeInfo TypeInfoKvInterceptNotifyEvent();

// procedure(ASender: TKvConnectionIntercept; var ABuffer: TKvBytes) of object
using TKvInterceptStreamEvent =
    System::Classes::TEvent<TKvConnectionIntercept*, KvGlobal::TKvBytes&>;
KV_EXPORT System::PTypeInfo TypeInfoKvInterceptStreamEvent();

class KV_EXPORT TKvConnectionIntercept : public KvBaseComponent::TKvBaseComponent {
  KV_CLASS(TKvConnectionIntercept)
 public:
  explicit TKvConnectionIntercept(System::Classes::TComponent* AOwner);
  ~TKvConnectionIntercept() override;

  // The next intercept of the chain: the bytes pass it after this one. A chain that would lead
  // back to this intercept is refused (EKvException).
  System::Classes::TComponentReference<TKvConnectionIntercept> Intercept;

  TKvInterceptNotifyEvent OnConnect;
  TKvInterceptNotifyEvent OnDisconnect;
  TKvInterceptStreamEvent OnReceive;
  TKvInterceptStreamEvent OnSend;

 protected:
  void Notification(System::Classes::TComponent* AComponent,
                    System::Classes::TOperation AOperation) override;
};

}  // namespace KvIntercept
