// platform/rtl/Winapi.Messages.cpp: the per-thread message queues and the window table behind
// them. Posting may come from any thread; everything else works on the calling thread's queue.
#include "Winapi.Messages.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Winapi::Messages {

namespace {

// Keeps one message queue per thread and a process-wide table that maps windows to their owning
// thread and handler. A post finds the owner in the table, appends to that thread's queue and
// wakes it; the owner then peeks or gets the message and dispatches it to the handler. The
// registry lock guards both maps, while each queue's own lock guards its messages. The two are
// taken one after the other, never nested, and no handler runs under either.
struct TThreadQueue {
  std::mutex Lock;
  std::condition_variable Posted;
  std::deque<MSG> Messages;
};

struct TWindow {
  DWORD ThreadId;
  // Shared so that a handler stays alive while it runs, even if it deallocates its own window.
  std::shared_ptr<TWndMethod> WndMethod;
};

// The process's queues and windows. Created on first use and never destroyed, so that no work
// runs when the library loads or unloads.
struct TRegistry {
  std::mutex Lock;
  std::unordered_map<DWORD, std::shared_ptr<TThreadQueue>> Queues;
  std::unordered_map<HWND, TWindow> Windows;
  // Starts at 1 because handle 0 means no window.
  HWND NextWindow = 1;
};

TRegistry& Registry() {
  static auto* const Instance = new TRegistry;
  return *Instance;
}

std::atomic<DWORD> NextThreadId{1};

// Drops the thread's queue when the thread ends.
struct TQueueHolder {
  // Numbers are handed out in the order in which threads first touch their holder, and are
  // unrelated to the system's thread ids.
  DWORD ThreadId = NextThreadId++;
  std::shared_ptr<TThreadQueue> Queue;
  ~TQueueHolder() {
    if (!Queue) return;
    std::lock_guard<std::mutex> Guard(Registry().Lock);
    // Later posts to this thread then fail instead of piling up unread.
    Registry().Queues.erase(ThreadId);
  }
};

thread_local TQueueHolder CurrentThread;

TThreadQueue& OwnQueue() {
  // Needs no lock, since the holder is thread-local; the registry is locked just to publish the
  // new queue to other threads.
  if (!CurrentThread.Queue) {
    CurrentThread.Queue = std::make_shared<TThreadQueue>();
    std::lock_guard<std::mutex> Guard(Registry().Lock);
    Registry().Queues[CurrentThread.ThreadId] = CurrentThread.Queue;
  }
  return *CurrentThread.Queue;
}

bool Post(DWORD AThreadId, MSG AMsg) {
  std::shared_ptr<TThreadQueue> Queue;
  {
    std::lock_guard<std::mutex> Guard(Registry().Lock);
    const auto It = Registry().Queues.find(AThreadId);
    if (It == Registry().Queues.end()) return false;
    // The shared copy keeps the queue valid if its thread ends before the push below.
    Queue = It->second;
  }
  {
    std::lock_guard<std::mutex> Guard(Queue->Lock);
    Queue->Messages.push_back(std::move(AMsg));
  }
  Queue->Posted.notify_all();
  return true;
}

// A post to the calling thread's own queue, which it creates when the thread has none yet, so
// that a thread's message to itself is never lost.
bool PostToOwnQueue(MSG AMsg) {
  OwnQueue();
  return Post(GetCurrentThreadId(), std::move(AMsg));
}

bool Matches(const MSG& AMsg, HWND AWnd, UINT AMin, UINT AMax) {
  // A window filter also passes over thread messages, whose hwnd is 0.
  if (AWnd != 0 && AMsg.hwnd != AWnd) return false;
  if (AMin == 0 && AMax == 0) return true;
  // Both bounds are inclusive: 0x0100 to 0x0102 accepts WM_KEYDOWN and WM_CHAR. WM_QUIT gets no
  // exception, so such a filter leaves it queued.
  return AMsg.message >= AMin && AMsg.message <= AMax;
}

// The first matching message of the queue, or end(); the caller holds the queue's lock.
std::deque<MSG>::iterator FindMessage(TThreadQueue& AQueue, HWND AWnd, UINT AMin, UINT AMax) {
  return std::find_if(AQueue.Messages.begin(), AQueue.Messages.end(),
                      [&](const MSG& M) { return Matches(M, AWnd, AMin, AMax); });
}

}  // namespace

