// host/serve/StopSignal.hpp: a flag that a poll can wait on beside its own handles, for the
// server's stop: the connections' waits and the writes to the program's output watch it.
#pragma once

namespace Serve {

// Once raised it stays raised; its handle is then readable.
class TStopSignal {
 public:
  TStopSignal();
  ~TStopSignal();
  TStopSignal(const TStopSignal&) = delete;
  TStopSignal& operator=(const TStopSignal&) = delete;

  void Raise();
  bool Raised() const;
  int Handle() const { return FHandle; }

 private:
  int FHandle;
};

}  // namespace Serve
