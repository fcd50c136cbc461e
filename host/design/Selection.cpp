// host/design/Selection.cpp: a selection following renames and deletes.
#include "Selection.hpp"

#include <algorithm>

namespace Design {

void TSelection::Renamed(const std::string& AName, const std::string& ANewName) {
  std::replace(FNames.begin(), FNames.end(), AName, ANewName);
}

void TSelection::Keep(const std::unordered_set<std::string>& AKnown) {
  std::erase_if(FNames, [&](const std::string& Name) { return !AKnown.contains(Name); });
}

}  // namespace Design
