// host/serve/RequestHeads.cpp: one poll over every connection between requests, reading heads
// into their connections' buffers and refusing those that break a bound or their time.
#include "RequestHeads.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace Serve {

namespace {

// The end of a head: the blank line after the last header's line end.
constexpr std::string_view HeadEnd = "\n\r\n";

}  // namespace

TRequestHeads::TRequestHeads(const TStopSignal& AStop, std::string AToken, TTimes ATimes,
                             THandOver AHandOver)
    : FStop(AStop),
      FToken(std::move(AToken)),
      FTimes(ATimes),
      FHandOver(std::move(AHandOver)),
      FWake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (FWake < 0)
    throw std::runtime_error(std::string("cannot make the server's wake signal: ") +
                             std::strerror(errno));
  FThread = std::thread([this] { Run(); });
}

TRequestHeads::~TRequestHeads() {
  Join();
  ::close(FWake);
}

void TRequestHeads::Join() {
  if (FThread.joinable()) FThread.join();
}

void TRequestHeads::Await(TConnection&& AConnection) { Add(std::move(AConnection), TState::Idle); }

void TRequestHeads::Linger(TConnection&& AConnection) {
  Add(std::move(AConnection), TState::Linger);
}

void TRequestHeads::Add(TConnection&& AConnection, TState AState) {
  if (FStop.Raised()) return;
  try {
    std::lock_guard Lock(FLock);
    FComing.push_back({std::move(AConnection), AState, {}, 0});
  } catch (const std::bad_alloc&) {
    return;  // no room to keep it: it is closed, and the server goes on
  }
  const uint64_t One = 1;
  (void)!::write(FWake, &One, sizeof One);
}

void TRequestHeads::Run() {
  std::vector<TEntry> Coming;
  std::vector<pollfd> Polls;
  while (!FStop.Raised()) {
    try {
      Turn(Coming, Polls);
    } catch (const std::bad_alloc&) {
      // No room for what came in this turn: it is closed, and the others are waited on still.
      Coming.clear();
    }
  }
  FEntries.clear();
}

void TRequestHeads::Turn(std::vector<TEntry>& AComing, std::vector<pollfd>& APolls) {
  {
    std::lock_guard Lock(FLock);
    AComing.swap(FComing);
  }
  Admit(AComing);
  AComing.clear();
  std::erase_if(FEntries, [](const TEntry& E) { return E.State == TState::Done; });

  APolls.assign({{FWake, POLLIN, 0}, {FStop.Handle(), POLLIN, 0}});
  TClock::time_point Next = TClock::now() + std::chrono::minutes(1);
  for (const TEntry& E : FEntries) {
    APolls.push_back({E.Connection.Socket, POLLIN, 0});
    Next = std::min(Next, E.Until);
  }
  const auto Left = std::chrono::ceil<std::chrono::milliseconds>(Next - TClock::now());
  if (::poll(APolls.data(), APolls.size(), static_cast<int>(std::max<long long>(Left.count(), 0))) <
      0)
    return;  // interrupted: the next turn polls again
  if (APolls[0].revents != 0) {
    uint64_t Count;
    (void)!::read(FWake, &Count, sizeof Count);
  }
  const TClock::time_point Now = TClock::now();
  for (size_t I = 0; I < FEntries.size(); ++I) {
    TEntry& E = FEntries[I];
    if (APolls[I + 2].revents != 0) Read(E);
    if (E.State != TState::Done && Now >= E.Until) Expire(E);
  }
}

void TRequestHeads::Admit(std::vector<TEntry>& AComing) {
  const TClock::time_point Now = TClock::now();
  for (TEntry& E : AComing) {
    if (FEntries.size() >= MostConnections) Evict(nullptr);
    const size_t FromPeer = std::count_if(FEntries.begin(), FEntries.end(), [&](const TEntry& O) {
      return O.Connection.Peer == E.Connection.Peer;
    });
    if (FromPeer >= MostFromOnePeer) Evict(&E.Connection.Peer);
    E.Order = ++FOrder;
    E.Until = Now + (E.State == TState::Linger ? FTimes.Linger : FTimes.Idle);
    FEntries.push_back(std::move(E));
    TEntry& Here = FEntries.back();
    if (Here.State == TState::Idle && !Here.Connection.Bytes.empty()) {
      // A request sent right after the last one, on its heels.
      Here.State = TState::Head;
      Here.Connection.Began = Now;
      Here.Until = Now + FTimes.Request;
      Examine(Here);
    }
  }
}

