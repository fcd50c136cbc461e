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

// Every entry is taken or said: a folder (a real one, not a link to one) is walked, a form file
// of any kind is checked (one that is not a regular file gets the finding it gets when named),
// and an entry whose kind cannot be read (a path too long for the system, say) is a fault, since
// it may be a form or hold one.
void Walk(const fs::path& AFolder, std::vector<TCheckedFile>& AInto) {
  std::error_code Error;
  std::vector<fs::directory_entry> Entries;
  for (fs::directory_iterator It(AFolder, Error), End; !Error && It != End; It.increment(Error))
    Entries.push_back(*It);
  if (Error) {
    AInto.push_back({AFolder.string(), "cannot read the folder: " + Error.message()});
    return;
  }
  std::sort(Entries.begin(), Entries.end(),
            [](const fs::directory_entry& A, const fs::directory_entry& B) {
              return A.path().filename().string() < B.path().filename().string();
            });
  for (const fs::directory_entry& Entry : Entries) {
    const fs::file_type Kind = Entry.symlink_status(Error).type();
    if (Error)
      AInto.push_back({Entry.path().string(), "cannot read the entry: " + Error.message()});
    else if (Kind == fs::file_type::directory)
      Walk(Entry.path(), AInto);
    else if (IsFormFileName(Entry.path()))
      AInto.push_back({Entry.path().string(), {}});
  }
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
