// host/serve/RequestHeads.hpp: the designer's connections while they hold no request that can be
// answered: one thread waits on them all, for a request to begin, for its head (line and headers)
// to arrive whole, and for a refused client to read its refusal. A connection holds no thread of
// the server's for this, so that clients that send slowly or not at all keep no request of the
// page waiting; and what each may cost before it shows the token is bounded here.
#pragma once

#include <poll.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Connection.hpp"
#include "StopSignal.hpp"

namespace Serve {

class TRequestHeads {
 public:
  using TClock = TConnection::TClock;

  // A head is at most this long, of at most this many lines (the request line and its headers),
  // each header line (its line end included) at most as long as the HTTP library reads one.
  static constexpr size_t MostHeadBytes = 64 << 10;
  static constexpr size_t MostHeadLines = 100;
  static constexpr size_t MostLineBytes = 8192;
  // Connections waiting here, in all and from one address. Past either, the one that has waited
  // longest is closed: one that is refused and reading its refusal first, then one that never
  // showed the token.
  static constexpr size_t MostConnections = 512;
  static constexpr size_t MostFromOnePeer = 256;

  struct TTimes {
    std::chrono::milliseconds Idle;     // for a request to begin
    std::chrono::milliseconds Request;  // for its head, from its first byte
    std::chrono::milliseconds Linger;   // for a refused client to read its refusal
  };
  // Called on this thread with a connection whose Bytes start with a whole head, and whether the
  // head holds the token; it must not raise.
  using THandOver = std::function<void(TConnection&&, bool AShowsToken)>;

  TRequestHeads(const TStopSignal& AStop, std::string AToken, TTimes ATimes, THandOver AHandOver);
  // Closes every connection still here.
  ~TRequestHeads();
  TRequestHeads(const TRequestHeads&) = delete;
  TRequestHeads& operator=(const TRequestHeads&) = delete;

  // Waits for AConnection's next request (what its Bytes hold already begins it). Once the server
  // stops, the connection is closed.
  void Await(TConnection&& AConnection);
  // AConnection's reply is sent and its sending side shut: what it still sends is read and
  // dropped until it closes or its time is out, so that its close does not reset the connection
  // before the client has read the reply.
  void Linger(TConnection&& AConnection);
  // Waits for the thread to end, which it does once the server stops.
  void Join();

 private:
  enum class TState { Idle, Head, Linger, Done };
  struct TEntry {
    TConnection Connection;
    TState State;
    TClock::time_point Until;
    unsigned long long Order;  // of coming here: the lowest has waited longest
  };

  void Add(TConnection&& AConnection, TState AState);
  void Run();
  // One turn of the wait: takes in what came, polls every connection once and deals with what it
  // found. A turn that finds no memory raises, having lost only what came in it.
  void Turn(std::vector<TEntry>& AComing, std::vector<pollfd>& APolls);
  void Admit(std::vector<TEntry>& AComing);
  void Evict(const std::string* APeer);
  void Read(TEntry& AEntry);
  void Examine(TEntry& AEntry);
  void Refuse(TEntry& AEntry, int AStatus, const char* AReason, const std::string& AMessage);
  void Expire(TEntry& AEntry);

  const TStopSignal& FStop;
  const std::string FToken;
  const TTimes FTimes;
  const THandOver FHandOver;
  int FWake;  // readable while connections wait to come in
  std::mutex FLock;
  std::vector<TEntry> FComing;   // under FLock
  std::vector<TEntry> FEntries;  // the thread's own
  unsigned long long FOrder = 0;
  std::thread FThread;
};

}  // namespace Serve
