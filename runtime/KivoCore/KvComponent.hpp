// runtime/KivoCore/KvComponent.hpp: the base of the library's working components, which report
// their progress through a status event.
#pragma once

#include "KvBaseComponent.hpp"

namespace KvComponent {

using System::String;

// The stage a connection has reached; hsStatusText carries a free text.
enum TKvStatus : std::uint8_t {
  hsResolving,
  hsConnecting,
  hsConnected,
  hsDisconnecting,
  hsDisconnected,
  hsStatusText
};
KV_EXPORT System::PTypeInfo TypeInfoKvStatus();

// procedure(ASender: TObject; const AStatus: TKvStatus; const AStatusText: string) of object
using TKvStatusEvent = System::Classes::TEvent<System::TObject*, TKvStatus, const String&>;
KV_EXPORT System::PTypeInfo TypeInfoKvStatusEvent();

class KV_EXPORT TKvComponent : public KvBaseComponent::TKvBaseComponent {
  KV_CLASS(TKvComponent)
 public:
  explicit TKvComponent(System::Classes::TComponent* AOwner);
  ~TKvComponent() override;

  TKvStatusEvent OnStatus;
};

}  // namespace KvComponent
