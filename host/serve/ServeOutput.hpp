// host/serve/ServeOutput.hpp: the server's standard output and error. A write waits for its
// reader as long as the server runs; once the stop is raised it waits at most a grace, so that a
// reader that stopped reading (a pipe left full, a terminal held) never holds up the stop.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "StopSignal.hpp"

namespace Serve {

// What the run's callbacks write to; kivo-ide calls it through this interface alone, since the
// writer is built into the designer's module.
class TServeOutput {
 public:
  virtual ~TServeOutput() = default;
  // Writes AText to standard output. Raises std::runtime_error ("cannot write to standard
  // output: ...") when the output refuses it; returns quietly when the stop came first.
  virtual void Out(std::string_view AText) = 0;
  // Writes AText to standard error; what it refuses, or does not take in time once the server
  // stops, is dropped: there is nowhere else to tell of it.
  virtual void Err(std::string_view AText) = 0;
};

class TStoppableOutput final : public TServeOutput {
 public:
  TStoppableOutput(const TStopSignal& AStop, std::chrono::milliseconds AGrace);
  void Out(std::string_view AText) override;
  void Err(std::string_view AText) override;

 private:
  // 0 once the whole text is written, or given up once the stop's grace ran out; else the error
  // that refused it.
  int Write(int AHandle, std::string_view AText);
  // How long a wait may last now: without end (-1) until the stop, then what is left of the
  // grace, which starts when the stop is first seen.
  int WaitMs();

  const TStopSignal& FStop;
  std::chrono::milliseconds FGrace;
  std::optional<std::chrono::steady_clock::time_point> FGraceEnds;
};

}  // namespace Serve
