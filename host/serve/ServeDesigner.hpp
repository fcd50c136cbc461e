// host/serve/ServeDesigner.hpp: the browser designer's run, from the first request to its stop. It
// is built into a module of its own (kivo-serve.so), which kivo-ide opens for `serve` alone, so
// that the other commands never map the HTTP stack.
#pragma once

#include <functional>
#include <string>

#include "DesignSession.hpp"
#include "ServeOutput.hpp"

namespace Serve {

// Called once the page is served, with its address (the access token included) and the output
// to tell it on.
using TServing = std::function<void(const std::string& AAddress, TServeOutput& AOutput)>;
// Called once the designer has stopped, while further stop signals are still taken, so that
// what it keeps is kept whole; answers the run's exit status.
using TStopped = std::function<int(TServeOutput& AOutput)>;

// Serves the page for ASession on 127.0.0.1:APort (0: a free port) and runs its requests on this,
// the UI thread, until a stop signal (see TServeSignals); a dialog that a request opens takes the
// page's input actions. The request under way when the stop comes is finished first. Raises
// std::runtime_error when the port cannot be bound; an error of AServing ends the run.
int RunDesigner(TDesignSession& ASession, int APort, const TServing& AServing,
                const TStopped& AStopped);

// The module's entry, looked up by this name.
using TRunDesigner = int (*)(TDesignSession& ASession, int APort, const TServing& AServing,
                             const TStopped& AStopped);
inline constexpr const char* RunDesignerEntry = "KvServeRunDesigner";

}  // namespace Serve
