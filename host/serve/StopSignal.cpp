// host/serve/StopSignal.cpp: the stop flag as an event counter that only grows.
#include "StopSignal.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Serve {

TStopSignal::TStopSignal() : FHandle(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (FHandle < 0)
    throw std::runtime_error(std::string("cannot make the server's stop signal: ") +
                             std::strerror(errno));
}

TStopSignal::~TStopSignal() { close(FHandle); }

void TStopSignal::Raise() {
  const uint64_t One = 1;
  (void)!::write(FHandle, &One, sizeof One);  // the count only grows: it stays readable
}

bool TStopSignal::Raised() const {
  pollfd Poll{FHandle, POLLIN, 0};
  return ::poll(&Poll, 1, 0) > 0;
}

}  // namespace Serve
