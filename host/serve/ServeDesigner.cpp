// host/serve/ServeDesigner.cpp: the browser designer's run: the UI thread's queue, the designer,
// the page as the application's input source, the HTTP server, and the stop signals that end the
// run.
#include "ServeDesigner.hpp"

#include <sstream>

#include "AutosaveTimer.hpp"
#include "Designer.hpp"
#include "Exports.hpp"
#include "ServeGuard.hpp"
#include "ServeOutput.hpp"
#include "ServeServer.hpp"
#include "ServeSignals.hpp"
#include "System.Guards.hpp"
#include "Vcl.Forms.hpp"
#include "Vcl.InputScript.hpp"

namespace Serve {

namespace {

// Once the run stops, how long a write waits for an output that takes nothing.
constexpr std::chrono::seconds OutputGrace{1};

// The page as the application's input source: when a modal form waits, the designer hands over
// the page's next action as an input-script line, which the script posts to the queue.
class TPageInput final : public Vcl::Forms::TInputSource {
 public:
  explicit TPageInput(TDesigner& ADesigner) : FDesigner(ADesigner), FScript(FLines, FDump) {}

  // A line that the script refuses (a key it does not know, say) is refused to the page, and
  // the dialog waits for the next.
  bool PostNextInput() override {
    for (;;) {
      const Vcl::Forms::TCustomForm* Form = Vcl::Forms::Application().ActiveForm();
      const std::string Line = FDesigner.NextInput(Form ? Form->Snapshot() : std::string("{}"));
      FLines.clear();
      FLines << Line << '\n';
      try {
        return FScript.PostNextInput();
      } catch (const Vcl::EInputScriptError& E) {
        FDesigner.InputRefused(E.Reason());
      }
    }
  }
  std::string Description() const override { return "the browser page"; }

 private:
  TDesigner& FDesigner;
  std::stringstream FLines;
  std::ostringstream FDump;
  Vcl::TInputScript FScript;
};

}  // namespace

int RunDesigner(TDesignSession& ASession, int APort, const TServing& AServing,
                const TStopped& AStopped) {
  TUiQueue Queue;
  TStopSignal Stop;
  // Every thread started below inherits the stop signals blocked.
  TServeSignals Signals(Stop, [&] { Queue.Stop(); });
  TStoppableOutput Output(Stop, OutputGrace);
  TDesigner Designer(ASession, Queue);
  TPageInput Input(Designer);
  Vcl::Forms::Application().SetInputSource(&Input);
  System::TScopeExit Restore([] { Vcl::Forms::Application().SetInputSource(nullptr); });

  TServeServer Server(Queue, NewToken(), APort);
  // Requests still waiting are answered before the server waits for its connections to end.
  System::TScopeExit StopQueue([&] { Queue.Stop(); });
  Server.Start();
  AServing(Server.Address(), Output);
  try {
    const TAutosaveTimer Autosave(Queue);
    // Its request waiting is answered before the timer is waited for.
    System::TScopeExit StopFirst([&] { Queue.Stop(); });
    Designer.Run();
  } catch (...) {
    // A failure that ends the run keeps the unsaved changes all the same, then is told.
    Server.Stop();
    AStopped(Output);
    throw;
  }
  Server.Stop();
  return AStopped(Output);
}

}  // namespace Serve

extern "C" KV_EXPORT int KvServeRunDesigner(Serve::TDesignSession& ASession, int APort,
                                            const Serve::TServing& AServing,
                                            const Serve::TStopped& AStopped) {
  return Serve::RunDesigner(ASession, APort, AServing, AStopped);
}
