// bench/peak/PeakOf.cpp: runs a program and prints its exit status, wall time in seconds and
// peak resident size in kilobytes. A process's peak counts what the process it was started from
// held when it started, so a benchmark that holds big forms itself measures through this small
// program, which starts each one afresh.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kivo-bench-peak PROGRAM [ARGUMENTS]\n");
    return 2;
  }
  const auto Start = std::chrono::steady_clock::now();
  const pid_t Child = fork();
  if (Child == 0) {
    const int Null = open("/dev/null", O_RDWR);
    dup2(Null, 0);
    dup2(Null, 1);
    dup2(Null, 2);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int Status = 0;
  rusage Usage{};
  if (Child < 0 || wait4(Child, &Status, 0, &Usage) != Child) return 2;
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  std::printf("%d %.6f %ld\n", WIFEXITED(Status) ? WEXITSTATUS(Status) : 128, Seconds,
              Usage.ru_maxrss);
  return 0;
}
