// host/serve/ServeDesigner.hpp: the browser designer's run, from the first request to Ctrl+C. It
// is built into a module of its own (kivo-serve.so), which kivo-ide opens for `serve` alone, so
// that the other commands never map the HTTP stack.
#pragma once

#include <functional>
#include <string>

#include "DesignSession.hpp"

namespace Serve {

// Called once the page is served, with its address (the access token included).
using TServing = std::function<void(const std::string& AAddress)>;

// Serves the page for ASession on 127.0.0.1:APort (0: a free port) and runs its requests on this,
// the UI thread, until SIGINT, SIGTERM or SIGHUP; a dialog that a request opens takes the page's
// input actions. Raises std::runtime_error when the port cannot be bound; an error of AServing ends
// the run.
void RunDesigner(TDesignSession& ASession, int APort, const TServing& AServing);

// The module's entry, looked up by this name.
using TRunDesigner = void (*)(TDesignSession& ASession, int APort, const TServing& AServing);
inline constexpr const char* RunDesignerEntry = "KvServeRunDesigner";

}  // namespace Serve
