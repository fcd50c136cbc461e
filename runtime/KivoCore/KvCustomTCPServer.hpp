// runtime/KivoCore/KvCustomTCPServer.hpp: the TCP server machinery: bindings, limits, and the
// events that run for each client connection.
#pragma once

#include "KvComponent.hpp"
#include "KvContext.hpp"
#include "KvIntercept.hpp"
#include "KvScheduler.hpp"
#include "KvServerBindings.hpp"
#include "KvServerIOHandler.hpp"

namespace KvCustomTCPServer {

using System::Integer;

// The thread that accepts the connections of one binding.
class KV_EXPORT TKvListenerThread : public System::TObject {
  KV_CLASS(TKvListenerThread)
 public:
  TKvListenerThread();
  ~TKvListenerThread() override;
};

// procedure(AContext: TKvContext) of object
using TKvServerThreadEvent = System::Classes::TEvent<KvContext::TKvContext*>;
KV_EXPORT System::PTypeInfo TypeInfoKvServerThreadEvent();

// procedure(AContext: TKvContext; AException: Exception) of object
using TKvServerThreadExceptionEvent =
    System::Classes::TEvent<KvContext::TKvContext*, const System::SysUtils::Exception&>;
KV_EXPORT System::PTypeInfo TypeInfoKvServerThreadExceptionEvent();

// procedure(AThread: TKvListenerThread; AException: Exception) of object
using TKvListenExceptionEvent =
    System::Classes::TEvent<TKvListenerThread*, const System::SysUtils::Exception&>;
KV_EXPORT System::PTypeInfo TypeInfoKvListenExceptionEvent();

class KV_EXPORT TKvCustomTCPServer : public KvComponent::TKvComponent,
                                     public KvServerBindings::TKvServerBindings {
  KV_CLASS(TKvCustomTCPServer)
 public:
  explicit TKvCustomTCPServer(System::Classes::TComponent* AOwner);
  ~TKvCustomTCPServer() override;

  bool Active() const { return FActive; }
  void SetActive(bool AValue) { FActive = AValue; }
  Integer ListenQueue() const { return FListenQueue; }
  void SetListenQueue(Integer AValue) { FListenQueue = AValue; }
  // 0: no limit.
  Integer MaxConnections() const { return FMaxConnections; }
  void SetMaxConnections(Integer AValue) { FMaxConnections = AValue; }
  // Milliseconds the server waits for its threads to end.
  Integer TerminateWaitTime() const { return FTerminateWaitTime; }
  void SetTerminateWaitTime(Integer AValue) { FTerminateWaitTime = AValue; }

  // The handler that makes each client connection's I/O handler, the scheduler that gives each
  // connection its thread, and the intercept that every connection's bytes pass.
  System::Classes::TComponentReference<KvServerIOHandler::TKvServerIOHandler> IOHandler{*this};
  System::Classes::TComponentReference<KvScheduler::TKvScheduler> Scheduler{*this};
  System::Classes::TComponentReference<KvIntercept::TKvConnectionIntercept> Intercept{*this};

  TKvServerThreadEvent OnConnect;
  TKvServerThreadEvent OnDisconnect;
  TKvServerThreadEvent OnExecute;
  TKvServerThreadExceptionEvent OnException;
  TKvListenExceptionEvent OnListenException;

 protected:
  void Notification(System::Classes::TComponent* AComponent,
                    System::Classes::TOperation AOperation) override;

 private:
  bool FActive = false;
  Integer FListenQueue = 15;
  Integer FMaxConnections = 0;
  Integer FTerminateWaitTime = 5000;
};

}  // namespace KvCustomTCPServer
