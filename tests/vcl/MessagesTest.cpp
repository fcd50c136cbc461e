// The thread's message queue: peeking with and without removal, waiting for a post from another
// thread, windows that go away, and the application's message loop.
#include <gtest/gtest.h>

#include <thread>

#include "Vcl.Forms.hpp"
#include "Winapi.Messages.hpp"

using namespace Winapi::Messages;

namespace {
// The tests post messages, take them with PeekMessageW or GetMessageW, and dispatch them to a
// handler given to AllocateHWnd. Tests run on one thread share its queue, so those using it drain
// leftovers first; the test with a fresh thread has none to drain.
void DrainQueue() {
  MSG Msg;
  while (PeekMessageW(Msg, 0, 0, 0, PM_REMOVE)) {
  }
}
}  // namespace

TEST(Messages, PeekLooksWithoutRemovingUnlessAsked) {
  DrainQueue();
  MSG Msg;
  EXPECT_FALSE(PeekMessageW(Msg, 0, 0, 0, PM_NOREMOVE));
  PostMessageW(0, WM_USER + 1, 1, 0);
  PostMessageW(0, WM_USER + 2, 2, 0);
  EXPECT_TRUE(PeekMessageW(Msg, 0, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(Msg.message, WM_USER + 1);
  // The range holds only WM_USER + 2, so the second message is taken past the first, which keeps
  // its place for the next peek.
  EXPECT_TRUE(PeekMessageW(Msg, 0, WM_USER + 2, WM_USER + 2, PM_REMOVE));
  EXPECT_EQ(Msg.wParam, 2u);
  EXPECT_TRUE(PeekMessageW(Msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(Msg.message, WM_USER + 1);
  EXPECT_FALSE(PeekMessageW(Msg, 0, 0, 0, PM_REMOVE));
}

TEST(Messages, GetMessageWaitsForAPostFromAnotherThread) {
  DrainQueue();
  int Received = 0;
  const HWND Wnd = AllocateHWnd([&](const MSG& M) {
    Received = static_cast<int>(M.lParam);
    return 0;
  });
  // The post may come before or after the wait begins; GetMessageW has to return it either way.
  std::thread Poster([Wnd] { PostMessageW(Wnd, WM_USER, 0, 42); });
  MSG Msg;
  EXPECT_TRUE(GetMessageW(Msg, 0, 0, 0));
  Poster.join();
  // The handler runs here, on the test's own thread, so Received needs no lock.
  DispatchMessageW(Msg);
  EXPECT_EQ(Received, 42);
  DeallocateHWnd(Wnd);
  EXPECT_FALSE(PostMessageW(Wnd, WM_USER, 0, 0));
  EXPECT_FALSE(IsWindow(Wnd));
}

TEST(Messages, AThreadsFirstPostToItselfIsKept) {
  std::thread Fresh([] {
    EXPECT_TRUE(PostMessageW(0, WM_USER, 7, 0));
    // The quit message comes out after the earlier post and carries the exit code 3 in wParam.
    PostQuitMessage(3);
    MSG Msg;
    EXPECT_TRUE(PeekMessageW(Msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(Msg.wParam, 7u);
    EXPECT_TRUE(PeekMessageW(Msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(Msg.message, WM_QUIT);
    EXPECT_EQ(Msg.wParam, 3u);
  });
  Fresh.join();
}

TEST(Messages, ProcessMessagesEmptiesTheQueueAndHandleMessageTakesOne) {
  DrainQueue();
  int Handled = 0;
  const HWND Wnd = AllocateHWnd([&](const MSG&) { return ++Handled; });
  for (int I = 0; I < 3; ++I) PostMessageW(Wnd, WM_USER, 0, 0);
  Vcl::Forms::Application().HandleMessage();
  EXPECT_EQ(Handled, 1);
  Vcl::Forms::Application().ProcessMessages();
  EXPECT_EQ(Handled, 3);
  PostMessageW(Wnd, WM_USER, 0, 0);
  DeallocateHWnd(Wnd);
  Vcl::Forms::Application().ProcessMessages();  // the window is gone: dropped
  EXPECT_EQ(Handled, 3);
}
