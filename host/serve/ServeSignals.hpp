// host/serve/ServeSignals.hpp: the signals that stop the server. SIGTERM always stops it, even
// when the program was started with it ignored: it is how the system and a person's `kill` ask a
// program to end, and a server that only SIGKILL ends would lose the unsaved work that a stop
// keeps. SIGINT (Ctrl+C), SIGHUP (the terminal closed) and SIGQUIT (Ctrl+\, which would end it
// without keeping them) stop it unless they were ignored at the start, as a shell leaves SIGINT
// for a background job and nohup leaves SIGHUP.
#pragma once

#include <signal.h>

#include <functional>
#include <thread>

#include "StopSignal.hpp"

namespace Serve {

class TServeSignals {
 public:
  // Blocks the stop signals in this thread, and so in every thread it starts from now on, and
  // takes them on a thread of its own: the first raises AStop and calls AOnStop there; later ones
  // change nothing, so that the stop's work (keeping the unsaved changes) is never cut short.
  TServeSignals(TStopSignal& AStop, std::function<void()> AOnStop);
  // Ends the thread. Without a stop the signals are as they were before; after one they stay
  // blocked, since the program is ending and a further signal must not end it before it has.
  ~TServeSignals();
  TServeSignals(const TServeSignals&) = delete;
  TServeSignals& operator=(const TServeSignals&) = delete;

 private:
  void Take();

  TStopSignal& FStop;
  std::function<void()> FOnStop;
  sigset_t FSignals;
  sigset_t FBefore;
  struct sigaction FTermBefore {};
  int FHandle = -1;  // the signals as they are taken
  TStopSignal FEnding;
  std::thread FThread;
};

}  // namespace Serve
