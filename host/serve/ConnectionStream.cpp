// host/serve/ConnectionStream.cpp: buffered socket reads and writes that wait through poll, on the
// socket and the stop signal together, never past the request's deadline.
#include "ConnectionStream.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace Serve {

namespace {

// A socket address as text and port; empty for a family other than IPv4 and IPv6.
void AddressText(const sockaddr_storage& AAddress, std::string& AIp, int& APort) {
  // Text starts empty, so another family clears AIp while APort keeps the caller's value.
  char Text[INET6_ADDRSTRLEN] = "";
  if (AAddress.ss_family == AF_INET) {
    const auto& V4 = reinterpret_cast<const sockaddr_in&>(AAddress);
    inet_ntop(AF_INET, &V4.sin_addr, Text, sizeof Text);
    APort = ntohs(V4.sin_port);
  } else if (AAddress.ss_family == AF_INET6) {
    const auto& V6 = reinterpret_cast<const sockaddr_in6&>(AAddress);
    inet_ntop(AF_INET6, &V6.sin6_addr, Text, sizeof Text);
    APort = ntohs(V6.sin6_port);
  }
  AIp = Text;
}

// The status of a reply from its first bytes, "HTTP/1.1 NNN "; 0 when they are not a status line.
int StatusOf(std::string_view AReply) {
  static constexpr std::string_view Start = "HTTP/1.1 ";
  // The size check covers the three digits too, so the substr below cannot run short.
  if (AReply.size() < Start.size() + 3 || !AReply.starts_with(Start)) return 0;
  int Status = 0;
  for (const char Digit : AReply.substr(Start.size(), 3)) {
    if (Digit < '0' || Digit > '9') return 0;
    // "404" builds up as 4, 40, 404.
    Status = Status * 10 + (Digit - '0');
  }
  return Status;
}

}  // namespace

TConnectionStream::TConnectionStream(TConnection& AConnection, const TStopSignal& AStop,
                                     std::chrono::milliseconds AWriteTime,
                                     TClock::time_point ADeadline)
    : FSocket(AConnection.Socket),
      FStop(AStop),
      FWriteTime(AWriteTime),
      FDeadline(ADeadline),
      FBuffer(std::move(AConnection.Bytes)) {
  // A reply leaves in several writes (head, then body): held back for the client's delayed
  // acknowledgement of the first, each later part would wait some 40 ms on a kept connection.
  const int NoDelay = 1;
  (void)::setsockopt(FSocket, IPPROTO_TCP, TCP_NODELAY, &NoDelay, sizeof NoDelay);
}

TConnectionStream::TWait TConnectionStream::WaitFor(short AEvents,
                                                    TClock::time_point AUntil) const {
  for (;;) {
    pollfd Polls[2] = {{FSocket, AEvents, 0}, {FStop.Handle(), POLLIN, 0}};
    // Rounded up: with 0.4 ms left, rounding down would give 0 and report the time as over before
    // it is.
    const auto Left = std::chrono::ceil<std::chrono::milliseconds>(AUntil - TClock::now());
    if (Left.count() <= 0) return TWait::TimedOut;
    // The cap keeps the count within poll's int; a longer wait goes round the loop again.
    const int Count = ::poll(Polls, 2, static_cast<int>(std::min<long long>(Left.count(), 60000)));
    if (Count < 0 && errno != EINTR) return TWait::Stopped;  // nothing more can be waited for
    // The stop is looked at before the socket, so it wins when both are ready.
    if (Polls[1].revents != 0) return TWait::Stopped;
    // An error or a hang-up sets revents as well: Ready means that the next recv or send will
    // tell, not that there is data.
    if (Polls[0].revents != 0) return TWait::Ready;
  }
}

void TConnectionStream::RefuseLate() {
  static constexpr char Reply[] =
      "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
  (void)!::send(FSocket, Reply, sizeof Reply - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
  ::shutdown(FSocket, SHUT_WR);
}

bool TConnectionStream::is_readable() const {
  if (FLate) return false;
  if (FStart < FBuffer.size()) return true;
  const TWait Wait = WaitFor(POLLIN, FDeadline);
  FLate = Wait == TWait::TimedOut;
  return Wait == TWait::Ready;
}

bool TConnectionStream::is_writable() const {
  // A write has its own time, counted from now, and does not depend on the request's deadline.
  return !FLate && WaitFor(POLLOUT, TClock::now() + FWriteTime) == TWait::Ready;
}

ssize_t TConnectionStream::read(char* APtr, size_t ASize) {
  if (FLate) return -1;
  if (FStart == FBuffer.size()) {
    const TWait Wait = WaitFor(POLLIN, FDeadline);
    if (Wait != TWait::Ready) {
      FLate = Wait == TWait::TimedOut;
      return -1;
    }
    FBuffer.resize(4096);
    ssize_t Got;
    while ((Got = ::recv(FSocket, FBuffer.data(), FBuffer.size(), 0)) < 0 && errno == EINTR) {
    }
    FBuffer.resize(Got > 0 ? static_cast<size_t>(Got) : 0);
    FStart = 0;
    if (Got <= 0) return Got;
  }
  const size_t Count = std::min(ASize, FBuffer.size() - FStart);
  std::memcpy(APtr, FBuffer.data() + FStart, Count);
  FStart += Count;
  return static_cast<ssize_t>(Count);
}

ssize_t TConnectionStream::write(const char* APtr, size_t ASize) {
  if (FLate) return -1;
  // An interim reply (100 Continue) is not the request's answer: the status that follows is.
  if (FReplyStatus == 0)
    if (const int Status = StatusOf({APtr, ASize}); Status < 100 || Status >= 200)
      FReplyStatus = Status;
  const TClock::time_point Until = TClock::now() + FWriteTime;
  for (;;) {
    if (WaitFor(POLLOUT, Until) != TWait::Ready) return -1;
    const ssize_t Sent = ::send(FSocket, APtr, ASize, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (Sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return Sent;
  }
}

void TConnectionStream::get_remote_ip_and_port(std::string& AIp, int& APort) const {
  sockaddr_storage Address{};
  socklen_t Length = sizeof Address;
  // When the call fails, both results keep what the caller put in them.
  if (getpeername(FSocket, reinterpret_cast<sockaddr*>(&Address), &Length) == 0)
    AddressText(Address, AIp, APort);
}

void TConnectionStream::get_local_ip_and_port(std::string& AIp, int& APort) const {
  sockaddr_storage Address{};
  socklen_t Length = sizeof Address;
  if (getsockname(FSocket, reinterpret_cast<sockaddr*>(&Address), &Length) == 0)
    AddressText(Address, AIp, APort);
}

}  // namespace Serve
