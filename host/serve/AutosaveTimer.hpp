// host/serve/AutosaveTimer.hpp: asks the UI thread, at a steady interval, to keep the form's
// unsaved changes where a stop would keep them, so that a kill or a crash loses little.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "UiQueue.hpp"

namespace Serve {

// The longest a kill of the designer may lose: changes are kept at least this often.
inline constexpr std::chrono::seconds AutosaveInterval{30};

// The UI request route that keeps the form's unsaved changes (TDesignSession::Autosave).
inline constexpr const char* AutosaveRoute = "autosave";

class TAutosaveTimer {
 public:
  // Posts an autosave request to AQueue every AInterval, from a thread of its own, until destroyed.
  explicit TAutosaveTimer(TUiQueue& AQueue, std::chrono::milliseconds AInterval = AutosaveInterval);
  ~TAutosaveTimer();
  TAutosaveTimer(const TAutosaveTimer&) = delete;
  TAutosaveTimer& operator=(const TAutosaveTimer&) = delete;

 private:
  void Run();

  TUiQueue& FQueue;
  std::chrono::milliseconds FInterval;
  std::mutex FLock;
  std::condition_variable FWake;
  bool FStopped = false;
  std::thread FThread;
};

}  // namespace Serve
