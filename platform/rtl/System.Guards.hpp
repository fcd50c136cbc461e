// platform/rtl/System.Guards.hpp: scope guards that end on every path what a block began.
#pragma once

#include <utility>

namespace System {

// Runs a callable when the scope ends, also when an exception leaves it.
template <class F>
class TScopeExit {
 public:
  explicit TScopeExit(F AOnExit) : FOnExit(std::move(AOnExit)) {}
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;
  ~TScopeExit() noexcept(false) { FOnExit(); }

 private:
  F FOnExit;
};

// BeginUpdate now, EndUpdate on every exit.
template <class T>
class TUpdateGuard {
 public:
  explicit TUpdateGuard(T& ATarget) : FTarget(ATarget) { FTarget.BeginUpdate(); }
  TUpdateGuard(const TUpdateGuard&) = delete;
  TUpdateGuard& operator=(const TUpdateGuard&) = delete;
  ~TUpdateGuard() noexcept(false) { FTarget.EndUpdate(); }

 private:
  T& FTarget;
};

}  // namespace System
