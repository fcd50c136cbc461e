// host/serve/ServeSignals.cpp: the stop signals taken through a signal descriptor, which a poll
// watches beside the end of the run.
#include "ServeSignals.hpp"

#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Serve {

namespace {

// With no new action given, sigaction only reports the current one. A query that fails counts as
// not ignored, so the signal is still taken.
bool Ignored(int ASignal) {
  struct sigaction Now {};
  return ::sigaction(ASignal, nullptr, &Now) == 0 && Now.sa_handler == SIG_IGN;
}

}  // namespace

TServeSignals::TServeSignals(TStopSignal& AStop, std::function<void()> AOnStop)
    : FStop(AStop), FOnStop(std::move(AOnStop)) {
  sigemptyset(&FSignals);
  sigaddset(&FSignals, SIGTERM);
  for (const int Signal : {SIGINT, SIGHUP, SIGQUIT})
    if (!Ignored(Signal)) sigaddset(&FSignals, Signal);
  // An ignored signal may be dropped before it is ever pending, blocked or not.
  struct sigaction Default {};
  Default.sa_handler = SIG_DFL;
  ::sigaction(SIGTERM, &Default, &FTermBefore);
  pthread_sigmask(SIG_BLOCK, &FSignals, &FBefore);
  FHandle = signalfd(-1, &FSignals, SFD_CLOEXEC | SFD_NONBLOCK);
  if (FHandle < 0) {
    const int Error = errno;
    pthread_sigmask(SIG_SETMASK, &FBefore, nullptr);
    ::sigaction(SIGTERM, &FTermBefore, nullptr);
    throw std::runtime_error(std::string("cannot take the stop signals: ") + std::strerror(Error));
  }
  FThread = std::thread([this] { Take(); });
}

TServeSignals::~TServeSignals() {
  // Wakes Take from its endless poll. The join must come before the close, or the thread could
  // still poll a closed handle.
  FEnding.Raise();
  FThread.join();
  ::close(FHandle);
  if (FStop.Raised()) return;
  pthread_sigmask(SIG_SETMASK, &FBefore, nullptr);
  ::sigaction(SIGTERM, &FTermBefore, nullptr);
}

void TServeSignals::Take() {
  for (;;) {
    pollfd Polls[2] = {{FHandle, POLLIN, 0}, {FEnding.Handle(), POLLIN, 0}};
    if (::poll(Polls, 2, -1) < 0 && errno != EINTR) return;
    if (Polls[1].revents != 0) return;
    signalfd_siginfo Info;
    // After an interrupted poll revents is still 0, so the loop simply waits again.
    if (Polls[0].revents == 0 || ::read(FHandle, &Info, sizeof Info) != sizeof Info) continue;
    if (FStop.Raised()) continue;
    // Raised before the callback, so that FOnStop already finds the stop set.
    FStop.Raise();
    FOnStop();
  }
}

}  // namespace Serve
