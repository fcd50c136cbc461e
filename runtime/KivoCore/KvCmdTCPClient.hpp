// runtime/KivoCore/KvCmdTCPClient.hpp: the TCP client that hands the lines it receives to command
// handlers.
#pragma once

#include "KvContext.hpp"
#include "KvTCPClient.hpp"

namespace KvCmdTCPClient {

using System::String;

class TKvCmdTCPClient;

// procedure(ASender: TKvCmdTCPClient; AContext: TKvContext) of object
using TKvCmdTCPClientAfterCommandEvent =
    System::Classes::TEvent<TKvCmdTCPClient*, KvContext::TKvContext*>;
KV_EXPORT System::PTypeInfo TypeInfoKvCmdTCPClientAfterCommandEvent();

// procedure(ASender: TKvCmdTCPClient; var AData: string; AContext: TKvContext) of object
using TKvCmdTCPClientBeforeCommandEvent =
    System::Classes::TEvent<TKvCmdTCPClient*, String&, KvContext::TKvContext*>;
KV_EXPORT System::PTypeInfo TypeInfoKvCmdTCPClientBeforeCommandEvent();

// procedure(ASender: TKvCmdTCPClient; AReply: TStrings) of object: a reply no handler took
using TKvCmdTCPClientReplyEvent =
    System::Classes::TEvent<TKvCmdTCPClient*, System::Classes::TStrings*>;
KV_EXPORT System::PTypeInfo TypeInfoKvCmdTCPClientReplyEvent();

class KV_EXPORT TKvCmdTCPClient : public KvTCPClient::TKvTCPClient {
  KV_CLASS(TKvCmdTCPClient)
 public:
  explicit TKvCmdTCPClient(System::Classes::TComponent* AOwner);
  ~TKvCmdTCPClient() override;

  bool CommandHandlersEnabled() const { return FCommandHandlersEnabled; }
  void SetCommandHandlersEnabled(bool AValue) { FCommandHandlersEnabled = AValue; }

  TKvCmdTCPClientAfterCommandEvent OnAfterCommandHandler;
  TKvCmdTCPClientBeforeCommandEvent OnBeforeCommandHandler;
  TKvCmdTCPClientReplyEvent OnUnhandledReply;

 private:
  bool FCommandHandlersEnabled = true;
};

}  // namespace KvCmdTCPClient
