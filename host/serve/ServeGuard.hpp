// host/serve/ServeGuard.hpp: who may talk to the browser designer: the random access token,
// its constant-time check and the Host and Origin headers a request may carry.
#pragma once

#include <string>

namespace Serve {

// A new access token: 32 random bytes from the operating system, as 64 lowercase hex digits.
std::string NewToken();

// Compares the whole of both texts whatever they hold, so the time taken tells nothing of where
// they first differ.
bool SameToken(const std::string& AGiven, const std::string& AToken);

// The names by which the page reaches this server: 127.0.0.1:PORT and localhost:PORT.
bool IsOwnHost(const std::string& AHost, int APort);

// A missing Origin (a plain navigation) passes; any other must be this server's own.
bool IsOwnOrigin(const std::string& AOrigin, int APort);

}  // namespace Serve
