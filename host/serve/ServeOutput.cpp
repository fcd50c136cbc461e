// host/serve/ServeOutput.cpp: writes that wait through poll, on the output and the stop together,
// in pieces a pipe takes whole once it says it is writable.
#include "ServeOutput.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Serve {

TStoppableOutput::TStoppableOutput(const TStopSignal& AStop, std::chrono::milliseconds AGrace)
    : FStop(AStop), FGrace(AGrace) {}

void TStoppableOutput::Out(std::string_view AText) {
  if (const int Error = Write(STDOUT_FILENO, AText); Error != 0)
    throw std::runtime_error(std::string("cannot write to standard output: ") +
                             std::strerror(Error));
}

void TStoppableOutput::Err(std::string_view AText) { Write(STDERR_FILENO, AText); }

int TStoppableOutput::WaitMs() {
  if (!FGraceEnds) {
    if (!FStop.Raised()) return -1;
    FGraceEnds = std::chrono::steady_clock::now() + FGrace;
  }
  const auto Left = std::chrono::ceil<std::chrono::milliseconds>(*FGraceEnds -
                                                                 std::chrono::steady_clock::now());
  return static_cast<int>(std::max<long long>(Left.count(), 0));
}

int TStoppableOutput::Write(int AHandle, std::string_view AText) {
  while (!AText.empty()) {
    const int Wait = WaitMs();
    // Before the stop the stop's handle ends the wait; after it only the grace does.
    pollfd Polls[2] = {{AHandle, POLLOUT, 0}, {FStop.Handle(), POLLIN, 0}};
    const int Count = ::poll(Polls, Wait < 0 ? 2 : 1, Wait);
    if (Count < 0 && errno != EINTR) return errno;
    if (Count == 0) return 0;
    if (Count < 0 || Polls[0].revents == 0) continue;
    // A pipe that says it is writable takes PIPE_BUF bytes without blocking.
    const ssize_t Written =
        ::write(AHandle, AText.data(), std::min<size_t>(AText.size(), PIPE_BUF));
    if (Written < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return errno;
    }
    AText.remove_prefix(static_cast<size_t>(Written));
  }
  return 0;
}

}  // namespace Serve
