// runtime/KivoCore/KvServerIOHandler.hpp: the base of the server I/O handlers, which accept
// connections.
#pragma once

#include "KvComponent.hpp"

namespace KvServerIOHandler {

class KV_EXPORT TKvServerIOHandler : public KvComponent::TKvComponent {
  KV_CLASS(TKvServerIOHandler)
 public:
  explicit TKvServerIOHandler(System::Classes::TComponent* AOwner);
  ~TKvServerIOHandler() override;
};

}  // namespace KvServerIOHandler
