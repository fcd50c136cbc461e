// bench/package/PackageBenchFixture.hpp: the IDE's side for the package benchmarks: its hold on
// the design interface, its services object with an About box, and the package file's path.
#pragma once

#include <string>

#include "DesignPackages.hpp"
#include "ToolsAPI.hpp"

namespace PackageBench {

// The package file beside the benchmark program.
std::string PackagePath();

// The IDE as the package sees it while loaded; set up for the scope of one benchmark.
class TIDESide {
 public:
  TIDESide();
  TIDESide(const TIDESide&) = delete;
  TIDESide& operator=(const TIDESide&) = delete;
  ~TIDESide();

 private:
  DesignPackages::TDesignInterfaceHold FHold;
  ToolsAPI::TAboutBoxServices* FAboutBox;
  ToolsAPI::TIDEServices* FServices;
};

}  // namespace PackageBench
