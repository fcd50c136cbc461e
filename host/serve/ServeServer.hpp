// host/serve/ServeServer.hpp: the browser designer's HTTP server. It listens on the loopback
// address only, refuses requests without the token or from another host name or origin, serves
// the page's files and hands every API request to the UI thread's queue.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "UiQueue.hpp"

namespace httplib {
class Server;
}

namespace Serve {

class TServeServer {
 public:
  // Binds 127.0.0.1:APort (0: a free port). Raises std::runtime_error when it cannot.
  TServeServer(TUiQueue& AQueue, std::string AToken, int APort);
  ~TServeServer();

  int Port() const { return FPort; }
  std::string Address() const;  // the page's address, token included
  void Start();                 // serves on threads of its own
  void Stop();

 private:
  void Route();

  TUiQueue& FQueue;
  std::string FToken;
  int FPort = 0;
  std::unique_ptr<httplib::Server> FServer;
  std::thread FListener;
};

}  // namespace Serve
