// host/serve/AutosaveTimer.cpp: the thread that asks for the form's changes to be kept.
#include "AutosaveTimer.hpp"

namespace Serve {

TAutosaveTimer::TAutosaveTimer(TUiQueue& AQueue, std::chrono::milliseconds AInterval)
    : FQueue(AQueue), FInterval(AInterval), FThread([this] { Run(); }) {}

TAutosaveTimer::~TAutosaveTimer() {
  {
    std::lock_guard Lock(FLock);
    FStopped = true;
  }
  FWake.notify_all();
  FThread.join();
}

void TAutosaveTimer::Run() {
  std::unique_lock Lock(FLock);
  while (!FWake.wait_for(Lock, FInterval, [this] { return FStopped; })) {
    Lock.unlock();
    // Answered by the UI thread once it has kept the changes, or at once by a stopped queue.
    FQueue.Post(std::make_shared<TUiRequest>(AutosaveRoute, "", nlohmann::json::object()));
    Lock.lock();
  }
}

}  // namespace Serve
