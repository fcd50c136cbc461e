// host/serve/TabMemory.hpp: what the designer keeps for each tab of the page (its selection), for
// a bounded number of tabs. A tab not heard from for IdleTime (closed, or gone with its browser)
// is forgotten, and so is the one heard from longest ago when MostTabs are kept, so that names
// made up for tabs cannot grow the server for the whole run.
#pragma once

#include <chrono>
#include <map>
#include <string>

namespace Serve {

template <typename T>
class TTabMemory {
 public:
  using TClock = std::chrono::steady_clock;
  static constexpr size_t MostTabs = 64;
  static constexpr std::chrono::hours IdleTime{1};

  // What is kept for ATab, new for a tab not heard from before; ATab is heard from now.
  T& operator[](const std::string& ATab) {
    const TClock::time_point Now = TClock::now();
    Forget(ATab, Now);
    FHeard[ATab] = Now;
    return FKept[ATab];
  }

  // Every tab's, by name.
  auto begin() { return FKept.begin(); }
  auto end() { return FKept.end(); }

 private:
  // Forgets the tabs gone idle, and makes room for ATab where it is new.
  void Forget(const std::string& ATab, TClock::time_point ANow) {
    auto Oldest = FHeard.end();
    for (auto It = FHeard.begin(); It != FHeard.end();) {
      if (It->first != ATab && ANow - It->second > IdleTime) {
        FKept.erase(It->first);
        It = FHeard.erase(It);
        continue;
      }
      if (Oldest == FHeard.end() || It->second < Oldest->second) Oldest = It;
      ++It;
    }
    if (FHeard.size() < MostTabs || FHeard.contains(ATab)) return;
    FKept.erase(Oldest->first);
    FHeard.erase(Oldest);
  }

  std::map<std::string, T> FKept;
  std::map<std::string, TClock::time_point> FHeard;
};

}  // namespace Serve
