// host/serve/ListPart.cpp: a list of the state and the changes between its versions.
#include "ListPart.hpp"

#include <utility>

namespace Serve {
namespace {

using nlohmann::json;

// The changes kept: a tab further behind is sent the whole list, and so is one whose changes
// would hold more entries than half the list.
constexpr std::size_t ChangesKept = 64;
constexpr std::size_t EntriesKept = 100000;

std::size_t EntriesOf(const json& AChange) {
  return AChange["removed"].size() + AChange["added"].size() + AChange["changed"].size();
}

}  // namespace

std::string TListPart::KeyOf(const json& AEntry) const {
  std::string Key;
  for (const std::string& Field : FKeys) {
    if (!Key.empty()) Key += '\n';
    const auto It = AEntry.find(Field);
    if (It != AEntry.end() && It->is_string()) Key += It->get_ref<const std::string&>();
  }
  return Key;
}

json TListPart::KeyEntry(const json& AEntry) const {
  json Key = json::object();
  for (const std::string& Field : FKeys)
    if (const auto It = AEntry.find(Field); It != AEntry.end()) Key[Field] = *It;
  return Key;
}

json TListPart::Between(const json& ANew, const std::unordered_set<std::string>& ANewNames) const {
  json Removed = json::array();
  json Added = json::array();
  json Changed = json::array();
  // The entries both lists hold must stand in the same order: walking the old list alongside,
  // each one the new list holds must be the next the old one holds that was not removed.
  std::size_t Old = 0;
  const auto SkipRemoved = [&] {
    for (; Old < FList.size() && !ANewNames.contains(KeyOf(FList[Old])); ++Old)
      Removed.push_back(KeyEntry(FList[Old]));
  };
  for (std::size_t I = 0; I < ANew.size(); ++I) {
    const json& Entry = ANew[I];
    if (!FNames.contains(KeyOf(Entry))) {
      json At = Entry;
      At["at"] = I;
      Added.push_back(std::move(At));
      continue;
    }
    SkipRemoved();
    if (Old == FList.size() || KeyOf(FList[Old]) != KeyOf(Entry)) return nullptr;
    if (FList[Old] != Entry) Changed.push_back(Entry);
    ++Old;
  }
  SkipRemoved();
  return {{"removed", std::move(Removed)},
          {"added", std::move(Added)},
          {"changed", std::move(Changed)}};
}

void TListPart::Keep(json AList) {
  if (AList == FList) return;
  std::unordered_set<std::string> Names;
  Names.reserve(AList.size());
  for (const json& Entry : AList) Names.insert(KeyOf(Entry));
  json Change = Between(AList, Names);
  ++FVersion;
  const std::size_t Entries = Change.is_null() ? 0 : EntriesOf(Change);
  if (Change.is_null() || 2 * Entries > AList.size() + 1) {
    FChanges.clear();  // a tab behind this version is sent the whole list
    FChangeBytes = 0;
  } else {
    FChanges.push_back({FVersion, std::move(Change), Entries});
    FChangeBytes += Entries;
    Forget();
  }
  FList = std::move(AList);
  FNames = std::move(Names);
}

void TListPart::Forget() {
  while (!FChanges.empty() && (FChanges.size() > ChangesKept || FChangeBytes > EntriesKept)) {
    FChangeBytes -= FChanges.front().Bytes;
    FChanges.pop_front();
  }
}

void TListPart::AddTo(json& AState, std::optional<unsigned> ASeen) const {
  AState[FPart + "Version"] = FVersion;
  if (ASeen == FVersion) return;
  // The changes from ASeen on are kept when the first kept one leads from it or from before it.
  if (ASeen && *ASeen < FVersion && !FChanges.empty() && FChanges.front().To <= *ASeen + 1) {
    json Changes = json::array();
    for (const TChange& C : FChanges)
      if (C.To > *ASeen) Changes.push_back(C.Change);
    AState[FPart + "Changes"] = std::move(Changes);
    AState[FPart + "From"] = *ASeen;
    return;
  }
  AState[FPart] = FList;
}

}  // namespace Serve
