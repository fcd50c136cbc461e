// examples/AntiFreezeDemo.cpp: an application that blocks until a reply arrives, as a library
// call does while it waits for the network, and handles a person's clicks meanwhile through the
// anti-freeze. With --frozen the anti-freeze is switched off and the clicks wait for the reply.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "KvAntiFreeze.hpp"
#include "Vcl.Forms.hpp"
#include "Winapi.Messages.hpp"

using namespace Winapi::Messages;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int ClickCount = 5;
constexpr UINT WM_CLICKED = WM_USER + 1;

long MillisecondsSince(Clock::time_point AStart) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - AStart).count());
}

}  // namespace

int main(int argc, char** argv) {
  const bool Frozen = argc > 1 && std::strcmp(argv[1], "--frozen") == 0;
  if (argc > 2 || (argc == 2 && !Frozen)) {
    std::fprintf(stderr, "usage: antifreeze-demo [--frozen]\n");
    return 1;
  }
  KvAntiFreeze::TKvAntiFreeze AntiFreeze(nullptr);
  AntiFreeze.SetActive(!Frozen);

  const Clock::time_point Start = Clock::now();
  std::atomic<bool> Blocking = true;
  int HandledWhileBlocked = 0;
  int Handled = 0;
  const HWND Button = AllocateHWnd([&](const MSG& AMsg) -> LRESULT {
    if (AMsg.message != WM_CLICKED) return 0;
    ++Handled;
    if (Blocking) ++HandledWhileBlocked;
    std::printf("click %d handled at %ld ms%s\n", static_cast<int>(AMsg.wParam),
                MillisecondsSince(Start), Blocking ? " (while blocked)" : "");
    return 0;
  });

  // The person clicks five times; then the reply the application waits for arrives.
  std::atomic<bool> ReplyArrived = false;
  std::thread Person([&] {
    for (int I = 1; I <= ClickCount; ++I) {
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
      PostMessageW(Button, WM_CLICKED, static_cast<WPARAM>(I), 0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    ReplyArrived = true;
  });

  // The blocking call: waits in short slices and lets the anti-freeze run between them.
  std::printf("blocking until the reply arrives%s\n", Frozen ? ", anti-freeze off" : "");
  for (;;) {
    const bool Done = ReplyArrived;
    AntiFreeze.DoProcess(true);
    if (Done) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Blocking = false;
  std::printf("reply arrived at %ld ms\n", MillisecondsSince(Start));
  Person.join();
  Vcl::Forms::Application().ProcessMessages();
  DeallocateHWnd(Button);

  std::printf("%d of %d clicks handled while blocked\n", HandledWhileBlocked, Handled);
  return Frozen || HandledWhileBlocked == ClickCount ? 0 : 1;
}
