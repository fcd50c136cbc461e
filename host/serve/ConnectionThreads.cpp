// host/serve/ConnectionThreads.cpp: a thread pool that grows as connections come, up to its bound.
#include "ConnectionThreads.hpp"

namespace Serve {

TConnectionThreads::TConnectionThreads(size_t AMost) : FMost(AMost) {}

TConnectionThreads::~TConnectionThreads() { shutdown(); }

void TConnectionThreads::enqueue(std::function<void()> ATask) {
  std::lock_guard Lock(FLock);
  FTasks.push_back(std::move(ATask));
  // Tasks are weighed against idle threads, because a woken thread counts as idle until it has the
  // lock: with one idle and two tasks queued, a second thread is needed.
  if (FTasks.size() > FIdle && FThreads.size() < FMost) FThreads.emplace_back([this] { Work(); });
  FWake.notify_one();
}

void TConnectionThreads::shutdown() {
  std::vector<std::thread> Threads;
  {
    std::lock_guard Lock(FLock);
    FEnding = true;
    // Taken out under the lock but joined without it, since the workers need it to finish. A
    // second call finds none to join.
    Threads.swap(FThreads);
  }
  FWake.notify_all();
  for (std::thread& T : Threads) T.join();
}

void TConnectionThreads::Work() {
  std::unique_lock Lock(FLock);
  for (;;) {
    ++FIdle;
    FWake.wait(Lock, [this] { return !FTasks.empty() || FEnding; });
    --FIdle;
    // Empty here means ending, so queued tasks run first.
    if (FTasks.empty()) return;
    std::function<void()> Task = std::move(FTasks.front());
    FTasks.pop_front();
    Lock.unlock();
    Task();
    Lock.lock();
  }
}

}  // namespace Serve
