// host/serve/HttpServer.cpp: exclusive listening, and the keep-alive loop of one connection over a
// stream that holds each request to its time.
#include "HttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "ConnectionThreads.hpp"
#include "System.Guards.hpp"

namespace Serve {

namespace {

// The listening socket's options. Address reuse on this system lets a new server take a port
// whose old connections still linger after their close; it never lets two sockets listen on one
// port. Port reuse would, for any program of the same user, so it is not set.
void ExclusiveSocket(socket_t ASocket) {
  const int Yes = 1;
  setsockopt(ASocket, SOL_SOCKET, SO_REUSEADDR, &Yes, sizeof Yes);
}

// Why 127.0.0.1:APort cannot be bound, from a bind of a plain socket of our own.
std::string WhyNotBound(int APort) {
  const int Probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Probe < 0) return std::strerror(errno);
  System::TScopeExit Close([Probe] { ::close(Probe); });
  ExclusiveSocket(Probe);
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_port = htons(static_cast<uint16_t>(APort));
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(Probe, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0) {
    if (errno == EADDRINUSE) return "the port is taken by another program";
    return std::strerror(errno);
  }
  return "the port is not allowed";
}

}  // namespace

THttpServer::THttpServer() {
  set_socket_options(&ExclusiveSocket);
  set_keep_alive_timeout(IdleTime.count());
  new_task_queue = [] { return new TConnectionThreads(MostConnections); };
  set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& ARes) {
    if (EndsConnection(ARes.status)) ARes.set_header("Connection", "close");
    return HandlerResponse::Unhandled;
  }));
  // The library offers keep-alive on a reply that a refusal marked as closing, and says close a
  // second time where the request or the connection's last turn asked it too.
  set_post_routing_handler([](const httplib::Request&, httplib::Response& ARes) {
    if (!ARes.has_header("Connection")) return;
    ARes.headers.erase("Keep-Alive");
    ARes.headers.erase("Connection");
    ARes.set_header("Connection", "close");
  });
}

bool THttpServer::EndsConnection(int AStatus) { return AStatus >= 400; }

int THttpServer::Bind(int APort) {
  const int Port =
      APort == 0 ? bind_to_any_port("127.0.0.1") : (bind_to_port("127.0.0.1", APort) ? APort : -1);
  if (Port <= 0)
    throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(APort) + ": " +
                             (APort == 0 ? std::string("no free port") : WhyNotBound(APort)));
  // The library's backlog of five makes a burst of connections (a page fetching its modules, a
  // crowd of slow clients) wait a second or more for a retried handshake.
  ::listen(svr_sock_, SOMAXCONN);
  return Port;
}

bool THttpServer::process_and_close_socket(socket_t ASocket) {
  System::TScopeExit Close([ASocket] {
    ::shutdown(ASocket, SHUT_RDWR);
    ::close(ASocket);
  });
  TConnectionStream Stream(ASocket, FStop, std::chrono::seconds(write_timeout_sec_));
  for (size_t Count = 1; Count <= keep_alive_max_count_; ++Count) {
    if (!Stream.AwaitRequest(std::chrono::seconds(keep_alive_timeout_sec_))) break;
    Stream.BeginRequest(RequestTime);
    bool Closed = false;
    const bool Answered =
        process_request(Stream, Count == keep_alive_max_count_, Closed, [](httplib::Request&) {});
    if (Stream.Late()) {
      Stream.RefuseLate(LingerTime);
      break;
    }
    if (EndsConnection(Stream.ReplyStatus())) {
      Stream.EndAfterReply(LingerTime);
      break;
    }
    if (!Answered || Closed) break;
  }
  return true;
}

}  // namespace Serve
