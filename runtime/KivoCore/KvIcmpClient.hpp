// runtime/KivoCore/KvIcmpClient.hpp: the ICMP echo (ping) client component and the reply it
// reports.
#pragma once

#include "KvComponent.hpp"
#include "KvSocketHandle.hpp"

namespace KvIcmpClient {

using System::Integer;
using System::String;
using System::Word;

// The outcome of one echo request.
class KV_EXPORT TKvReplyStatus : public System::TObject {
  KV_CLASS(TKvReplyStatus)
 public:
  TKvReplyStatus();
  ~TKvReplyStatus() override;
};

// procedure(ASender: TComponent; const AReplyStatus: TKvReplyStatus) of object
using TKvOnReplyEvent =
    System::Classes::TEvent<System::Classes::TComponent*, const TKvReplyStatus&>;
KV_EXPORT System::PTypeInfo TypeInfoKvOnReplyEvent();

class KV_EXPORT TKvIcmpClient : public KvComponent::TKvComponent {
  KV_CLASS(TKvIcmpClient)
 public:
  explicit TKvIcmpClient(System::Classes::TComponent* AOwner);
  ~TKvIcmpClient() override;

  const String& Host() const { return FHost; }
  void SetHost(const String& AValue) { FHost = AValue; }
  // Milliseconds an echo request waits.
  Integer ReceiveTimeout() const { return FReceiveTimeout; }
  void SetReceiveTimeout(Integer AValue) { FReceiveTimeout = AValue; }
  Integer PacketSize() const { return FPacketSize; }
  void SetPacketSize(Integer AValue) { FPacketSize = AValue; }
  Integer TTL() const { return FTTL; }
  void SetTTL(Integer AValue) { FTTL = AValue; }
  KvSocketHandle::TKvIPVersion IPVersion() const { return FIPVersion; }
  void SetIPVersion(KvSocketHandle::TKvIPVersion AValue) { FIPVersion = AValue; }

  TKvOnReplyEvent OnReply;

 private:
  String FHost;
  Integer FReceiveTimeout = 5000;
  Integer FPacketSize = 1024;
  Integer FTTL = 128;
  KvSocketHandle::TKvIPVersion FIPVersion = KvSocketHandle::Kv_IPv4;
};

}  // namespace KvIcmpClient
