// Loading and unloading the package many times in one IDE run: exactly one About entry while it is
// loaded, none after, the library really gone each time, and a resident size that stays steady.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

#include "DesignPackages.hpp"
#include "ToolsAPI.hpp"

namespace {

std::string PackagePath() {
  char Path[PATH_MAX];
  const ssize_t Length = readlink("/proc/self/exe", Path, sizeof(Path) - 1);
  std::string Program(Path, Length > 0 ? static_cast<std::size_t>(Length) : 0);
  return Program.substr(0, Program.rfind('/')) + "/dclKivoCore230.bpl";
}

long ResidentKiB() {
  std::ifstream Status("/proc/self/status");
  for (std::string Line; std::getline(Status, Line);)
    if (Line.rfind("VmRSS:", 0) == 0) return std::stol(Line.substr(6));
  return -1;
}

#ifdef KV_SANITIZED
constexpr bool SanitizedBuild = true;
#else
constexpr bool SanitizedBuild = false;
#endif

// A sanitizer build and memcheck both keep freed memory aside, so only a plain run judges the
// resident size.
bool JudgesResidentSize() { return !SanitizedBuild && !std::getenv("KV_RELOAD_UNDER_MEMCHECK"); }

int Cycles() {
  const char* Text = std::getenv("KV_RELOAD_CYCLES");
  return Text ? std::atoi(Text) : 1000;
}

// The IDE's side for the run: its hold on the design interface and its services object with an
// About box.
class ReloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FAboutBox = new ToolsAPI::TAboutBoxServices;
    FServices = new ToolsAPI::TIDEServices(FAboutBox);
    ToolsAPI::BorlandIDEServices = FServices;
  }
  void TearDown() override {
    ToolsAPI::BorlandIDEServices = nullptr;
    FServices->_Release();
    FAboutBox->_Release();
  }
  std::size_t AboutEntries() const { return FAboutBox->Entries().size(); }

  DesignPackages::TDesignInterfaceHold FHold;
  ToolsAPI::TAboutBoxServices* FAboutBox = nullptr;
  ToolsAPI::TIDEServices* FServices = nullptr;
};

}  // namespace

TEST_F(ReloadTest, ManyCyclesLeaveOneAboutEntryWhileLoadedAndSteadyMemory) {
  const std::string Path = PackagePath();
  const int Count = Cycles();
  const int Warm = Count / 10;
  long WarmResident = 0;
  for (int Cycle = 0; Cycle < Count; ++Cycle) {
    auto Package = DesignPackages::TDesignPackage::Load(Path);
    ASSERT_EQ(AboutEntries(), 1u) << "cycle " << Cycle;
    Package->Unload();
    ASSERT_EQ(AboutEntries(), 0u) << "cycle " << Cycle;
    ASSERT_EQ(dlopen(Path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "cycle " << Cycle;
    if (Cycle == Warm) WarmResident = ResidentKiB();
  }
  const long Growth = ResidentKiB() - WarmResident;
  RecordProperty("ResidentGrowthKiB", std::to_string(Growth));
  std::printf("resident size after cycle %d: %+ld KiB by cycle %d\n", Warm, Growth, Count);
  if (JudgesResidentSize()) {
    EXPECT_LT(Growth, 2048) << "the resident size grows with each load";
  }
}
