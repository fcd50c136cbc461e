// runtime/KivoCore/KvIPMCastServer.hpp: the multicast server component: sends to a group.
#pragma once

#include "KvIPMCastBase.hpp"
#include "KvServerBindings.hpp"

namespace KvIPMCastServer {

using System::Integer;
using System::String;
using System::Word;

// Combines the shared multicast settings with a set of bindings, and adds a local address and
// port, a loopback flag and a hop limit. Port from the multicast base and BoundPort here are
// separate fields: setting one leaves the other unchanged.
class KV_EXPORT TKvIPMCastServer : public KvIPMCastBase::TKvIPMCastBase,
                                   public KvServerBindings::TKvServerBindings {
  KV_CLASS(TKvIPMCastServer)
 public:
  explicit TKvIPMCastServer(System::Classes::TComponent* AOwner);
  ~TKvIPMCastServer() override;

  const String& BoundIP() const { return FBoundIP; }
  void SetBoundIP(const String& AValue) { FBoundIP = AValue; }
  Word BoundPort() const { return FBoundPort; }
  void SetBoundPort(Word AValue) { FBoundPort = AValue; }
  bool Loopback() const { return FLoopback; }
  void SetLoopback(bool AValue) { FLoopback = AValue; }
  // Router hops a datagram may take.
  Integer TimeToLive() const { return FTimeToLive; }
  void SetTimeToLive(Integer AValue) { FTimeToLive = AValue; }

 private:
  String FBoundIP;
  Word FBoundPort = 0;
  bool FLoopback = true;
  // With 1, a datagram stays on the local network: a router would lower the count to 0 and drop
  // it.
  Integer FTimeToLive = 1;
};

}  // namespace KvIPMCastServer
