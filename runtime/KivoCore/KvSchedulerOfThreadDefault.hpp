// runtime/KivoCore/KvSchedulerOfThreadDefault.hpp: the scheduler that starts a new thread for each
// connection.
#pragma once

#include "KvSchedulerOfThread.hpp"

namespace KvSchedulerOfThreadDefault {

class KV_EXPORT TKvSchedulerOfThreadDefault : public KvSchedulerOfThread::TKvSchedulerOfThread {
  KV_CLASS(TKvSchedulerOfThreadDefault)
 public:
  explicit TKvSchedulerOfThreadDefault(System::Classes::TComponent* AOwner);
  ~TKvSchedulerOfThreadDefault() override;
};

}  // namespace KvSchedulerOfThreadDefault
