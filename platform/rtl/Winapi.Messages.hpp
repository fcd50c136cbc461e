// platform/rtl/Winapi.Messages.hpp: the per-thread message queue: posting, peeking, waiting and
// dispatching window messages, and the window handles that messages are addressed to.
#pragma once

#include <functional>

#include "System.hpp"

namespace Winapi::Messages {

using System::String;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HWND = std::uintptr_t;  // 0: no window (a message for the thread itself)

// One queued message. Text carries the text of an input action (a paste), which a real message
// would pass by pointer.
struct MSG {
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  String Text;
};

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_CHAR = 0x0102;
// A key pressed with Alt held: wParam is the key, as for WM_KEYDOWN.
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

constexpr WPARAM VK_BACK = 0x08;
constexpr WPARAM VK_TAB = 0x09;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_SPACE = 0x20;
constexpr WPARAM VK_END = 0x23;
constexpr WPARAM VK_HOME = 0x24;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;
constexpr WPARAM VK_DELETE = 0x2E;
// A letter's or a digit's key is its upper-case ASCII code ('A'..'Z', '0'..'9').

// The lParam of WM_KEYDOWN and WM_SYSKEYDOWN: the modifier keys held with the key.
constexpr LPARAM MK_SHIFT = 0x0004;
constexpr LPARAM MK_CONTROL = 0x0008;

// A window procedure: what DispatchMessageW runs for a message addressed to its window.
using TWndMethod = std::function<LRESULT(const MSG&)>;

// A new window on the calling thread, whose messages go to AWndMethod; freed by DeallocateHWnd,
// after which messages still queued for it are dropped when they come up.
KV_EXPORT HWND AllocateHWnd(TWndMethod AWndMethod);
KV_EXPORT void DeallocateHWnd(HWND AWnd);
KV_EXPORT bool IsWindow(HWND AWnd);

// The calling thread's identifier, as PostThreadMessageW takes it.
KV_EXPORT DWORD GetCurrentThreadId();

// Posting never waits and may come from any thread. PostMessageW queues the message on the
// thread that owns the window (false for an unknown window), or for window 0 on the calling
// thread; PostThreadMessageW on the given thread (false when that thread has no queue yet, that
// is, has never asked for a message nor posted one to itself).
KV_EXPORT bool PostMessageW(HWND AWnd, UINT AMsg, WPARAM AWParam, LPARAM ALParam);
KV_EXPORT bool PostMessageW(const MSG& AMsg);
KV_EXPORT bool PostThreadMessageW(DWORD AThreadId, UINT AMsg, WPARAM AWParam, LPARAM ALParam);

// Looks at the calling thread's queue for the first message for AWnd (0: any) whose number lies
// in AMsgFilterMin..AMsgFilterMax (both 0: any); PM_REMOVE takes it out. Never waits.
KV_EXPORT bool PeekMessageW(MSG& AMsg, HWND AWnd, UINT AMsgFilterMin, UINT AMsgFilterMax,
                            UINT ARemoveMsg);
// Waits until such a message is queued and takes it; false when it is WM_QUIT.
KV_EXPORT bool GetMessageW(MSG& AMsg, HWND AWnd, UINT AMsgFilterMin, UINT AMsgFilterMax);
// Waits until the calling thread's queue holds any message.
KV_EXPORT void WaitMessage();
// Runs the window procedure of the message's window; 0 for a thread message or a window gone.
KV_EXPORT LRESULT DispatchMessageW(const MSG& AMsg);
KV_EXPORT void PostQuitMessage(int AExitCode);

}  // namespace Winapi::Messages
