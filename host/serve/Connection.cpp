// host/serve/Connection.cpp: a connection's socket is closed with the last holder of it.
#include "Connection.hpp"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <utility>

#include "UiQueue.hpp"

namespace Serve {

namespace {

// The client's address of ASocket as text; empty when it has none of IPv4 or IPv6, or when there
// is no memory for it.
std::string PeerOf(int ASocket) noexcept try {
  sockaddr_storage Address{};
  socklen_t Length = sizeof Address;
  char Text[INET6_ADDRSTRLEN] = "";
  if (getpeername(ASocket, reinterpret_cast<sockaddr*>(&Address), &Length) != 0) return {};
  if (Address.ss_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(Address).sin_addr, Text, sizeof Text);
  else if (Address.ss_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(Address).sin6_addr, Text,
              sizeof Text);
  return Text;
} catch (const std::bad_alloc&) {
  return {};
}

}  // namespace

TConnection::TConnection(int ASocket) noexcept : Socket(ASocket), Peer(PeerOf(ASocket)) {}

TConnection::~TConnection() {
  if (Socket < 0) return;
  ::shutdown(Socket, SHUT_RDWR);
  ::close(Socket);
}

void TConnection::SendRefusal(int AStatus, const char* AReason,
                              const std::string& AMessage) const noexcept {
  try {
    const TReply Reply = ErrorReply(AStatus, AMessage);
    const std::string Text = "HTTP/1.1 " + std::to_string(AStatus) + " " + AReason +
                             "\r\nConnection: close\r\nContent-Type: " + Reply.ContentType +
                             "\r\nContent-Length: " + std::to_string(Reply.Body.size()) +
                             "\r\n\r\n" + Reply.Body;
    (void)!::send(Socket, Text.data(), Text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  } catch (const std::bad_alloc&) {
    SendNoMemory();
  }
}

void TConnection::SendNoMemory() const noexcept {
  char Reply[256];
  const int Length = std::snprintf(
      Reply, sizeof Reply,
      "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Type: application/json; "
      "charset=utf-8\r\nContent-Length: %zu\r\n\r\n{\"error\":\"%s\"}",
      std::strlen(NoMemoryMessage) + 12, NoMemoryMessage);
  (void)!::send(Socket, Reply, static_cast<size_t>(Length), MSG_DONTWAIT | MSG_NOSIGNAL);
}

TConnection::TConnection(TConnection&& AOther) noexcept
    : Socket(std::exchange(AOther.Socket, -1)),
      Peer(std::move(AOther.Peer)),
      Bytes(std::move(AOther.Bytes)),
      Began(AOther.Began),
      Requests(AOther.Requests),
      ShownToken(AOther.ShownToken) {}

TConnection& TConnection::operator=(TConnection&& AOther) noexcept {
  if (this == &AOther) return *this;
  TConnection Old(std::move(*this));
  Socket = std::exchange(AOther.Socket, -1);
  Peer = std::move(AOther.Peer);
  Bytes = std::move(AOther.Bytes);
  Began = AOther.Began;
  Requests = AOther.Requests;
  ShownToken = AOther.ShownToken;
  return *this;
}

}  // namespace Serve
