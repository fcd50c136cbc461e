// host/serve/UiQueue.hpp: page requests for the UI thread. A server thread hands its request
// over, posts a message to the UI thread's queue and waits for the reply; only the UI thread
// takes requests, when their messages come up, and answers them.
#pragma once

#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Winapi.Messages.hpp"

namespace Serve {

// A reply goes out as it is: the page is reached over the loopback alone, where compressing a
// large state saves nothing and costs seconds. The HTTP library compresses a reply of a bare
// "application/json" type only, so the type names its character set.
struct TReply {
  int Status = 200;
  std::string Body;
  std::string ContentType = "application/json; charset=utf-8";
};

TReply JsonReply(const nlohmann::json& AValue, int AStatus = 200);
TReply ErrorReply(int AStatus, const std::string& AMessage);

// Why a request that found no memory is refused: the server goes on.
inline constexpr const char* NoMemoryMessage =
    "The designer has no memory for this request now; it goes on serving.";
// The refusal of a request that failed with AError: 503 where it found no memory, else 400 with
// the error's message.
TReply RefusalOf(const std::exception& AError);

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

// The message that tells the UI thread a request waits. It only wakes the thread: the requests
// themselves wait in the hand-over list, so one whose message a modal loop dispatched (to the
// queue's window, which does nothing with it) is still taken at the next Take.
constexpr Winapi::Messages::UINT WM_KIVO_REQUEST = Winapi::Messages::WM_APP + 1;

class TUiQueue {
 public:
  // Made on the UI thread: the queue's window, to which requests' messages go, belongs to it.
  TUiQueue();
  ~TUiQueue();
  TUiQueue(const TUiQueue&) = delete;
  TUiQueue& operator=(const TUiQueue&) = delete;

  // From a server thread: hands the request over and waits for the UI thread's answer.
  TReply Post(const TUiRequestPtr& ARequest);
  // On the UI thread: the next request, waiting for its message when none is there yet; nothing
  // once the queue has stopped. With ADispatchOthers (outside a modal run) other messages that
  // come up meanwhile are dispatched; inside a modal run they stay for the modal loop.
  std::optional<TUiRequestPtr> Take(bool ADispatchOthers);
  // Stops the queue: waiting and later posts are answered with 503.
  void Stop();

 private:
  std::optional<TUiRequestPtr> Next(bool& AStopped);

  Winapi::Messages::HWND FWindow;
  std::mutex FLock;
  std::deque<TUiRequestPtr> FRequests;
  bool FStopped = false;
};

}  // namespace Serve
