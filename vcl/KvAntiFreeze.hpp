// vcl/KvAntiFreeze.hpp: the anti-freeze component of a VCL application: lets the application
// handle its waiting window messages while the library blocks.
#pragma once

#include "KvAntiFreezeBase.hpp"

namespace KvAntiFreeze {

class KV_EXPORT TKvAntiFreeze : public KvAntiFreezeBase::TKvAntiFreezeBase {
  KV_CLASS(TKvAntiFreeze)
 public:
  explicit TKvAntiFreeze(System::Classes::TComponent* AOwner);
  ~TKvAntiFreeze() override;

  // With GiveApplicationPriority every waiting message is handled; without it at most one, and
  // only when one is already waiting. Never waits for a message. Main thread only.
  void Process() override;
};

}  // namespace KvAntiFreeze
