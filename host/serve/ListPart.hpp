// host/serve/ListPart.hpp: a list of the state (the form's components, a tab's inspector rows),
// kept with the change that led to each of its last versions, so that a tab a few versions behind
// is sent those changes and not the whole list, which runs to megabytes on a form of tens of
// thousands of components.
#pragma once

#include <cstddef>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Serve {

class TListPart {
 public:
  // The list's name in the state ("components"), and the fields of an entry that name it
  // ({"name"}, or {"page", "name"} for the inspector's rows).
  TListPart(std::string APart, std::vector<std::string> AKeys)
      : FPart(std::move(APart)), FKeys(std::move(AKeys)) {}

  // Takes the list as it is now, in its order. A list that differs from
  // the one held moves the version, and the change between the two is kept: the "removed"
  // entries' keys ({"name"}), the entries "added" with the index "at" they take in the new list,
  // and the entries "changed". A change that reorders what both lists hold is not kept: a tab
  // behind it is sent the whole list.
  void Keep(nlohmann::json AList);

  unsigned Version() const { return FVersion; }
  // The keys of the entries, each its key fields' texts joined by a line break.
  const std::unordered_set<std::string>& Keys() const { return FNames; }

  // Puts into AState what a tab that has version ASeen needs to show this one, for the part
  // "components": "componentsVersion", and "components" (the whole list) or "componentsChanges"
  // (the changes from "componentsFrom", ASeen, on, in order; none when it has this version).
  void AddTo(nlohmann::json& AState, std::optional<unsigned> ASeen) const;

 private:
  struct TChange {
    unsigned To = 0;  // the version the change leads to, from the one before
    nlohmann::json Change;
    std::size_t Bytes = 0;
  };
  std::string KeyOf(const nlohmann::json& AEntry) const;
  nlohmann::json KeyEntry(const nlohmann::json& AEntry) const;
  // The change from the list held to ANew, whose keys are ANewNames; null when it reorders.
  nlohmann::json Between(const nlohmann::json& ANew,
                         const std::unordered_set<std::string>& ANewNames) const;
  void Forget();  // the oldest changes past the limits

  std::string FPart;
  std::vector<std::string> FKeys;
  nlohmann::json FList = nlohmann::json::array();
  std::unordered_set<std::string> FNames;
  unsigned FVersion = 0;
  std::deque<TChange> FChanges;  // consecutive, the last leading to FVersion
  std::size_t FChangeBytes = 0;
};

}  // namespace Serve
