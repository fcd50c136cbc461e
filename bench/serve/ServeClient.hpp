// bench/serve/ServeClient.hpp: `kivo-ide serve` as the benchmarks drive it: started on a form,
// its address and token read from what it prints, and spoken to over one kept-alive connection
// as the page speaks to it, each request timed from its first byte sent to its reply's last byte
// read.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ChildProcess.hpp"

namespace ServeClient {

struct TReply {
  int Status = 0;
  std::string Body;
  double Seconds = 0;
};

class TServer {
 public:
  // AForm empty: the built-in demo form.
  TServer(const std::string& AKivoIde, const std::string& AForm);
  TServer(const TServer&) = delete;
  TServer& operator=(const TServer&) = delete;
  ~TServer();

  TReply Get(const std::string& ARoute);
  // A design action with the versions of the state's parts that the last reply gave, as the
  // page sends them; the reply's versions are kept for the next one. Raises when it is refused.
  TReply Act(const std::string& ARoute, nlohmann::json ABody);
  long ResidentKilobytes() const { return FProcess->ResidentKilobytes(); }
  // A new connection for the requests from now on; the server keeps one for a few requests
  // only, and for a few idle seconds, after which the next request opens one anew.
  void Reconnect();

 private:
  TReply Send(const std::string& AMethod, const std::string& APath, const std::string& ABody);
  // False when the connection was found closed before any of the reply came.
  bool Exchange(const std::string& ARequest, TReply& AReply);
  void NoteVersions(const std::string& ABody);

  std::unique_ptr<ChildProcess::TChild> FProcess;
  int FPort = 0;
  std::string FToken;
  int FSocket = -1;
  bool FClosed = false;  // the last reply said the server closes the connection
  nlohmann::json FSeen = nlohmann::json::object();
};

}  // namespace ServeClient
