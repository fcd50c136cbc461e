// runtime/KivoCore/KvUDPClient.hpp: the UDP client component: the peer it sends to and its local
// end.
#pragma once

#include "KvUDPBase.hpp"

namespace KvUDPClient {

using System::Integer;
using System::String;
using System::Word;

// Adds a remote end, a local end and two notify events to the shared UDP settings. The setters
// only store what they are given, so a new object keeps empty addresses and zero ports until they
// are set.
class KV_EXPORT TKvUDPClient : public KvUDPBase::TKvUDPBase {
  KV_CLASS(TKvUDPClient)
 public:
  explicit TKvUDPClient(System::Classes::TComponent* AOwner);
  ~TKvUDPClient() override;

  // The reference is to the field itself and changes with the next SetHost; copy it to keep the
  // old text.
  const String& Host() const { return FHost; }
  void SetHost(const String& AValue) { FHost = AValue; }
  Word Port() const { return FPort; }
  void SetPort(Word AValue) { FPort = AValue; }
  const String& BoundIP() const { return FBoundIP; }
  void SetBoundIP(const String& AValue) { FBoundIP = AValue; }
  Word BoundPort() const { return FBoundPort; }
  void SetBoundPort(Word AValue) { FBoundPort = AValue; }

  System::Classes::TNotifyEvent OnConnected;
  System::Classes::TNotifyEvent OnDisconnected;

 private:
  String FHost;
  Word FPort = 0;
  String FBoundIP;
  Word FBoundPort = 0;
};

}  // namespace KvUDPClient
