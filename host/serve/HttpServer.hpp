// host/serve/HttpServer.hpp: the HTTP server under the browser designer. It listens on 127.0.0.1
// alone (no other socket may share its port), waits for every connection's requests on one thread
// (see TRequestHeads), answers each request whose head arrived whole on a thread of its own, the
// page's first, cuts a connection whose request does not arrive whole within RequestTime or
// cannot be read, and stops at once.
#pragma once

#include <httplib.h>

#include <chrono>

#include "ConnectionStream.hpp"
#include "ConnectionThreads.hpp"
#include "RequestHeads.hpp"

namespace Serve {

class THttpServer final : public httplib::Server {
 public:
  // A request's line, headers and body all arrive within this time of its first byte.
  static constexpr std::chrono::seconds RequestTime{3};
  // A client that was refused has this long to read the refusal before its connection closes.
  static constexpr std::chrono::seconds LingerTime{2};
  // A connection waits this long for its next request.
  static constexpr std::chrono::seconds IdleTime{2};
  // The most requests answered at once; more wait for one of them to end.
  static constexpr size_t MostConnections = 128;

  // AToken is the designer's: a request whose head holds it is answered ahead of the others.
  explicit THttpServer(const std::string& AToken);
  // Stops and waits for every request under way to end, if that was not done.
  ~THttpServer() override;

  // Whether a reply of AStatus ends its connection: every refusal (4xx) and failure (5xx). Such
  // a request may not have been read as it was sent (its line, headers or body), or was refused
  // before its body was read, so the connection holds nothing that can be trusted to start a
  // request: the reply says so and its connection ends.
  static bool EndsConnection(int AStatus);

  // Binds 127.0.0.1:APort (0: a free port) and answers the port. Raises std::runtime_error naming
  // the address and why it cannot be had.
  int Bind(int APort);
  // Ends every connection's wait; the requests being answered still finish.
  void StopConnections() { FStop.Raise(); }
  // After the stop, and once the listener has ended: waits for every request under way to end.
  void JoinConnections();

 private:
  // From the listener, for a connection it took: hands it to the wait for its first request.
  bool process_and_close_socket(socket_t ASocket) override;
  // On a thread of the pool: answers the request whose head AConnection holds.
  void Answer(TConnection&& AConnection);

  TStopSignal FStop;
  TRequestHeads FHeads;
  TConnectionThreads FThreads;
};

}  // namespace Serve