HWND AllocateHWnd(TWndMethod AWndMethod) {
  // Must come before the lock below, because OwnQueue may take the same non-recursive mutex. It
  // also ensures that the window's owner has a queue to post to.
  OwnQueue();
  std::lock_guard<std::mutex> Guard(Registry().Lock);
  const HWND Wnd = Registry().NextWindow++;
  Registry().Windows.emplace(
      Wnd, TWindow{CurrentThread.ThreadId, std::make_shared<TWndMethod>(std::move(AWndMethod))});
  return Wnd;
}

void DeallocateHWnd(HWND AWnd) {
  std::lock_guard<std::mutex> Guard(Registry().Lock);
  // Messages already queued stay there; DispatchMessageW answers 0 for them.
  Registry().Windows.erase(AWnd);
}

bool IsWindow(HWND AWnd) {
  std::lock_guard<std::mutex> Guard(Registry().Lock);
  return Registry().Windows.count(AWnd) != 0;
}

DWORD GetCurrentThreadId() { return CurrentThread.ThreadId; }

bool PostMessageW(const MSG& AMsg) {
  if (AMsg.hwnd == 0) return PostToOwnQueue(AMsg);
  DWORD Owner = 0;
  {
    std::lock_guard<std::mutex> Guard(Registry().Lock);
    const auto It = Registry().Windows.find(AMsg.hwnd);
    if (It == Registry().Windows.end()) return false;
    // Copied out so that the registry lock is released before Post takes it again.
    Owner = It->second.ThreadId;
  }
  return Post(Owner, AMsg);
}

bool PostMessageW(HWND AWnd, UINT AMsg, WPARAM AWParam, LPARAM ALParam) {
  return PostMessageW(
      MSG{.hwnd = AWnd, .message = AMsg, .wParam = AWParam, .lParam = ALParam, .Text = String()});
}

bool PostThreadMessageW(DWORD AThreadId, UINT AMsg, WPARAM AWParam, LPARAM ALParam) {
  return Post(AThreadId,
              MSG{.message = AMsg, .wParam = AWParam, .lParam = ALParam, .Text = String()});
}

bool PeekMessageW(MSG& AMsg, HWND AWnd, UINT AMsgFilterMin, UINT AMsgFilterMax, UINT ARemoveMsg) {
  TThreadQueue& Queue = OwnQueue();
  std::lock_guard<std::mutex> Guard(Queue.Lock);
  const auto It = FindMessage(Queue, AWnd, AMsgFilterMin, AMsgFilterMax);
  if (It == Queue.Messages.end()) return false;
  // Copied rather than moved, because without PM_REMOVE the message stays queued intact.
  AMsg = *It;
  if (ARemoveMsg & PM_REMOVE) Queue.Messages.erase(It);
  return true;
}

bool GetMessageW(MSG& AMsg, HWND AWnd, UINT AMsgFilterMin, UINT AMsgFilterMax) {
  TThreadQueue& Queue = OwnQueue();
  std::unique_lock<std::mutex> Guard(Queue.Lock);
  auto It = Queue.Messages.end();
  // The predicate runs under the lock before any sleep, so a message already queued returns at
  // once. The lock is still held afterwards, which keeps the iterator valid.
  Queue.Posted.wait(Guard, [&] {
    It = FindMessage(Queue, AWnd, AMsgFilterMin, AMsgFilterMax);
    return It != Queue.Messages.end();
  });
  AMsg = std::move(*It);
  Queue.Messages.erase(It);
  // WM_QUIT is removed from the queue as well, so it ends one message loop, not the next.
  return AMsg.message != WM_QUIT;
}

void WaitMessage() {
  TThreadQueue& Queue = OwnQueue();
  std::unique_lock<std::mutex> Guard(Queue.Lock);
  Queue.Posted.wait(Guard, [&] { return !Queue.Messages.empty(); });
}

LRESULT DispatchMessageW(const MSG& AMsg) {
  std::shared_ptr<TWndMethod> WndMethod;
  {
    std::lock_guard<std::mutex> Guard(Registry().Lock);
    const auto It = Registry().Windows.find(AMsg.hwnd);
    if (It == Registry().Windows.end()) return 0;
    // Taking a share and calling after the lock is released lets the handler post messages or
    // create and free windows without deadlock.
    WndMethod = It->second.WndMethod;
  }
  return (*WndMethod)(AMsg);
}

void PostQuitMessage(int AExitCode) {
  PostToOwnQueue(MSG{
      .message = WM_QUIT, .wParam = static_cast<WPARAM>(AExitCode), .lParam = 0, .Text = String()});
}

}  // namespace Winapi::Messages
