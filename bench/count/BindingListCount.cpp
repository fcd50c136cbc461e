// bench/count/BindingListCount.cpp: one binding list round trip, of the package or of its floor,
// for callgrind to count, and the check of the benchmark's text.
//   kivo-bench-count package|floor N  runs one round trip, then collects only a second one (run
//                                     it under callgrind with --collect-atstart=no): the state
//                                     that the timed benchmark's repeated round trips see.
//   kivo-bench-count check N          requires that all N entries of the text are read, and that
//                                     the package and the floor write back the same text.
#include <valgrind/callgrind.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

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
    std::cerr << "the text of " << ACount << " entries gives " << Handles.Count()
              << " bindings\n";
    return 1;
  }
  if (Written != AText || BindingListFloor::FloorRoundTrip(AText) != AText) {
    std::cerr << "the package or the floor does not write back the text it read\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view What = argc == 3 ? argv[1] : "";
  const long Count = argc == 3 ? std::atol(argv[2]) : 0;
  if ((What != "package" && What != "floor" && What != "check") || Count <= 0) {
    std::cerr << "usage: kivo-bench-count package|floor|check ENTRIES\n";
    return 2;
  }
  const std::string Text = BindingListFloor::MakeBindingText(Count);
  if (What == "check") return Check(Text, Count);
  KvSocketHandle::TKvSocketHandles Handles;
  const auto RoundTrip = [&] {
    return What == "floor" ? BindingListFloor::FloorRoundTrip(Text) : PackageRoundTrip(Text, Handles);
  };
  const std::string First = RoundTrip();
  CALLGRIND_TOGGLE_COLLECT;
  const std::string Second = RoundTrip();
  CALLGRIND_TOGGLE_COLLECT;
  return First == Second ? 0 : 1;
}
