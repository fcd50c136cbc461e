// host/serve/ServeDesigner.cpp: the browser designer's run: the UI thread's queue, the designer,
// the page as the application's input source, the HTTP server, and the thread that turns Ctrl+C
// into the end of the run.
#include "ServeDesigner.hpp"

#include <pthread.h>

#include <atomic>
#include <csignal>
#include <sstream>
#include <thread>

#include "Designer.hpp"
#include "Exports.hpp"
#include "ServeGuard.hpp"
#include "ServeServer.hpp"
#include "System.Guards.hpp"
#include "Vcl.Forms.hpp"
#include "Vcl.InputScript.hpp"

namespace Serve {

namespace {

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

void RunDesigner(TDesignSession& ASession, int APort, const TServing& AServing) {
  // SIGINT, SIGTERM and SIGHUP (the terminal closed) are taken by a thread of their own, which
  // stops the designer; every thread started below inherits the blocked mask.
  sigset_t Stops;
  sigemptyset(&Stops);
  for (const int Signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&Stops, Signal);
  sigset_t Before;
  pthread_sigmask(SIG_BLOCK, &Stops, &Before);
  System::TScopeExit Unblock([&] { pthread_sigmask(SIG_SETMASK, &Before, nullptr); });

  TUiQueue Queue;
  TDesigner Designer(ASession, Queue);
  TPageInput Input(Designer);
  Vcl::Forms::Application().SetInputSource(&Input);
  System::TScopeExit Restore([] { Vcl::Forms::Application().SetInputSource(nullptr); });

  TServeServer Server(Queue, NewToken(), APort);
  std::atomic<bool> Ending = false;
  std::thread Watcher([&] {
    const timespec Tick{0, 200'000'000};
    while (!Ending)
      if (sigtimedwait(&Stops, nullptr, &Tick) > 0) Queue.Stop();
  });
  System::TScopeExit StopWatcher([&] {
    Queue.Stop();
    Ending = true;
    Watcher.join();
  });
  Server.Start();
  AServing(Server.Address());
  Designer.Run();
  Server.Stop();
}

}  // namespace Serve

extern "C" KV_EXPORT void KvServeRunDesigner(Serve::TDesignSession& ASession, int APort,
                                             const Serve::TServing& AServing) {
  Serve::RunDesigner(ASession, APort, AServing);
}
