// runtime/KivoCore/KvTCPServer.hpp: the TCP server component.
#pragma once

#include "KvCustomTCPServer.hpp"

namespace KvTCPServer {

class KV_EXPORT TKvTCPServer : public KvCustomTCPServer::TKvCustomTCPServer {
  KV_CLASS(TKvTCPServer)
 public:
  explicit TKvTCPServer(System::Classes::TComponent* AOwner);
  ~TKvTCPServer() override;
};

}  // namespace KvTCPServer