void TRequestHeads::Evict(const std::string* APeer) {
  // The rank of a connection to be closed: lowest first.
  const auto Rank = [](const TEntry& E) {
    return std::pair{E.State == TState::Linger ? 0 : E.Connection.ShownToken ? 2 : 1, E.Order};
  };
  TEntry* Chosen = nullptr;
  for (TEntry& E : FEntries)
    if (E.State != TState::Done && (!APeer || E.Connection.Peer == *APeer) &&
        (!Chosen || Rank(E) < Rank(*Chosen)))
      Chosen = &E;
  if (!Chosen) return;
  if (Chosen->State != TState::Linger)
    Chosen->Connection.SendRefusal(
        503, "Service Unavailable",
        "Too many connections wait for the designer: this one, the longest waiting, is "
        "closed.");
  Chosen->State = TState::Done;
  Chosen->Connection = TConnection(-1);
  std::erase_if(FEntries, [](const TEntry& E) { return E.State == TState::Done; });
}

void TRequestHeads::Read(TEntry& AEntry) {
  TConnection& C = AEntry.Connection;
  char Chunk[16 << 10];
  const size_t Room = AEntry.State == TState::Linger
                          ? sizeof Chunk
                          : std::min(sizeof Chunk, MostHeadBytes + 1 - C.Bytes.size());
  const ssize_t Got = ::recv(C.Socket, Chunk, Room, MSG_DONTWAIT);
  if (Got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
  if (Got <= 0) {  // the client closed, or its connection broke
    AEntry.State = TState::Done;
    return;
  }
  if (AEntry.State == TState::Linger) return;
  if (AEntry.State == TState::Idle) {
    AEntry.State = TState::Head;
    C.Began = TClock::now();
    AEntry.Until = C.Began + FTimes.Request;
  }
  try {
    C.Bytes.append(Chunk, static_cast<size_t>(Got));
  } catch (const std::bad_alloc&) {
    AEntry.Connection.SendNoMemory();
    AEntry.State = TState::Done;
    return;
  }
  Examine(AEntry);
}

void TRequestHeads::Examine(TEntry& AEntry) {
  TConnection& C = AEntry.Connection;
  const size_t End = C.Bytes.find(HeadEnd);
  const std::string_view Head = std::string_view(C.Bytes).substr(
      0, End == std::string::npos ? C.Bytes.size() : End + HeadEnd.size());
  size_t Lines = 0;
  bool LineTooLong = false;
  for (size_t At = 0; At < Head.size();) {
    const size_t LineEnd = std::min(Head.find('\n', At), Head.size() - 1);
    // The request line has a bound of its own, which the HTTP library answers.
    LineTooLong = LineTooLong || (Lines > 0 && LineEnd + 1 - At > MostLineBytes);
    ++Lines;
    At = LineEnd + 1;
  }
  if (Head.size() > MostHeadBytes || Lines > MostHeadLines || LineTooLong)
    return Refuse(AEntry, 431, "Request Header Fields Too Large",
                  "The request's head is too large: at most " + std::to_string(MostHeadBytes) +
                      " bytes in " + std::to_string(MostHeadLines) + " lines, each header line " +
                      std::to_string(MostLineBytes) + " bytes at most.");
  if (End == std::string::npos) return;
  const bool ShowsToken = Head.find(FToken) != std::string_view::npos;
  C.ShownToken = C.ShownToken || ShowsToken;
  AEntry.State = TState::Done;
  FHandOver(std::move(C), ShowsToken);
}

void TRequestHeads::Refuse(TEntry& AEntry, int AStatus, const char* AReason,
                           const std::string& AMessage) {
  AEntry.Connection.SendRefusal(AStatus, AReason, AMessage);
  ::shutdown(AEntry.Connection.Socket, SHUT_WR);
  AEntry.Connection.Bytes = std::string();
  AEntry.State = TState::Linger;
  AEntry.Until = TClock::now() + FTimes.Linger;
}

void TRequestHeads::Expire(TEntry& AEntry) {
  if (AEntry.State == TState::Head)
    return Refuse(AEntry, 408, "Request Timeout",
                  "The request did not arrive whole within " +
                      std::to_string(FTimes.Request.count()) + " ms.");
  AEntry.State = TState::Done;
}

}  // namespace Serve
