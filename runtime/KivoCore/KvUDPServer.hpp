// runtime/KivoCore/KvUDPServer.hpp: the UDP server component: the bindings it listens on and the
// events that hand over what arrives.
#pragma once

#include "KvGlobal.hpp"
#include "KvServerBindings.hpp"
#include "KvUDPBase.hpp"

namespace KvUDPServer {

using System::String;

// The thread that reads the datagrams of one binding.
class KV_EXPORT TKvUDPListenerThread : public System::TObject {
  KV_CLASS(TKvUDPListenerThread)
 public:
  TKvUDPListenerThread();
  ~TKvUDPListenerThread() override;
};

// procedure(AThread: TKvUDPListenerThread; const AData: TKvBytes; ABinding: TKvSocketHandle)
using TKvUDPReadEvent = System::Classes::TEvent<TKvUDPListenerThread*, const KvGlobal::TKvBytes&,
                                                KvSocketHandle::TKvSocketHandle*>;
KV_EXPORT System::PTypeInfo TypeInfoKvUDPReadEvent();

// procedure(AThread: TKvUDPListenerThread; ABinding: TKvSocketHandle; const AMessage: string)
using TKvUDPExceptionEvent =
    System::Classes::TEvent<TKvUDPListenerThread*, KvSocketHandle::TKvSocketHandle*, const String&>;
KV_EXPORT System::PTypeInfo TypeInfoKvUDPExceptionEvent();

class KV_EXPORT TKvUDPServer : public KvUDPBase::TKvUDPBase,
                               public KvServerBindings::TKvServerBindings {
  KV_CLASS(TKvUDPServer)
 public:
  explicit TKvUDPServer(System::Classes::TComponent* AOwner);
  ~TKvUDPServer() override;

  // True: the events run in the listener threads.
  bool ThreadedEvent() const { return FThreadedEvent; }
  void SetThreadedEvent(bool AValue) { FThreadedEvent = AValue; }

  TKvUDPReadEvent OnUDPRead;
  TKvUDPExceptionEvent OnUDPException;

 private:
  bool FThreadedEvent = false;
};

}  // namespace KvUDPServer
