// host/serve/ConnectionThreads.hpp: the threads that serve the designer's connections. Each
// connection gets a thread as it comes, so clients that hold theirs (a slow one, an idle tab) do
// not keep others waiting; past the most threads allowed, connections wait for a free one.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Serve {

class TConnectionThreads final : public httplib::TaskQueue {
 public:
  explicit TConnectionThreads(size_t AMost);
  ~TConnectionThreads() override;

  void enqueue(std::function<void()> ATask) override;
  // Runs what still waits, then ends every thread.
  void shutdown() override;

 private:
  void Work();

  const size_t FMost;
  std::mutex FLock;
  std::condition_variable FWake;
  std::deque<std::function<void()>> FTasks;
  std::vector<std::thread> FThreads;
  size_t FIdle = 0;  // threads waiting for a task
  bool FEnding = false;
};

}  // namespace Serve
