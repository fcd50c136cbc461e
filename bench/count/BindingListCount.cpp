// bench/count/BindingListCount.cpp: the instruction counts of the binding list round trip, the
// package's and its floor's, as callgrind counts them, and the check of the benchmark's text.
//   kivo-bench-count report FILE      runs itself under callgrind for each side at each size and
//                                     writes "package|floor ENTRIES INSTRUCTIONS" lines to FILE
//   kivo-bench-count package|floor N  one round trip, then collects only a second one (the state
//                                     that the timed benchmark's repeated round trips see)
//   kivo-bench-count check N          requires that all N entries of the text are read, and that
//                                     the package and the floor write back the same text
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "BindingListFloor.hpp"
#include "KvDsnPropEdBindingVCL.hpp"

namespace {

std::string PackageRoundTrip(const std::string& AText, KvSocketHandle::TKvSocketHandles& AHandles) {
  KvDsnPropEdBindingVCL::FillHandleList(AText, AHandles);
  return KvDsnPropEdBindingVCL::GetListValues(AHandles);
}

int Check(const std::string& AText, long ACount) {
  KvSocketHandle::TKvSocketHandles Handles;
  const std::string Written = PackageRoundTrip(AText, Handles);
  if (Handles.Count() != ACount) {
    std::cerr << "the text of " << ACount << " entries gives " << Handles.Count() << " bindings\n";
    return 1;
  }
  if (Written != AText || BindingListFloor::FloorRoundTrip(AText) != AText) {
    std::cerr << "the package or the floor does not write back the text it read\n";
    return 1;
  }
  return 0;
}

int CountOne(std::string_view AWhat, long ACount) {
  const std::string Text = BindingListFloor::MakeBindingText(ACount);
  KvSocketHandle::TKvSocketHandles Handles;
  const auto RoundTrip = [&] {
    return AWhat == "floor" ? BindingListFloor::FloorRoundTrip(Text)
                            : PackageRoundTrip(Text, Handles);
  };
  const std::string First = RoundTrip();
  CALLGRIND_TOGGLE_COLLECT;
  const std::string Second = RoundTrip();
  CALLGRIND_TOGGLE_COLLECT;
  return First == Second ? 0 : 1;
}

// Runs AArguments (the program found on the path) and waits for it; true when it exits with 0.
bool Run(std::vector<std::string> AArguments) {
  std::vector<char*> Argv;
  for (std::string& Argument : AArguments) Argv.push_back(Argument.data());
  Argv.push_back(nullptr);
  pid_t Child = 0;
  if (posix_spawnp(&Child, Argv[0], nullptr, nullptr, Argv.data(), environ) != 0) return false;
  int Status = 0;
  return waitpid(Child, &Status, 0) == Child && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

// The total of a callgrind output file; 0 when it has none.
unsigned long long CallgrindTotal(const std::filesystem::path& AFile) {
  std::ifstream In(AFile);
  for (std::string Line; std::getline(In, Line);)
    if (Line.starts_with("totals: ") || Line.starts_with("summary: "))
      return std::stoull(Line.substr(Line.find(' ') + 1));
  return 0;
}

int Report(const char* AFile) {
  const std::filesystem::path Self = std::filesystem::read_symlink("/proc/self/exe");
  const std::filesystem::path Work =
      std::filesystem::temp_directory_path() / ("kivo-bench-count." + std::to_string(getpid()));
  std::filesystem::create_directories(Work);
  std::ofstream Out(AFile, std::ios::trunc);
  int Status = 0;
  for (long Count : BindingListFloor::Sizes) {
    for (const char* What : {"package", "floor"}) {
      std::cerr << "counting the instructions of the " << What << " at " << Count << " entries\n";
      const std::filesystem::path Counts = Work / (std::string(What) + "." + std::to_string(Count));
      const bool Ran = Run({"valgrind", "--tool=callgrind", "--collect-atstart=no", "-q",
                            "--callgrind-out-file=" + Counts.string(), Self.string(), What,
                            std::to_string(Count)});
      const unsigned long long Total = Ran ? CallgrindTotal(Counts) : 0;
      if (Total == 0) {
        std::cerr << "no count for the " << What << " at " << Count << " entries\n";
        Status = 1;
        continue;
      }
      Out << What << ' ' << Count << ' ' << Total << '\n';
    }
  }
  std::filesystem::remove_all(Work);
  return Out ? Status : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view What = argc == 3 ? argv[1] : "";
  if (What == "report") return Report(argv[2]);
  const long Count = argc == 3 ? std::atol(argv[2]) : 0;
  if ((What != "package" && What != "floor" && What != "check") || Count <= 0) {
    std::cerr << "usage: kivo-bench-count report FILE | package|floor|check ENTRIES\n";
    return 2;
  }
  if (What == "check") return Check(BindingListFloor::MakeBindingText(Count), Count);
  return CountOne(What, Count);
}
