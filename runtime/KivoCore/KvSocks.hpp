// runtime/KivoCore/KvSocks.hpp: the SOCKS proxy settings component.
#pragma once

#include "KvComponent.hpp"

namespace KvSocks {

using System::String;
using System::Word;

// The proxy protocol; svNoSocks: connect directly.
enum TKvSocksVersion : std::uint8_t { svNoSocks, svSocks4, svSocks4A, svSocks5 };
KV_EXPORT System::PTypeInfo TypeInfoKvSocksVersion();

// How the proxy is logged in to.
enum TKvSocksAuthentication : std::uint8_t { saNoAuthentication, saUsernamePassword };
KV_EXPORT System::PTypeInfo TypeInfoKvSocksAuthentication();

// The proxy's address, protocol and user name. Its password is no property, so that no form
// file holds it.
class KV_EXPORT TKvSocksInfo : public KvComponent::TKvComponent {
  KV_CLASS(TKvSocksInfo)
 public:
  explicit TKvSocksInfo(System::Classes::TComponent* AOwner);
  ~TKvSocksInfo() override;

  const String& Host() const { return FHost; }
  void SetHost(const String& AValue) { FHost = AValue; }
  Word Port() const { return FPort; }
  void SetPort(Word AValue) { FPort = AValue; }
  TKvSocksVersion Version() const { return FVersion; }
  void SetVersion(TKvSocksVersion AValue) { FVersion = AValue; }
  TKvSocksAuthentication Authentication() const { return FAuthentication; }
  void SetAuthentication(TKvSocksAuthentication AValue) { FAuthentication = AValue; }
  const String& Username() const { return FUsername; }
  void SetUsername(const String& AValue) { FUsername = AValue; }

 private:
  String FHost;
  Word FPort = 1080;
  TKvSocksVersion FVersion = svNoSocks;
  TKvSocksAuthentication FAuthentication = saNoAuthentication;
  String FUsername;
};

}  // namespace KvSocks
