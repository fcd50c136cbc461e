// host/serve/UiQueue.hpp: the UI thread's queue of page requests. The server's threads post a
// request and wait for its reply; only the UI thread takes requests and answers them.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Serve {

struct TReply {
  int Status = 200;
  std::string Body;
  std::string ContentType = "application/json";
};

TReply JsonReply(const nlohmann::json& AValue, int AStatus = 200);
TReply ErrorReply(int AStatus, const std::string& AMessage);

// One request of the page: the route's last word ("state", "add", "input", ...), the page's tab
// and the request's arguments.
class TUiRequest {
 public:
  TUiRequest(std::string ARoute, std::string ATab, nlohmann::json AArgs);
  const std::string& Route() const { return FRoute; }
  const std::string& Tab() const { return FTab; }
  const nlohmann::json& Args() const { return FArgs; }
  void Answer(TReply AReply);  // once; later answers are dropped
  std::future<TReply> Reply() { return FReply.get_future(); }

 private:
  std::string FRoute, FTab;
  nlohmann::json FArgs;
  std::promise<TReply> FReply;
  bool FAnswered = false;
};

using TUiRequestPtr = std::shared_ptr<TUiRequest>;

class TUiQueue {
 public:
  // From a server thread: queues the request and waits for the UI thread's answer.
  TReply Post(const TUiRequestPtr& ARequest);
  // On the UI thread: the next request, or nothing once the queue has been stopped.
  std::optional<TUiRequestPtr> Take();
  // Stops the queue: waiting and later posts are answered with 503.
  void Stop();

 private:
  std::mutex FLock;
  std::condition_variable FReady;
  std::deque<TUiRequestPtr> FRequests;
  bool FStopped = false;
};

}  // namespace Serve
