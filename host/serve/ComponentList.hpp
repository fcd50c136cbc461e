// host/serve/ComponentList.hpp: the state's list of the form's components, kept with the change
// that led to each of its last versions, so that a tab a few versions behind is sent those changes
// and not the whole list, which runs to megabytes on a form of tens of thousands of components.
#pragma once

#include <cstddef>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_set>

namespace Serve {

class TComponentList {
 public:
  // Takes the list as it is now ([{"name", ...}] in the form's order). A list that differs from
  // the one held moves the version, and the change between the two is kept: the names "removed",
  // the entries "added" with the index "at" they take in the new list, and the entries
  // "changed". A change that reorders what both lists hold is not kept: a tab behind it is sent
  // the whole list.
  void Keep(nlohmann::json AList);

  unsigned Version() const { return FVersion; }
  const std::unordered_set<std::string>& Names() const { return FNames; }

  // Puts into AState what a tab that has version ASeen needs to show this one:
  // "componentsVersion", and "components" (the whole list) or "componentsChanges" (the changes
  // from ASeen on, in order; none when it has this version).
  void AddTo(nlohmann::json& AState, std::optional<unsigned> ASeen) const;

 private:
  struct TChange {
    unsigned To = 0;  // the version the change leads to, from the one before
    nlohmann::json Change;
    std::size_t Bytes = 0;
  };
  // The change from the list held to ANew, whose names are ANewNames; null when it reorders.
  nlohmann::json Between(const nlohmann::json& ANew,
                         const std::unordered_set<std::string>& ANewNames) const;
  void Forget();  // the oldest changes past the limits

  nlohmann::json FList = nlohmann::json::array();
  std::unordered_set<std::string> FNames;
  unsigned FVersion = 0;
  std::deque<TChange> FChanges;  // consecutive, the last leading to FVersion
  std::size_t FChangeBytes = 0;
};

}  // namespace Serve
