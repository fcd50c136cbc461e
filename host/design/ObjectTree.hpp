// host/design/ObjectTree.hpp: the form's objects that no component of the package stands for
// (a panel, a grid, a data source), as the design commands change them: straight in the form's
// tree, as its text holds them. Errors are exceptions whose message a person reads.
#pragma once

#include <string>
#include <vector>

namespace Design {

class TObjectTree {
 public:
  virtual ~TObjectTree() = default;

  // Whether the form's tree holds an object of that name that no component stands for.
  virtual bool IsForeign(const std::string& AName) = 0;
  // Moves each of those objects by (ADx, ADy) and sizes it by (ADw, ADh), written as its Left,
  // Top, Width and Height, none below 0; a name that is not a foreign object raises, with
  // nothing changed.
  virtual void ChangeBounds(const std::vector<std::string>& ANames, int ADx, int ADy, int ADw,
                            int ADh) = 0;
  // Deletes those objects with what is in them; the values that named one of them go too.
  virtual void DeleteObjects(const std::vector<std::string>& ANames) = 0;
  // Renames the object, and every value of the form whose whole text is its name (or the form's
  // name, a dot and its name) with it.
  virtual void RenameObject(const std::string& AName, const std::string& ANewName) = 0;
  // Sets the object's property to a value typed as the form's text writes one (a number, a
  // string, an identifier, a set, a list, binary data), checked by the form reader's rules and
  // written as typed.
  virtual void SetObjectProperty(const std::string& AName, const std::string& AProperty,
                                 const std::string& AText) = 0;
};

}  // namespace Design
