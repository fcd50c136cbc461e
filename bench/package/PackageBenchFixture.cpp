// bench/package/PackageBenchFixture.cpp: the IDE's side for the package benchmarks.
#include "PackageBenchFixture.hpp"

#include <unistd.h>

#include <climits>

namespace PackageBench {

std::string PackagePath() {
  char Path[PATH_MAX];
  const ssize_t Length = readlink("/proc/self/exe", Path, sizeof(Path) - 1);
  // readlink writes no terminating null, so the returned length bounds the text; a failed call
  // gives an empty program path.
  const std::string Program(Path, Length > 0 ? static_cast<std::size_t>(Length) : 0);
  return Program.substr(0, Program.rfind('/')) + "/dclKivoCore230.bpl";
}

TIDESide::TIDESide()
    : FAboutBox(new ToolsAPI::TAboutBoxServices), FServices(new ToolsAPI::TIDEServices(FAboutBox)) {
  ToolsAPI::BorlandIDEServices = FServices;
}

TIDESide::~TIDESide() {
  // The global pointer is cleared first, so it never refers to a services object already released.
  ToolsAPI::BorlandIDEServices = nullptr;
  FServices->_Release();
  FAboutBox->_Release();
}

}  // namespace PackageBench
