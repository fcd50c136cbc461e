// host/serve/ServeServer.hpp: the browser designer's HTTP server. It listens on the loopback
// address only, refuses requests without the token or from another host name or origin, serves
// the page's files and hands every API request to the UI thread's queue.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "UiQueue.hpp"

namespace Serve {

class THttpServer;

class TServeServer {
 public:
  // Binds 127.0.0.1:APort (0: a free port), which no other socket may share. Raises
  // std::runtime_error naming the address and why when it cannot.
  TServeServer(TUiQueue& AQueue, std::string AToken, int APort);
  ~TServeServer();

  int Port() const { return FPort; }
  std::string Address() const;  // the page's address, token included
  void Start();                 // serves on threads of its own
  // Stops listening and ends every connection at once, whatever its client does.
  void Stop();

 private:
  void Route();

  TUiQueue& FQueue;
  std::string FToken;
  int FPort = 0;
  std::unique_ptr<THttpServer> FServer;
  std::thread FListener;
  std::future<void> FListened;  // ready once the listener has ended
};

}  // namespace Serve
