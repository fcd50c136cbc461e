// host/design/Selection.hpp: the components a person has selected, in the order selected; none
// for the form itself. The commands set it, and the undo stack gives it back with each step.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace Design {

class TSelection {
 public:
  const std::vector<std::string>& Names() const { return FNames; }
  void Select(std::vector<std::string> ANames) { FNames = std::move(ANames); }
  // A component renamed from AName to ANewName stays selected, at its place.
  void Renamed(const std::string& AName, const std::string& ANewName);
  // Drops the names the form no longer has.
  void Keep(const std::unordered_set<std::string>& AKnown);

 private:
  std::vector<std::string> FNames;
};

}  // namespace Design
