// runtime/KivoCore/KvContext.hpp: the context of one client connection that a TCP server serves.
#pragma once

#include "System.Classes.hpp"

namespace KvTCPConnection {
class TKvTCPConnection;
}

namespace KvContext {

class KV_EXPORT TKvContext : public System::TObject {
  KV_CLASS(TKvContext)
 public:
  explicit TKvContext(KvTCPConnection::TKvTCPConnection* AConnection);
  ~TKvContext() override;
  // The connection to the client; the server owns it.
  KvTCPConnection::TKvTCPConnection* Connection() const { return FConnection; }

 private:
  KvTCPConnection::TKvTCPConnection* FConnection;
};

}  // namespace KvContext
