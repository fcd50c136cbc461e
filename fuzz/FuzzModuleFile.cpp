// Fuzz target: any bytes as a module file on disk (a package or a translated resource module):
// the ELF section finder either refuses the file or yields its resource image, which then either
// is refused or passes every check of ResourceChecks, the translated module's string loads
// included.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "ResourceChecks.hpp"

namespace {

// One scratch file per fuzzing process, removed when it ends; in memory where the system has a
// shared-memory file system, since every input is written to it.
std::filesystem::path ScratchFolder() {
  std::error_code Error;
  if (std::filesystem::is_directory("/dev/shm", Error)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

class TScratchFile {
 public:
  TScratchFile()
      : FPath(ScratchFolder() / ("kvfuzz-module-" + std::to_string(::getpid()) + ".DE")) {}
  ~TScratchFile() {
    std::error_code Ignored;
    std::filesystem::remove(FPath, Ignored);
  }
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  using namespace System::ResourceImage;
  static const TScratchFile Scratch;
  {
    std::ofstream Out(Scratch.Path(), std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char*>(AData), static_cast<std::streamsize>(ASize));
    ResourceChecks::Require(static_cast<bool>(Out));
  }
  try {
    ResourceChecks::CheckImage(*ReadModuleResources(Scratch.Path().string()));
  } catch (const EResourceImageError&) {
  }
  return 0;
}
