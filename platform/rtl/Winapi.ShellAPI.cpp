// platform/rtl/Winapi.ShellAPI.cpp: ShellExecuteW over fork and exec: the opener runs detached
// (a grandchild of the caller), so the caller waits only until it has started, never for it.
#include "Winapi.ShellAPI.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "System.Guards.hpp"

namespace Winapi::ShellAPI {

using System::NativeInt;
using System::String;

namespace {

TShellExecuteHook Hook = nullptr;

bool Empty(const char* S) { return !S || !*S; }

bool IsExecutable(const String& APath) { return access(APath.c_str(), X_OK) == 0; }

// The opener's path: BROWSER's program, else xdg-open; a name without a slash is looked up on
// PATH. Empty when there is none.
String OpenerPath() {
  const char* Browser = std::getenv("BROWSER");
  const String Program = Empty(Browser) ? String("xdg-open") : String(Browser);
  if (Program.find('/') != String::npos) return IsExecutable(Program) ? Program : String();
  const char* PathVar = std::getenv("PATH");
  const String Path = Empty(PathVar) ? String("/usr/local/bin:/usr/bin:/bin") : String(PathVar);
  std::size_t Start = 0;
  while (Start <= Path.size()) {
    std::size_t End = Path.find(':', Start);
    if (End == String::npos) End = Path.size();
    const String Dir = End > Start ? Path.substr(Start, End - Start) : String(".");
    const String Candidate = Dir + "/" + Program;
    if (IsExecutable(Candidate)) return Candidate;
    Start = End + 1;
  }
  return String();
}

// Marks every descriptor above standard error close-on-exec, so that the opener gets none of the
// caller's files and sockets, while the exec report stays open until the exec. Async-signal-safe.
void KeepOnlyStandardDescriptors() {
  if (close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  rlimit Limit{};
  const int Most = getrlimit(RLIMIT_NOFILE, &Limit) == 0 && Limit.rlim_cur != RLIM_INFINITY
                       ? static_cast<int>(Limit.rlim_cur)
                       : 65536;
  for (int Handle = STDERR_FILENO + 1; Handle < Most; ++Handle) fcntl(Handle, F_SETFD, FD_CLOEXEC);
}

// Gives every signal its default disposition and unblocks them all, so that the opener does not
// inherit what the caller ignores or holds back (a server blocks its stop signals). Async-signal-safe.
void RestoreDefaultSignals() {
  struct sigaction Default {};
  Default.sa_handler = SIG_DFL;
  sigemptyset(&Default.sa_mask);
  for (int Signal = 1; Signal < NSIG; ++Signal) sigaction(Signal, &Default, nullptr);
  sigset_t None;
  sigemptyset(&None);
  sigprocmask(SIG_SETMASK, &None, nullptr);
}

// Runs in the forked child, so only async-signal-safe calls: starts the opener as a grandchild in
// a session of its own, with standard input, output and error as its only descriptors and the
// default signal handling, and exits at once. An exec failure is written to AReport.
[[noreturn]] void StartOpener(const char* APath, char* const* AArgv, const char* ADirectory,
                              int ANull, int AReport) {
  const pid_t Opener = fork();
  if (Opener != 0) _exit(Opener < 0 ? 1 : 0);
  setsid();
  dup2(ANull, STDIN_FILENO);
  dup2(ANull, STDOUT_FILENO);
  KeepOnlyStandardDescriptors();
  RestoreDefaultSignals();
  if (ADirectory && chdir(ADirectory) != 0) {
    const int Error = errno;
    (void)!write(AReport, &Error, sizeof Error);
    _exit(127);
  }
  execv(APath, AArgv);
  const int Error = errno;
  (void)!write(AReport, &Error, sizeof Error);
  _exit(127);
}

NativeInt Launch(const char* AFile, const char* ADirectory) {
  const String Path = OpenerPath();
  if (Path.empty()) return SE_ERR_NOASSOC;
  String Arg0 = Path;
  String Arg1 = AFile;
  char* const Argv[] = {Arg0.data(), Arg1.data(), nullptr};

  const int Null = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (Null < 0) return SE_ERR_OOM;
  System::TScopeExit CloseNull([Null] { close(Null); });
  int Report[2];
  if (pipe2(Report, O_CLOEXEC) != 0) return SE_ERR_OOM;
  System::TScopeExit CloseRead([&Report] { close(Report[0]); });
  bool WriteOpen = true;
  System::TScopeExit CloseWrite([&] {
    if (WriteOpen) close(Report[1]);
  });

  const pid_t Child = fork();
  if (Child < 0) return SE_ERR_OOM;
  if (Child == 0)
    StartOpener(Path.c_str(), Argv, Empty(ADirectory) ? nullptr : ADirectory, Null, Report[1]);
  close(Report[1]);
  WriteOpen = false;
  int Status = 0;
  while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) return SE_ERR_OOM;
  // The pipe closes when the opener's exec succeeds; a failed exec writes its error first.
  int Error = 0;
  ssize_t Got;
  while ((Got = read(Report[0], &Error, sizeof Error)) < 0 && errno == EINTR) {
  }
  return Got > 0 ? SE_ERR_FNF : SE_ERR_SUCCESS;
}

}  // namespace

NativeInt ShellExecuteW(HWND AWnd, const char* AOperation, const char* AFile,
                        const char* AParameters, const char* ADirectory, int AShowCmd) {
  if (Hook) return Hook(AWnd, AOperation, AFile, AParameters, ADirectory, AShowCmd);
  if (Empty(AFile) || AFile[0] == '-') return SE_ERR_FNF;
  if ((!Empty(AOperation) && std::strcmp(AOperation, "open") != 0) || !Empty(AParameters))
    return SE_ERR_NOASSOC;
  return Launch(AFile, ADirectory);
}

TShellExecuteHook SetShellExecuteHook(TShellExecuteHook AHook) {
  const TShellExecuteHook Previous = Hook;
  Hook = AHook;
  return Previous;
}

}  // namespace Winapi::ShellAPI
