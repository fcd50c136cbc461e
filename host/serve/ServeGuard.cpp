// host/serve/ServeGuard.cpp: token generation from the OS's random source and request checks.
#include "ServeGuard.hpp"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace Serve {

// Makes the access token and compares tokens, hosts and origins as plain text, sharing no state.
// NewToken throws rather than return a token short of random bytes. IsOwnOrigin strips the scheme
// and leaves the rest to IsOwnHost.
std::string NewToken() {
  unsigned char Bytes[32];
  size_t Got = 0;
  while (Got < sizeof Bytes) {
    const ssize_t N = getrandom(Bytes + Got, sizeof Bytes - Got, 0);
    if (N < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("cannot read the system's random source");
    }
    Got += static_cast<size_t>(N);
  }
  static constexpr char Hex[] = "0123456789abcdef";
  std::string Token;
  for (const unsigned char B : Bytes) {
    Token += Hex[B >> 4];
    Token += Hex[B & 15];
  }
  return Token;
}

bool SameToken(const std::string& AGiven, const std::string& AToken) {
  // Otherwise an empty AGiven would match an empty token: the loop would not run and Diff would
  // stay 0.
  if (AToken.empty()) return false;
  unsigned Diff = AGiven.size() == AToken.size() ? 0 : 1;
  for (size_t I = 0; I < AToken.size(); ++I) {
    // The padding cannot make a short text match, as Diff already holds 1 from the sizes.
    const unsigned char G = I < AGiven.size() ? static_cast<unsigned char>(AGiven[I]) : 0;
    Diff |= G ^ static_cast<unsigned char>(AToken[I]);
  }
  return Diff == 0;
}

bool IsOwnHost(const std::string& AHost, int APort) {
  const std::string Port = ":" + std::to_string(APort);
  return AHost == "127.0.0.1" + Port || AHost == "localhost" + Port;
}

bool IsOwnOrigin(const std::string& AOrigin, int APort) {
  if (AOrigin.empty()) return true;
  static const std::string Scheme = "http://";
  return AOrigin.compare(0, Scheme.size(), Scheme) == 0 &&
         IsOwnHost(AOrigin.substr(Scheme.size()), APort);
}

}  // namespace Serve
