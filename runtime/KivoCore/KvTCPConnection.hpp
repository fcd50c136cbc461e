// runtime/KivoCore/KvTCPConnection.hpp: a TCP connection, the common base of the TCP clients and
// the single-connection server.
#pragma once

#include "KvComponent.hpp"
#include "KvIOHandler.hpp"
#include "KvIntercept.hpp"

namespace KvTCPConnection {

class KV_EXPORT TKvTCPConnection : public KvComponent::TKvComponent {
  KV_CLASS(TKvTCPConnection)
 public:
  explicit TKvTCPConnection(System::Classes::TComponent* AOwner);
  ~TKvTCPConnection() override;

  // The handler that moves the connection's bytes, and the intercept that sees them.
  System::Classes::TComponentReference<KvIOHandler::TKvIOHandler> IOHandler{*this};
  System::Classes::TComponentReference<KvIntercept::TKvConnectionIntercept> Intercept{*this};

  System::Classes::TNotifyEvent OnConnected;
  System::Classes::TNotifyEvent OnDisconnected;

 protected:
  void Notification(System::Classes::TComponent* AComponent,
                    System::Classes::TOperation AOperation) override;
};

}  // namespace KvTCPConnection
