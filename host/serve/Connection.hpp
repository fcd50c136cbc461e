// host/serve/Connection.hpp: one client connection of the designer's server as it passes from the
// wait for a request's head to a thread that answers the request and back: its socket, which it
// closes, and what has been read from it that no request has taken yet.
#pragma once

#include <chrono>
#include <string>

namespace Serve {

struct TConnection {
  using TClock = std::chrono::steady_clock;

  explicit TConnection(int ASocket) noexcept;
  ~TConnection();
  TConnection(TConnection&& AOther) noexcept;
  TConnection& operator=(TConnection&& AOther) noexcept;

  // Sends a whole reply of AStatus with AMessage as its JSON body, if the socket takes it at
  // once; where there is no memory to make it, the reply that says so.
  void SendRefusal(int AStatus, const char* AReason, const std::string& AMessage) const noexcept;
  // The reply to a request that found no memory, sent as SendRefusal sends one.
  void SendNoMemory() const noexcept;

  int Socket = -1;
  std::string Peer;          // the client's address
  std::string Bytes;         // read and not yet taken by a request: the start of the next one
  TClock::time_point Began;  // when the first byte of the request under way came
  size_t Requests = 0;       // answered on it so far
  bool ShownToken = false;   // a request on it carried the designer's token
};

}  // namespace Serve
