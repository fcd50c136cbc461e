// host/serve/ConnectionThreads.cpp: a thread pool that grows as requests come, up to its bound,
// and takes the page's requests first.
#include "ConnectionThreads.hpp"

#include <system_error>

namespace Serve {

TConnectionThreads::TConnectionThreads(size_t AMost, std::function<void(TConnection&&)> AAnswer)
    : FMost(AMost), FAnswer(std::move(AAnswer)) {}

TConnectionThreads::~TConnectionThreads() { Shutdown(); }

void TConnectionThreads::Run(TConnection&& AConnection, bool AFirst) {
  std::lock_guard Lock(FLock);
  if (FEnding) return;
  std::deque<TConnection>& Waiting = AFirst ? FFirst : FOthers;
  Waiting.push_back(std::move(AConnection));
  if (FFirst.size() + FOthers.size() > FIdle && FThreads.size() < FMost) {
    try {
      FThreads.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      // No thread to be had now: the request waits for a running one, where there is one.
      if (FThreads.empty()) Waiting.pop_back();
    }
  }
  FWake.notify_one();
}

void TConnectionThreads::Shutdown() {
  std::vector<std::thread> Threads;
  {
    std::lock_guard Lock(FLock);
    FEnding = true;
    Threads.swap(FThreads);
  }
  FWake.notify_all();
  for (std::thread& T : Threads) T.join();
}

void TConnectionThreads::Work() {
  std::unique_lock Lock(FLock);
  for (;;) {
    ++FIdle;
    FWake.wait(Lock, [this] { return !FFirst.empty() || !FOthers.empty() || FEnding; });
    --FIdle;
    std::deque<TConnection>& Waiting = FFirst.empty() ? FOthers : FFirst;
    if (Waiting.empty()) return;
    TConnection Connection = std::move(Waiting.front());
    Waiting.pop_front();
    Lock.unlock();
    FAnswer(std::move(Connection));
    Lock.lock();
  }
}

}  // namespace Serve
