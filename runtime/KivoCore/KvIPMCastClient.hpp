// runtime/KivoCore/KvIPMCastClient.hpp: the multicast client component: joins a group on its
// bindings and hands over what the group sends.
#pragma once

#include "KvGlobal.hpp"
#include "KvIPMCastBase.hpp"
#include "KvServerBindings.hpp"

namespace KvIPMCastClient {

using System::String;

// procedure(Sender: TObject; const AData: TKvBytes; ABinding: TKvSocketHandle) of object
using TKvIPMCastReadEvent = System::Classes::TEvent<System::TObject*, const KvGlobal::TKvBytes&,
                                                    KvSocketHandle::TKvSocketHandle*>;
KV_EXPORT System::PTypeInfo TypeInfoKvIPMCastReadEvent();

class KV_EXPORT TKvIPMCastClient : public KvIPMCastBase::TKvIPMCastBase,
                                   public KvServerBindings::TKvServerBindings {
  KV_CLASS(TKvIPMCastClient)
 public:
  explicit TKvIPMCastClient(System::Classes::TComponent* AOwner);
  ~TKvIPMCastClient() override;

  const String& BoundIP() const { return FBoundIP; }
  void SetBoundIP(const String& AValue) { FBoundIP = AValue; }
  bool ThreadedEvent() const { return FThreadedEvent; }
  void SetThreadedEvent(bool AValue) { FThreadedEvent = AValue; }

  TKvIPMCastReadEvent OnIPMCastRead;

 private:
  String FBoundIP;
  bool FThreadedEvent = false;
};

}  // namespace KvIPMCastClient
