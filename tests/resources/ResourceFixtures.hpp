// Fixtures of the resource tests: a scratch folder, byte-level file edits, and a module loaded
// from a copy of the test module so that each test enrols it afresh.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ScratchFolder.hpp"
#include "System.Modules.hpp"

namespace ResourceFixtures {

namespace fs = std::filesystem;
using Bytes = std::vector<System::Byte>;

inline fs::path BinDir() { return KV_BIN_DIR; }

inline Bytes ReadBytes(const fs::path& AFile) {
  std::ifstream In(AFile, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& AFile, const Bytes& ABytes) {
  std::ofstream Out(AFile, std::ios::binary | std::ios::trunc);
  Out.write(reinterpret_cast<const char*>(ABytes.data()),
            static_cast<std::streamsize>(ABytes.size()));
}

// The offset of the resource image inside a module file: where its empty first entry starts.
inline std::size_t ImageOffset(const Bytes& AFile) {
  static const System::Byte Empty[] = {0, 0, 0, 0, 32, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0};
  auto At = std::search(AFile.begin(), AFile.end(), std::begin(Empty), std::end(Empty));
  EXPECT_NE(At, AFile.end());
  return static_cast<std::size_t>(At - AFile.begin());
}

// A folder of its own for each test, removed afterwards.
using TScratch = TestSupport::TScratchFolder;

// The test module copied into AFolder and loaded from there; unloaded at the end of the scope.
class TLoadedModule {
 public:
  TLoadedModule(const fs::path& AFolder, const std::string& ALanguage) {
    FFile = AFolder / "kvrestest230.bpl";
    fs::copy_file(BinDir() / "kvrestest230.bpl", FFile, fs::copy_options::overwrite_existing);
    System::Modules::SetPreferredLanguage(ALanguage);
    FHandle = dlopen(FFile.c_str(), RTLD_NOW | RTLD_LOCAL);
    System::Modules::SetPreferredLanguage("");
    EXPECT_NE(FHandle, nullptr) << dlerror();
  }
  ~TLoadedModule() {
    if (FHandle) dlclose(FHandle);
  }
  TLoadedModule(const TLoadedModule&) = delete;
  TLoadedModule& operator=(const TLoadedModule&) = delete;

  const fs::path& File() const { return FFile; }
  void* Symbol(const std::string& AMangled) const { return dlsym(FHandle, AMangled.c_str()); }
  // A resource string of the unit, found by its namespace-qualified name.
  const System::TResStringRec* ResString(const std::string& AName) const {
    const std::string Unit = "KvDsnCoreResourceStrings";
    return static_cast<const System::TResStringRec*>(Symbol(
        "_ZN" + std::to_string(Unit.size()) + Unit + std::to_string(AName.size()) + AName + "E"));
  }
  System::HINSTANCE Instance() const {
    auto* Variable = static_cast<const System::HINSTANCE*>(Symbol("_ZN7SysInit9HInstanceE"));
    return Variable ? *Variable : nullptr;
  }

 private:
  fs::path FFile;
  void* FHandle = nullptr;
};

}  // namespace ResourceFixtures
