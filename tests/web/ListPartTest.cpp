// A list of the state (the components): a tab a few versions behind gets the changes, which rebuild
// the list it would have got whole; a reorder, a change of most of the list or one of a tab too far
// behind sends the list whole.
#include <gtest/gtest.h>

#include "ListPart.hpp"

namespace {

using nlohmann::json;

json Entry(const std::string& AName, int ALeft = 8) {
  return {{"name", AName}, {"class", "TKvUDPServer"}, {"left", ALeft}, {"top", 8}};
}

json List(std::initializer_list<json> AEntries) { return json(AEntries); }

// The list a page rebuilds from the changes, as the page's store does.
json Applied(json AList, const json& AChanges) {
  for (const json& Change : AChanges) {
    json Next = json::array();
    std::size_t Added = 0;
    const auto AddDue = [&] {
      for (; Added < Change["added"].size() && Change["added"][Added]["at"] == Next.size();
           ++Added) {
        json E = Change["added"][Added];
        E.erase("at");
        Next.push_back(E);
      }
    };
    for (const json& E : AList) {
      bool Removed = false;
      for (const json& R : Change["removed"]) Removed = Removed || R["name"] == E["name"];
      if (Removed) continue;
      AddDue();
      json Kept = E;
      for (const json& C : Change["changed"])
        if (C["name"] == E["name"]) Kept = C;
      Next.push_back(Kept);
    }
    AddDue();
    AList = Next;
  }
  return AList;
}

TEST(ListPart, ATabBehindIsSentTheChangesThatRebuildTheList) {
  Serve::TListPart Components{"components", {"name"}};
  const json First = List({Entry("A"), Entry("B"), Entry("C"), Entry("D"), Entry("E")});
  Components.Keep(First);
  const unsigned Seen = Components.Version();
  const std::vector<json> Steps = {
      List({Entry("A"), Entry("B", 16), Entry("C"), Entry("D"), Entry("E")}),  // a move
      List({Entry("A"), Entry("B", 16), Entry("D"), Entry("E")}),              // a delete
      List({Entry("X"), Entry("A"), Entry("B", 16), Entry("D"), Entry("E"), Entry("Y")}),  // adds
      List(
          {Entry("X"), Entry("A2"), Entry("B", 16), Entry("D"), Entry("E"), Entry("Y")}),  // rename
  };
  for (const json& Step : Steps) {
    Components.Keep(Step);
    json State;
    Components.AddTo(State, Seen);
    ASSERT_TRUE(State.contains("componentsChanges")) << State.dump();
    EXPECT_EQ(State["componentsFrom"], Seen);
    EXPECT_EQ(Applied(First, State["componentsChanges"]), Step);
    EXPECT_FALSE(State.contains("components"));
  }
  json Now;
  Components.AddTo(Now, Components.Version());
  EXPECT_EQ(Now, json({{"componentsVersion", Components.Version()}}));  // nothing to send
  Components.Keep(Steps.back());
  EXPECT_EQ(Components.Keys().size(), 6u);
}

TEST(ListPart, WhatChangesCannotSayGoesWhole) {
  const json First = List({Entry("A"), Entry("B"), Entry("C"), Entry("D")});
  const struct {
    const char* What;
    json Next;
  } Cases[] = {
      {"a reorder", List({Entry("B"), Entry("A"), Entry("C"), Entry("D")})},
      {"most of it changed", List({Entry("A", 1), Entry("B", 1), Entry("C", 1), Entry("D")})},
  };
  for (const auto& Case : Cases) {
    Serve::TListPart Components{"components", {"name"}};
    Components.Keep(First);
    const unsigned Seen = Components.Version();
    Components.Keep(Case.Next);
    json State;
    Components.AddTo(State, Seen);
    EXPECT_EQ(State["components"], Case.Next) << Case.What;
    EXPECT_FALSE(State.contains("componentsChanges")) << Case.What;
  }
  Serve::TListPart Components{"components", {"name"}};
  Components.Keep(First);
  for (int Left = 0; Left < 70; ++Left)  // more changes than are kept
    Components.Keep(List({Entry("A", Left), Entry("B"), Entry("C"), Entry("D")}));
  json Behind;
  Components.AddTo(Behind, 1);
  EXPECT_TRUE(Behind.contains("components"));
  json Unknown;
  Components.AddTo(Unknown, std::nullopt);
  EXPECT_TRUE(Unknown.contains("components"));
}

}  // namespace
