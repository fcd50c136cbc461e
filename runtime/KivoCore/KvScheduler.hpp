// runtime/KivoCore/KvScheduler.hpp: the base of the schedulers, which give each connection its
// thread.
#pragma once

#include "KvBaseComponent.hpp"

namespace KvScheduler {

class KV_EXPORT TKvScheduler : public KvBaseComponent::TKvBaseComponent {
  KV_CLASS(TKvScheduler)
 public:
  explicit TKvScheduler(System::Classes::TComponent* AOwner);
  ~TKvScheduler() override;
};

}  // namespace KvScheduler
