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

  TKvInterceptNotifyEvent OnConnect;
  TKvInterceptNotifyEvent OnDisconnect;
  TKvInterceptStreamEvent OnReceive;
  TKvInterceptStreamEvent OnSend;
};

}  // namespace KvIntercept
