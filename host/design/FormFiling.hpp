// host/design/FormFiling.hpp: what the design commands ask of the form's file: saving it, reading
// it again, and the recovery file an earlier run left. Each returns a line saying what was done.
#pragma once

#include <stdexcept>
#include <string>

namespace Design {

// Raised by a save that finds the form file changed on disk, or removed, since it was read: the
// file is left as it is, and the person chooses how to go on, knowing what changed.
class ESaveConflict : public std::runtime_error {
 public:
  ESaveConflict(const std::string& AMessage, std::string AChange, std::string ADisk)
      : std::runtime_error(AMessage), FChange(std::move(AChange)), FDisk(std::move(ADisk)) {}
  const std::string& Change() const { return FChange; }  // "line 3 now reads ...", "it was removed"
  // A mark of the file's state that Change describes: a save over it carries the mark, and is
  // refused anew when the file no longer has that state.
  const std::string& Disk() const { return FDisk; }

 private:
  std::string FChange;
  std::string FDisk;
};

class TFormFiling {
 public:
  virtual ~TFormFiling() = default;
  virtual std::string Save() = 0;  // raises ESaveConflict
  // Over the file as the conflict's Disk mark AConfirmed has it; raises ESaveConflict when it
  // changed again.
  virtual std::string SaveOver(const std::string& AConfirmed) = 0;
  virtual std::string SaveAs(const std::string& AFile) = 0;  // a new file, designed from then on
  virtual std::string Reload() = 0;  // the file as it is on disk, dropping the form's changes
  // Restores the offered recovery file's changes into the form, or removes the file.
  virtual std::string Recover(bool ARestore) = 0;
};

}  // namespace Design
