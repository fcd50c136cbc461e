// runtime/KivoCore/KvSimpleServer.hpp: the single-connection server component: waits for one client
// on its bound address.
#pragma once

#include "KvServerBindings.hpp"
#include "KvTCPConnection.hpp"

namespace KvSimpleServer {

using System::Integer;
using System::String;
using System::Word;

class KV_EXPORT TKvSimpleServer : public KvTCPConnection::TKvTCPConnection,
                                  public KvServerBindings::TKvServerBindings {
  KV_CLASS(TKvSimpleServer)
 public:
  explicit TKvSimpleServer(System::Classes::TComponent* AOwner);
  ~TKvSimpleServer() override;

  const String& BoundIP() const { return FBoundIP; }
  void SetBoundIP(const String& AValue) { FBoundIP = AValue; }
  Word BoundPort() const { return FBoundPort; }
  void SetBoundPort(Word AValue) { FBoundPort = AValue; }
  KvSocketHandle::TKvIPVersion IPVersion() const { return FIPVersion; }
  void SetIPVersion(KvSocketHandle::TKvIPVersion AValue) { FIPVersion = AValue; }
  // Milliseconds between two checks for a client.
  Integer AcceptWait() const { return FAcceptWait; }
  void SetAcceptWait(Integer AValue) { FAcceptWait = AValue; }

 private:
  String FBoundIP;
  Word FBoundPort = 0;
  KvSocketHandle::TKvIPVersion FIPVersion = KvSocketHandle::Kv_IPv4;
  // Starts at one second. This and the other initial values are repeated in the property table and
  // have to match it.
  Integer FAcceptWait = 1000;
};

}  // namespace KvSimpleServer
