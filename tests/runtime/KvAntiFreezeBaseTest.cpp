// The anti-freeze base: when DoProcess hands over to Process, and its published defaults.
#include <gtest/gtest.h>

#include "KvAntiFreezeBase.hpp"

using KvAntiFreezeBase::TKvAntiFreezeBase;

namespace {
// Replaces Process with a counter so that the tests can see whether DoProcess handed over to it.
// The first test runs combinations of the two settings and the idle argument on a fresh object
// each time; the second compares the published defaults with the values of a new object.
class TCountingAntiFreeze : public TKvAntiFreezeBase {
 public:
  using TKvAntiFreezeBase::TKvAntiFreezeBase;
  void Process() override { ++Calls; }
  int Calls = 0;
};
}  // namespace

TEST(AntiFreezeBase, DoProcessCallsProcessWhenActiveAndAllowed) {
  struct Case {
    bool Active, OnlyWhenIdle, Idle, Calls;
  };
  // The expected result is Active and (Idle or not OnlyWhenIdle). With Active and OnlyWhenIdle set
  // and Idle false, the count stays 0; clearing OnlyWhenIdle makes it 1.
  const Case Cases[] = {
      {true, true, true, true},    {true, true, false, false}, {true, false, false, true},
      {false, false, true, false}, {false, true, true, false},
  };
  for (const Case& C : Cases) {
    TCountingAntiFreeze AntiFreeze(nullptr);
    AntiFreeze.SetActive(C.Active);
    AntiFreeze.SetOnlyWhenIdle(C.OnlyWhenIdle);
    AntiFreeze.DoProcess(C.Idle);
    EXPECT_EQ(AntiFreeze.Calls, C.Calls ? 1 : 0)
        << C.Active << " " << C.OnlyWhenIdle << " " << C.Idle;
  }
}

TEST(AntiFreezeBase, PublishesItsSettingsWithDefaults) {
  TCountingAntiFreeze AntiFreeze(nullptr);
  EXPECT_TRUE(AntiFreeze.InheritsFrom(KvBaseComponent::TKvBaseComponent::ClassInfo()));
  EXPECT_EQ(TKvAntiFreezeBase::ClassInfo()->Create, nullptr);  // abstract
  const struct {
    const char* Name;
    System::Int64 Value;
  } Expected[] = {
      {"Active", 1}, {"GiveApplicationPriority", 1}, {"IdleTimeOut", 250}, {"OnlyWhenIdle", 1}};
  for (const auto& E : Expected) {
    const auto* Prop = System::TypInfo::GetPropInfo(TKvAntiFreezeBase::ClassInfo(), E.Name);
    ASSERT_NE(Prop, nullptr) << E.Name;
    // The live value and the declared default are checked separately, because one can be changed
    // without the other.
    EXPECT_EQ(Prop->GetOrd(&AntiFreeze), E.Value) << E.Name;
    EXPECT_EQ(Prop->Default, E.Value) << E.Name;
  }
  System::TypInfo::GetPropInfo(TKvAntiFreezeBase::ClassInfo(), "GiveApplicationPriority")
      ->SetOrd(&AntiFreeze, 0);
  EXPECT_FALSE(AntiFreeze.GiveApplicationPriority());
}
