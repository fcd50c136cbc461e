// The anti-freeze's Process over the calling thread's message queue: how many waiting messages
// one call handles, that it never waits for input, and that an application links it without the
// design-time package.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

#include "KvAntiFreeze.hpp"
#include "Vcl.Forms.hpp"
#include "Winapi.Messages.hpp"

using namespace Winapi::Messages;
using KvAntiFreeze::TKvAntiFreeze;

namespace {

// Stands for a person who never acts: counts how often the application asks for input.
class TSilentInput : public Vcl::Forms::TInputSource {
 public:
  bool PostNextInput() override {
    ++Asked;
    return false;
  }
  System::String Description() const override { return "the silent input"; }
  int Asked = 0;
};

class AntiFreezeProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    Vcl::Forms::Application().ProcessMessages();
    Vcl::Forms::Application().SetInputSource(&Input);
    Window = AllocateHWnd([this](const MSG& AMsg) -> LRESULT {
      Handled.push_back(static_cast<int>(AMsg.wParam));
      return 0;
    });
  }
  void TearDown() override {
    Vcl::Forms::Application().ProcessMessages();
    Vcl::Forms::Application().SetInputSource(nullptr);
    DeallocateHWnd(Window);
  }
  int Waiting() {
    const std::vector<int> Before = Handled;
    Vcl::Forms::Application().ProcessMessages();
    const int Count = static_cast<int>(Handled.size() - Before.size());
    Handled = Before;
    return Count;
  }

  TSilentInput Input;
  HWND Window = 0;
  std::vector<int> Handled;
};

}  // namespace

TEST_F(AntiFreezeProcess, HandlesOneOrEveryWaitingMessageAndNeverWaits) {
  struct Case {
    bool GiveApplicationPriority;
    int Posted;
    std::vector<int> Handled;
  };
  const Case Cases[] = {
      {false, 0, {}},
      {false, 3, {1}},
      {true, 3, {1, 2, 3}},
      {true, 0, {}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(testing::Message()
                 << "priority " << C.GiveApplicationPriority << ", " << C.Posted << " posted");
    TKvAntiFreeze AntiFreeze(nullptr);
    AntiFreeze.SetGiveApplicationPriority(C.GiveApplicationPriority);
    for (int I = 1; I <= C.Posted; ++I) ASSERT_TRUE(PostMessageW(Window, WM_USER, I, 0));
    Handled.clear();
    AntiFreeze.Process();
    EXPECT_EQ(Handled, C.Handled);
    EXPECT_EQ(Waiting(), C.Posted - static_cast<int>(C.Handled.size()));
    EXPECT_EQ(Input.Asked, 0);  // the application never went idle to wait for input
  }
}

TEST(AntiFreezeUnit, LinksWithoutTheDesignTimePackage) {
  EXPECT_EQ(TKvAntiFreeze::ClassInfo()->QualifiedName(), "KvAntiFreeze.TKvAntiFreeze");
  EXPECT_TRUE(
      TKvAntiFreeze::ClassInfo()->InheritsFrom(KvAntiFreezeBase::TKvAntiFreezeBase::ClassInfo()));
  for (const char* Library : {"dclKivoCore230.bpl", "designide230.bpl", "KivoCore230.bpl"})
    EXPECT_EQ(dlopen(Library, RTLD_NOW | RTLD_NOLOAD), nullptr) << Library << " is loaded";
}
