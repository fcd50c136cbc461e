// platform/rtl/System.Guards.hpp: scope guards that end on every path what a block began.
#pragma once

#include <exception>
#include <utility>

namespace System {

namespace Guards {

// Runs a guard's end step. An error of the step passes on when the scope ends normally; while
// another exception leaves the scope, that one goes on to the caller and the step's own error is
// dropped, since two at once would end the program.
template <class F>
void RunEnd(F& AEnd, int AUncaughtAtStart) {
  if (std::uncaught_exceptions() <= AUncaughtAtStart) {
    AEnd();
    return;
  }
  try {
    AEnd();
  } catch (...) {  // the error already on its way out is the one the caller gets
  }
}

}  // namespace Guards

// Runs a callable when the scope ends, also when an exception leaves it.
template <class F>
class TScopeExit {
 public:
  explicit TScopeExit(F AOnExit) : FOnExit(std::move(AOnExit)) {}
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;
  ~TScopeExit() noexcept(false) { Guards::RunEnd(FOnExit, FUncaught); }

 private:
  F FOnExit;
  int FUncaught = std::uncaught_exceptions();
};

// BeginUpdate now, EndUpdate on every exit.
template <class T>
class TUpdateGuard {
 public:
  explicit TUpdateGuard(T& ATarget) : FTarget(ATarget) { FTarget.BeginUpdate(); }
  TUpdateGuard(const TUpdateGuard&) = delete;
  TUpdateGuard& operator=(const TUpdateGuard&) = delete;
  ~TUpdateGuard() noexcept(false) {
    auto End = [this] { FTarget.EndUpdate(); };
    Guards::RunEnd(End, FUncaught);
  }

 private:
  T& FTarget;
  int FUncaught = std::uncaught_exceptions();
};

}  // namespace System
