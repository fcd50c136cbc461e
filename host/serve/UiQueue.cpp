// host/serve/UiQueue.cpp: the hand-over of page requests between server threads and the UI thread.
#include "UiQueue.hpp"

#include <new>

namespace Serve {

// Writes compact JSON; bytes that are not UTF-8 become the replacement character, where the
// default handling would throw.
TReply JsonReply(const nlohmann::json& AValue, int AStatus) {
  return TReply{AStatus, AValue.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

TReply ErrorReply(int AStatus, const std::string& AMessage) {
  return JsonReply(nlohmann::json{{"error", AMessage}}, AStatus);
}

TReply RefusalOf(const std::exception& AError) {
  if (dynamic_cast<const std::bad_alloc*>(&AError)) return ErrorReply(503, NoMemoryMessage);
  return ErrorReply(400, AError.what());
}

TUiRequest::TUiRequest(std::string ARoute, std::string ATab, nlohmann::json AArgs)
    : FRoute(std::move(ARoute)), FTab(std::move(ATab)), FArgs(std::move(AArgs)) {}

// The flag guards the promise: a second set_value would throw std::future_error.
void TUiRequest::Answer(TReply AReply) {
  if (FAnswered) return;
  FAnswered = true;
  FReply.set_value(std::move(AReply));
}

TUiQueue::TUiQueue()
    : FWindow(Winapi::Messages::AllocateHWnd([](const Winapi::Messages::MSG&) { return 0; })) {}

TUiQueue::~TUiQueue() {
  Stop();
  Winapi::Messages::DeallocateHWnd(FWindow);
}

// A request can be posted only once, since its promise gives out a single future.
TReply TUiQueue::Post(const TUiRequestPtr& ARequest) {
  std::future<TReply> Reply = ARequest->Reply();
  {
    // The check and the push share one lock with Stop: a request is either in the list that Stop
    // answers or refused here, so no poster waits on a request left behind.
    std::lock_guard Lock(FLock);
    if (FStopped) return ErrorReply(503, "The designer is shutting down.");
    FRequests.push_back(ARequest);
  }
  Winapi::Messages::PostMessageW(FWindow, WM_KIVO_REQUEST, 0, 0);
  return Reply.get();
}

std::optional<TUiRequestPtr> TUiQueue::Next(bool& AStopped) {
  std::lock_guard Lock(FLock);
  AStopped = FStopped;
  if (FStopped || FRequests.empty()) return std::nullopt;
  TUiRequestPtr Request = FRequests.front();
  FRequests.pop_front();
  return Request;
}

std::optional<TUiRequestPtr> TUiQueue::Take(bool ADispatchOthers) {
  using namespace Winapi::Messages;
  for (;;) {
    bool Stopped = false;
    if (std::optional<TUiRequestPtr> Request = Next(Stopped)) return Request;
    if (Stopped) return std::nullopt;
    MSG Msg;
    // Inside a modal run the filter lets through only this window's wake message and WM_QUIT.
    const bool Got = ADispatchOthers ? GetMessageW(Msg, 0, 0, 0)
                                     : GetMessageW(Msg, FWindow, WM_KIVO_REQUEST, WM_KIVO_REQUEST);
    if (!Got) {  // WM_QUIT: the thread is asked to end
      Stop();
      return std::nullopt;
    }
    if (Msg.hwnd != FWindow) DispatchMessageW(Msg);
  }
}

void TUiQueue::Stop() {
  std::deque<TUiRequestPtr> Left;
  {
    std::lock_guard Lock(FLock);
    if (FStopped) return;
    FStopped = true;
    // Moved out so that the answers are given without holding the lock.
    Left.swap(FRequests);
  }
  for (const TUiRequestPtr& R : Left) R->Answer(ErrorReply(503, "The designer is shutting down."));
  // Wakes a Take that is blocked in GetMessageW; its next look at the list finds FStopped and
  // returns nothing.
  Winapi::Messages::PostMessageW(FWindow, WM_KIVO_REQUEST, 0, 0);
}

}  // namespace Serve
