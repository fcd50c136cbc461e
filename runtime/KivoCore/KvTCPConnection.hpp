// runtime/KivoCore/KvTCPConnection.hpp: a TCP connection, the common base of the TCP clients and
// the single-connection server.
#pragma once

#include "KvComponent.hpp"

namespace KvTCPConnection {

class KV_EXPORT TKvTCPConnection : public KvComponent::TKvComponent {
  KV_CLASS(TKvTCPConnection)
 public:
  explicit TKvTCPConnection(System::Classes::TComponent* AOwner);
  ~TKvTCPConnection() override;

  System::Classes::TNotifyEvent OnConnected;
  System::Classes::TNotifyEvent OnDisconnected;
};

}  // namespace KvTCPConnection
