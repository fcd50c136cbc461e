// host/design/HostObjects.hpp: the objects of the host session's form that no component stands
// for, changed in the form's tree as the design commands ask.
#pragma once

#include "HostForm.hpp"
#include "ObjectTree.hpp"

namespace Design {

class THostObjects final : public TObjectTree {
 public:
  explicit THostObjects(THostForm& AForm) : FForm(AForm) {}

  bool IsForeign(const std::string& AName) override;
  void ChangeBounds(const std::vector<std::string>& ANames, int ADx, int ADy, int ADw,
                    int ADh) override;
  void DeleteObjects(const std::vector<std::string>& ANames) override;
  void RenameObject(const std::string& AName, const std::string& ANewName) override;
  void SetObjectProperty(const std::string& AName, const std::string& AProperty,
                         const std::string& AText) override;

 private:
  // The foreign object of that name, with the components' changes stored first; raises for a
  // name that is none.
  FormFile::TFormObject& Foreign(const std::string& AName);

  THostForm& FForm;
};

}  // namespace Design
