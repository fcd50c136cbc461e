// host/cli/CmdInfo.cpp: `kivo-ide info`: the package information, read from the file without
// loading it; with --json, the same fields, the lists as lists.
#include <ostream>

#include "HostCommand.hpp"
#include "HostJson.hpp"

namespace HostCommands {

namespace {

// Puts ", " between items: {"a", "b"} gives "a, b", and an empty list gives "".
System::String Joined(const std::vector<System::String>& AItems) {
  System::String Result;
  // The test is on the text so far, not the position, so empty items at the front add no
  // separator.
  for (const System::String& Item : AItems) Result += (Result.empty() ? "" : ", ") + Item;
  return Result;
}

int RunInfo(HostSession::THostSession& ASession, const std::vector<System::String>&) {
  const System::PackageInfo::TPackageInfo Info = ASession.ReadPackageInfo();
  std::ostream& Out = ASession.Out();
  if (ASession.Options().Json) {
    HostJson::Print(Out, {{"description", Info.Description},
                          {"kind", Info.KindText()},
                          {"requires", Info.Requires},
                          {"contains", Info.Contains},
                          {"version", Info.FileVersion}});
    return 0;
  }
  Out << "Description: " << Info.Description << "\n";
  Out << "Kind: " << Info.KindText() << "\n";
  Out << "Requires: " << Joined(Info.Requires) << "\n";
  Out << "Contains: " << Joined(Info.Contains) << "\n";
  Out << "Version: " << Info.FileVersion << "\n";
  return 0;
}

}  // namespace

extern const TCommand CmdInfo{
    .Name = "info",
    .Arguments = "",
    .Summary = "the package information read from the file without loading it",
    .MinArguments = 0,
    .MaxArguments = 0,
    .Run = &RunInfo,
    .WritesJson = true,
};

}  // namespace HostCommands
