// host/check/CheckFiles.cpp: walking check's folders for their form files.
#include "CheckFiles.hpp"

#include <algorithm>
#include <filesystem>

#include "System.SysUtils.hpp"

namespace CheckFiles {

namespace {

namespace fs = std::filesystem;

bool IsFormFileName(const fs::path& APath) {
  return System::SysUtils::SameText(APath.extension().string(), ".dfm");
}

// A real folder, not a link to one: what a walk goes into.
bool IsFolder(const fs::path& APath) {
  std::error_code Error;
  return fs::symlink_status(APath, Error).type() == fs::file_type::directory;
}

void Walk(const fs::path& AFolder, std::vector<TCheckedFile>& AInto) {
  std::error_code Error;
  std::vector<fs::path> Entries;
  for (fs::directory_iterator It(AFolder, Error), End; !Error && It != End; It.increment(Error))
    Entries.push_back(It->path());
  if (Error) {
    AInto.push_back({AFolder.string(), "cannot read the folder: " + Error.message()});
    return;
  }
  std::sort(Entries.begin(), Entries.end(), [](const fs::path& A, const fs::path& B) {
    return A.filename().string() < B.filename().string();
  });
  for (const fs::path& Entry : Entries)
    if (IsFolder(Entry))
      Walk(Entry, AInto);
    else if (IsFormFileName(Entry) && fs::is_regular_file(Entry, Error))
      AInto.push_back({Entry.string(), {}});
}

}  // namespace

std::vector<TCheckedFile> FormFiles(const String& APath) {
  std::error_code Error;
  if (!fs::is_directory(APath, Error)) return {{APath, {}}};
  std::vector<TCheckedFile> Files;
  Walk(APath, Files);
  return Files;
}

}  // namespace CheckFiles
