// runtime/KivoCore/KvIPMCastBase.hpp: what the multicast client and server share: group, port and
// IP version.
#pragma once

#include "KvComponent.hpp"
#include "KvSocketHandle.hpp"

namespace KvIPMCastBase {

using System::String;
using System::Word;

class KV_EXPORT TKvIPMCastBase : public KvComponent::TKvComponent {
  KV_CLASS(TKvIPMCastBase)
 public:
  explicit TKvIPMCastBase(System::Classes::TComponent* AOwner);
  ~TKvIPMCastBase() override;

  bool Active() const { return FActive; }
  void SetActive(bool AValue) { FActive = AValue; }
  const String& MulticastGroup() const { return FMulticastGroup; }
  void SetMulticastGroup(const String& AValue) { FMulticastGroup = AValue; }
  Word Port() const { return FPort; }
  void SetPort(Word AValue) { FPort = AValue; }
  KvSocketHandle::TKvIPVersion IPVersion() const { return FIPVersion; }
  void SetIPVersion(KvSocketHandle::TKvIPVersion AValue) { FIPVersion = AValue; }

 private:
  bool FActive = false;
  String FMulticastGroup = "224.0.0.1";
  Word FPort = 0;
  KvSocketHandle::TKvIPVersion FIPVersion = KvSocketHandle::Kv_IPv4;
};

}  // namespace KvIPMCastBase
