// host/serve/UiQueue.cpp: the hand-over of page requests between server threads and the UI thread.
#include "UiQueue.hpp"

namespace Serve {

TReply JsonReply(const nlohmann::json& AValue, int AStatus) {
  return TReply{AStatus, AValue.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

TReply ErrorReply(int AStatus, const std::string& AMessage) {
  return JsonReply(nlohmann::json{{"error", AMessage}}, AStatus);
}

TUiRequest::TUiRequest(std::string ARoute, std::string ATab, nlohmann::json AArgs)
    : FRoute(std::move(ARoute)), FTab(std::move(ATab)), FArgs(std::move(AArgs)) {}

void TUiRequest::Answer(TReply AReply) {
  if (FAnswered) return;
  FAnswered = true;
  FReply.set_value(std::move(AReply));
}

TReply TUiQueue::Post(const TUiRequestPtr& ARequest) {
  std::future<TReply> Reply = ARequest->Reply();
  {
    std::lock_guard Lock(FLock);
    if (FStopped) return ErrorReply(503, "The designer is shutting down.");
    FRequests.push_back(ARequest);
  }
  FReady.notify_one();
  return Reply.get();
}

std::optional<TUiRequestPtr> TUiQueue::Take() {
  std::unique_lock Lock(FLock);
  FReady.wait(Lock, [this] { return FStopped || !FRequests.empty(); });
  if (FRequests.empty()) return std::nullopt;
  TUiRequestPtr Next = FRequests.front();
  FRequests.pop_front();
  return Next;
}

void TUiQueue::Stop() {
  std::deque<TUiRequestPtr> Left;
  {
    std::lock_guard Lock(FLock);
    FStopped = true;
    Left.swap(FRequests);
  }
  for (const TUiRequestPtr& R : Left) R->Answer(ErrorReply(503, "The designer is shutting down."));
  FReady.notify_all();
}

}  // namespace Serve
