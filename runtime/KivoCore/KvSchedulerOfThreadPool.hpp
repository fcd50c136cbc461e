// runtime/KivoCore/KvSchedulerOfThreadPool.hpp: the scheduler that keeps finished threads for the
// next connections.
#pragma once

#include "KvSchedulerOfThread.hpp"

namespace KvSchedulerOfThreadPool {

using System::Integer;

class KV_EXPORT TKvSchedulerOfThreadPool : public KvSchedulerOfThread::TKvSchedulerOfThread {
  KV_CLASS(TKvSchedulerOfThreadPool)
 public:
  explicit TKvSchedulerOfThreadPool(System::Classes::TComponent* AOwner);
  ~TKvSchedulerOfThreadPool() override;

  // Threads kept ready.
  Integer PoolSize() const { return FPoolSize; }
  void SetPoolSize(Integer AValue) { FPoolSize = AValue; }

 private:
  Integer FPoolSize = 0;
};

}  // namespace KvSchedulerOfThreadPool
