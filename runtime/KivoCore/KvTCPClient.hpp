// runtime/KivoCore/KvTCPClient.hpp: the TCP client component: where it connects and how long it
// waits.
#pragma once

#include "KvSocketHandle.hpp"
#include "KvTCPConnection.hpp"

namespace KvTCPClient {

using KvSocketHandle::TKvIPVersion;
using System::Integer;
using System::String;
using System::Word;

class KV_EXPORT TKvTCPClient : public KvTCPConnection::TKvTCPConnection {
  KV_CLASS(TKvTCPClient)
 public:
  explicit TKvTCPClient(System::Classes::TComponent* AOwner);
  ~TKvTCPClient() override;

  // Returns a reference to the field, not a copy: it shows a later SetHost and ends with the
  // object, so a caller that keeps the text must copy it. BoundIP works the same way.
  const String& Host() const { return FHost; }
  void SetHost(const String& AValue) { FHost = AValue; }
  Word Port() const { return FPort; }
  void SetPort(Word AValue) { FPort = AValue; }
  const String& BoundIP() const { return FBoundIP; }
  void SetBoundIP(const String& AValue) { FBoundIP = AValue; }
  Word BoundPort() const { return FBoundPort; }
  void SetBoundPort(Word AValue) { FBoundPort = AValue; }
  TKvIPVersion IPVersion() const { return FIPVersion; }
  void SetIPVersion(TKvIPVersion AValue) { FIPVersion = AValue; }
  // Milliseconds; 0 waits as long as the system does, -1 (ReadTimeout) waits forever.
  Integer ConnectTimeout() const { return FConnectTimeout; }
  void SetConnectTimeout(Integer AValue) { FConnectTimeout = AValue; }
  Integer ReadTimeout() const { return FReadTimeout; }
  void SetReadTimeout(Integer AValue) { FReadTimeout = AValue; }

 private:
  String FHost;
  Word FPort = 0;
  String FBoundIP;
  Word FBoundPort = 0;
  TKvIPVersion FIPVersion = KvSocketHandle::Kv_IPv4;
  Integer FConnectTimeout = 0;
  Integer FReadTimeout = -1;
};

}  // namespace KvTCPClient
