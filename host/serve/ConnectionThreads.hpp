// host/serve/ConnectionThreads.hpp: the threads that answer the designer's requests once their
// heads have arrived whole. Each request gets a thread as it comes, so that one a client holds (a
// dialog's reply, a slow reader) keeps no other waiting; past the most threads allowed, requests
// wait for a free one, those of the page (which showed the token) ahead of the others.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Connection.hpp"

namespace Serve {

class TConnectionThreads final {
 public:
  // AAnswer answers the request whose head a connection holds; it must catch what it raises.
  TConnectionThreads(size_t AMost, std::function<void(TConnection&&)> AAnswer);
  ~TConnectionThreads();
  TConnectionThreads(const TConnectionThreads&) = delete;
  TConnectionThreads& operator=(const TConnectionThreads&) = delete;

  // Answers AConnection's request on a thread of the pool; AFirst puts it ahead of every request
  // without it. Once the pool ends, or when the system gives no thread at all, the connection is
  // closed unanswered.
  void Run(TConnection&& AConnection, bool AFirst);
  // Answers what still waits, then ends every thread.
  void Shutdown();

 private:
  void Work();

  const size_t FMost;
  const std::function<void(TConnection&&)> FAnswer;
  std::mutex FLock;
  std::condition_variable FWake;
  std::deque<TConnection> FFirst, FOthers;
  std::vector<std::thread> FThreads;
  size_t FIdle = 0;  // threads waiting for a request
  bool FEnding = false;
};

}  // namespace Serve
