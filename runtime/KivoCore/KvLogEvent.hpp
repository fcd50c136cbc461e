// runtime/KivoCore/KvLogEvent.hpp: the logging intercept that hands each log item to an event.
#pragma once

#include "KvLogBase.hpp"

namespace KvLogEvent {

using System::String;

// procedure(ASender: TKvConnectionIntercept; const AText: string; const AData: string) of object
using TKvLogItemDataEvent =
    System::Classes::TEvent<KvIntercept::TKvConnectionIntercept*, const String&, const String&>;
KV_EXPORT System::PTypeInfo TypeInfoKvLogItemDataEvent();

// procedure(ASender: TComponent; const AText: string) of object
using TKvLogItemStatusEvent = System::Classes::TEvent<System::Classes::TComponent*, const String&>;
KV_EXPORT System::PTypeInfo TypeInfoKvLogItemStatusEvent();

class KV_EXPORT TKvLogEvent : public KvLogBase::TKvLogBase {
  KV_CLASS(TKvLogEvent)
 public:
  explicit TKvLogEvent(System::Classes::TComponent* AOwner);
  ~TKvLogEvent() override;

  TKvLogItemDataEvent OnReceived;
  TKvLogItemDataEvent OnSent;
  TKvLogItemStatusEvent OnStatus;
};

}  // namespace KvLogEvent
