// tests/support/ScratchFolder.hpp: a folder of the running test's own under the system's
// temporary folder, empty at the start and removed with everything in it at the end.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace TestSupport {

class TScratchFolder {
 public:
  // Named after the process, the test suite and the test, so that parallel runs never share one.
  explicit TScratchFolder(const std::string& APrefix = "kv") {
    const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
    FDir =
        std::filesystem::temp_directory_path() / (APrefix + "-" + std::to_string(::getpid()) + "-" +
                                                  Info->test_suite_name() + "-" + Info->name());
    std::filesystem::remove_all(FDir);
    std::filesystem::create_directories(FDir);
  }
  ~TScratchFolder() {
    std::error_code Ignored;
    std::filesystem::remove_all(FDir, Ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  const std::filesystem::path& Dir() const { return FDir; }

 private:
  std::filesystem::path FDir;
};

}  // namespace TestSupport
