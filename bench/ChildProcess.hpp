// bench/ChildProcess.hpp: programs that the benchmarks run as whole processes: started with their
// output thrown away or piped back, waited for with the time they took and their peak memory, and
// stopped by a signal.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace ChildProcess {

// What a finished process left: whether it exited with 0, its wall time and its peak resident
// size.
struct TFinished {
  bool Succeeded = false;
  double Seconds = 0;
  long PeakKilobytes = 0;
};

// Runs AArgv (the program's path first) to its end, its input and output thrown away, through
// kivo-bench-peak.
TFinished Run(const std::vector<std::string>& AArgv);

// A process started with its standard output piped back; stopped (SIGTERM) and waited for when
// it goes.
class TChild {
 public:
  explicit TChild(const std::vector<std::string>& AArgv);
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;
  ~TChild();
  pid_t Pid() const { return FPid; }
  // The next line of its output, without the line break; empty once the output ends.
  std::string ReadLine();
  // Its resident size now, from /proc; 0 when it is gone.
  long ResidentKilobytes() const;

 private:
  pid_t FPid = -1;
  int FOut = -1;
  std::string FPending;
};

}  // namespace ChildProcess
