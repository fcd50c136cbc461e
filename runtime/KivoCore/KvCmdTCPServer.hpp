// runtime/KivoCore/KvCmdTCPServer.hpp: the TCP server that hands each line a client sends to
// command handlers.
#pragma once

#include "KvTCPServer.hpp"

namespace KvCmdTCPServer {

using System::String;

class TKvCmdTCPServer;

// procedure(ASender: TKvCmdTCPServer; var AData: string; AContext: TKvContext) of object
using TKvCmdTCPServerBeforeCommandEvent =
    System::Classes::TEvent<TKvCmdTCPServer*, String&, KvContext::TKvContext*>;
KV_EXPORT System::PTypeInfo TypeInfoKvCmdTCPServerBeforeCommandEvent();

// procedure(ASender: TKvCmdTCPServer; AContext: TKvContext) of object
using TKvCmdTCPServerAfterCommandEvent =
    System::Classes::TEvent<TKvCmdTCPServer*, KvContext::TKvContext*>;
KV_EXPORT System::PTypeInfo TypeInfoKvCmdTCPServerAfterCommandEvent();

class KV_EXPORT TKvCmdTCPServer : public KvTCPServer::TKvTCPServer {
  KV_CLASS(TKvCmdTCPServer)
 public:
  explicit TKvCmdTCPServer(System::Classes::TComponent* AOwner);
  ~TKvCmdTCPServer() override;

  bool CommandHandlersEnabled() const { return FCommandHandlersEnabled; }
  void SetCommandHandlersEnabled(bool AValue) { FCommandHandlersEnabled = AValue; }

  TKvCmdTCPServerBeforeCommandEvent OnBeforeCommandHandler;
  TKvCmdTCPServerAfterCommandEvent OnAfterCommandHandler;

 private:
  bool FCommandHandlersEnabled = true;
};

}  // namespace KvCmdTCPServer
