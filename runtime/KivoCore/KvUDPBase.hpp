// runtime/KivoCore/KvUDPBase.hpp: what the UDP client and server share: buffer, timeout and IP
// version.
#pragma once

#include "KvComponent.hpp"
#include "KvSocketHandle.hpp"

namespace KvUDPBase {

using System::Integer;

class KV_EXPORT TKvUDPBase : public KvComponent::TKvComponent {
  KV_CLASS(TKvUDPBase)
 public:
  explicit TKvUDPBase(System::Classes::TComponent* AOwner);
  ~TKvUDPBase() override;

  bool Active() const { return FActive; }
  void SetActive(bool AValue) { FActive = AValue; }
  // Bytes of the largest datagram read.
  Integer BufferSize() const { return FBufferSize; }
  void SetBufferSize(Integer AValue) { FBufferSize = AValue; }
  // Milliseconds; -1 waits forever.
  Integer ReceiveTimeout() const { return FReceiveTimeout; }
  void SetReceiveTimeout(Integer AValue) { FReceiveTimeout = AValue; }
  KvSocketHandle::TKvIPVersion IPVersion() const { return FIPVersion; }
  void SetIPVersion(KvSocketHandle::TKvIPVersion AValue) { FIPVersion = AValue; }
  bool BroadcastEnabled() const { return FBroadcastEnabled; }
  void SetBroadcastEnabled(bool AValue) { FBroadcastEnabled = AValue; }

 private:
  bool FActive = false;
  Integer FBufferSize = 8192;
  Integer FReceiveTimeout = -1;
  KvSocketHandle::TKvIPVersion FIPVersion = KvSocketHandle::Kv_IPv4;
  bool FBroadcastEnabled = false;
};

}  // namespace KvUDPBase
