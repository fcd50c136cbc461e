// host/serve/HttpServer.cpp: exclusive listening, the hand-over of connections between the wait
// for their requests and the threads that answer them, and what a request may not make fail.
#include "HttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "System.Guards.hpp"
#include "UiQueue.hpp"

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

// The library's queue for the connections its listener takes: each is handed on at once, to wait
// for its request without a thread of its own.
class TAtOnce final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> ATask) override { ATask(); }
  void shutdown() override {}
};

}  // namespace

THttpServer::THttpServer(const std::string& AToken)
    : FHeads(FStop, AToken, {IdleTime, RequestTime, LingerTime},
             [this](TConnection&& AConnection, bool AShowsToken) {
               FThreads.Run(std::move(AConnection), AShowsToken);
             }),
      FThreads(MostConnections,
               [this](TConnection&& AConnection) { Answer(std::move(AConnection)); }) {
  set_socket_options(&ExclusiveSocket);
  set_keep_alive_timeout(IdleTime.count());  // what its replies tell the client
  new_task_queue = [] { return new TAtOnce; };
  set_error_handler(HandlerWithResponse([](const httplib::Request&, httplib::Response& ARes) {
    if (EndsConnection(ARes.status)) ARes.set_header("Connection", "close");
    return HandlerResponse::Unhandled;
  }));
  // A handler that fails is answered with why, in the body the page shows; one that found no
  // memory is refused as the server's passing state, and the server goes on.
  set_exception_handler(
      [](const httplib::Request&, httplib::Response& ARes, std::exception_ptr AError) {
        TReply Reply;
        try {
          std::rethrow_exception(AError);
        } catch (const std::bad_alloc&) {
          Reply = ErrorReply(503, NoMemoryMessage);
        } catch (const std::exception& E) {
          Reply = ErrorReply(500, std::string("The designer failed on this request: ") + E.what());
        } catch (...) {
          Reply = ErrorReply(500, "The designer failed on this request.");
        }
        ARes.status = Reply.Status;
        ARes.set_content(Reply.Body, Reply.ContentType);
        ARes.set_header("Connection", "close");
      });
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

void THttpServer::JoinConnections() {
  FThreads.Shutdown();
  FHeads.Join();
}

THttpServer::~THttpServer() {
  StopConnections();
  JoinConnections();
}

bool THttpServer::process_and_close_socket(socket_t ASocket) {
  FHeads.Await(TConnection(ASocket));
  return true;
}

void THttpServer::Answer(TConnection&& AConnection) {
  TConnectionStream Stream(AConnection, FStop, std::chrono::seconds(write_timeout_sec_),
                           AConnection.Began + RequestTime);
  try {
    const bool Last = ++AConnection.Requests >= keep_alive_max_count_;
    bool Closed = false;
    // Ranges are not served: the page asks for none, and many of them would multiply a reply.
    const bool Answered = process_request(
        Stream, Last, Closed, [](httplib::Request& ARequest) { ARequest.ranges.clear(); });
    if (Stream.Late()) {
      Stream.RefuseLate();
      return FHeads.Linger(std::move(AConnection));
    }
    if (EndsConnection(Stream.ReplyStatus())) {
      ::shutdown(AConnection.Socket, SHUT_WR);
      return FHeads.Linger(std::move(AConnection));
    }
    if (!Answered || Closed || Last) return;
    AConnection.Bytes = Stream.Rest();
    FHeads.Await(std::move(AConnection));
  } catch (const std::bad_alloc&) {
    if (Stream.ReplyStatus() == 0) AConnection.SendNoMemory();
  } catch (...) {
    if (Stream.ReplyStatus() == 0)
      AConnection.SendRefusal(500, "Internal Server Error", "The designer failed on this request.");
  }
}

}  // namespace Serve
