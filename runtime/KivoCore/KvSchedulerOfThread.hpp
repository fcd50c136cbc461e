// runtime/KivoCore/KvSchedulerOfThread.hpp: the schedulers that run each connection in a thread of
// its own.
#pragma once

#include "KvScheduler.hpp"

namespace KvSchedulerOfThread {

using System::Integer;

class KV_EXPORT TKvSchedulerOfThread : public KvScheduler::TKvScheduler {
  KV_CLASS(TKvSchedulerOfThread)
 public:
  explicit TKvSchedulerOfThread(System::Classes::TComponent* AOwner);
  ~TKvSchedulerOfThread() override;

  // 0: no limit.
  Integer MaxThreads() const { return FMaxThreads; }
  void SetMaxThreads(Integer AValue) { FMaxThreads = AValue; }

 private:
  Integer FMaxThreads = 0;
};

}  // namespace KvSchedulerOfThread
