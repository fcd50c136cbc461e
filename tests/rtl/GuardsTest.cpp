// The scope guards: the end step runs on every path; its own error passes on after a normal end,
// and gives way to an error that is already leaving the scope, which must not end the program.
#include <gtest/gtest.h>

#include <stdexcept>

#include "System.Classes.hpp"

using namespace System;
using namespace System::Classes;

TEST(ScopeGuards, AnEndStepsErrorPassesOnOnlyWhenNothingElseIsLeaving) {
  int Ended = 0;
  const auto FailingEnd = [&Ended] {
    ++Ended;
    throw std::runtime_error("end failed");
  };
  try {
    TScopeExit Guard(FailingEnd);
  } catch (const std::runtime_error& E) {
    EXPECT_STREQ(E.what(), "end failed");
  }
  EXPECT_EQ(Ended, 1);

  try {
    TScopeExit Guard(FailingEnd);
    throw std::logic_error("body failed");
  } catch (const std::exception& E) {
    EXPECT_STREQ(E.what(), "body failed");
  }
  EXPECT_EQ(Ended, 2);
}

TEST(ScopeGuards, AnUpdateEndsWhenItsBodyAndItsEndBothFail) {
  TStringList Lines;
  int Changes = 0;
  Lines.OnChange = [&Changes](TObject*) {
    ++Changes;
    throw std::runtime_error("change handler failed");
  };
  try {
    TUpdateGuard<TStrings> Update(Lines);
    Lines.Add("kept");
    throw std::logic_error("body failed");
  } catch (const std::exception& E) {
    EXPECT_STREQ(E.what(), "body failed");
  }
  EXPECT_EQ(Lines.UpdateCount(), 0);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Lines.CommaText(), "kept");

  EXPECT_THROW(
      {
        TUpdateGuard<TStrings> Update(Lines);
        Lines.Add("more");
      },
      std::runtime_error);
  EXPECT_EQ(Lines.UpdateCount(), 0);
}
