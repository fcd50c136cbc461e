// Collections: clearing one, freeing it with its items, and the room its items take.
#include <gtest/gtest.h>

#include <vector>

#include "System.Classes.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define KV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_ADDRESS_SANITIZER 1
#endif
#endif

using namespace System;
using namespace System::Classes;

namespace {

// Each item records, as it goes, its number and how many items its collection still holds.
struct TGone {
  int Number;
  bool InCollection;
};
std::vector<TGone> Gone;
int ItemsMade = 0;

class TRecordingItem : public TCollectionItem {
 public:
  explicit TRecordingItem(TCollection* ACollection)
      : TCollectionItem(ACollection), FNumber(ItemsMade++) {}
  ~TRecordingItem() override { Gone.push_back({FNumber, Collection() != nullptr}); }

 private:
  int FNumber;
};

constexpr TTypeInfo RecordingItemInfo{
    .Kind = TypInfo::tkClass,
    .Name = "TRecordingItem",
    .UnitName = "",
    .Parent = &TCollectionItem::ClassInfo,
    .Create = [](TObject* AOwner) -> TObject* {
      auto* Collection = static_cast<TCollection*>(AOwner);
      return new (Collection) TRecordingItem(Collection);
    }};

class TCountingCollection : public TCollection {
 public:
  TCountingCollection() : TCollection(&RecordingItemInfo) {}
  int Updates = 0;

 protected:
  void Update(TCollectionItem*) override { ++Updates; }
};

// Gives the collection ACount new items, with no item gone yet and no change told.
void Fill(TCountingCollection& AItems, int ACount) {
  Gone.clear();
  ItemsMade = 0;
  for (int I = 0; I < ACount; ++I) AItems.Add();
  AItems.Updates = 0;
}

}  // namespace

TEST(Collection, ClearFreesEveryItemTheLastFirstAndTellsOfTheChangeOnce) {
  TCountingCollection Items;
  Fill(Items, 4);
  Items.Clear();
  EXPECT_EQ(Items.Count(), 0);
  EXPECT_EQ(Items.Updates, 1);
  ASSERT_EQ(Gone.size(), 4u);
  for (int I = 0; I < 4; ++I) {
    EXPECT_EQ(Gone[I].Number, 3 - I);
    EXPECT_FALSE(Gone[I].InCollection) << "item " << Gone[I].Number;
  }
  // The collection takes new items after the clear, and they go as items do.
  TCollectionItem* Kept = Items.Add();
  Items.Add();
  EXPECT_EQ(Kept->Index(), 0);
  Items.Delete(0);
  EXPECT_EQ(Items.Count(), 1);
  EXPECT_EQ(Items.Items(0)->Index(), 0);
}

TEST(Collection, FreeingItFreesItsItemsTheLastFirst) {
  {
    TCountingCollection Items;
    Fill(Items, 3);
  }
  ASSERT_EQ(Gone.size(), 3u);
  EXPECT_EQ(Gone[0].Number, 2);
  EXPECT_EQ(Gone[2].Number, 0);
}

// Items from the collection's pool and items from the heap live side by side: each freed alone
// gives its room back to where it came from, and a clear takes the pool's room back at once.
TEST(Collection, ItemsOfThePoolAndOfTheHeapAreFreedAloneOrByAClear) {
  TCountingCollection Items;
  Fill(Items, 5);
  new TRecordingItem(&Items);  // the heap's, in the collection
  TCollectionItem* Freed = Items.Items(2);
  Items.Delete(2);
  EXPECT_EQ(Items.Add(), Freed) << "the room of an item freed alone is taken again";
  delete Items.Items(4);  // the heap's item
  EXPECT_EQ(Items.Count(), 5);
  delete new TRecordingItem(nullptr);  // the heap's, in no collection
  ASSERT_EQ(Gone.size(), 3u);
  EXPECT_EQ(Gone[1].Number, 5);
  EXPECT_TRUE(Gone[1].InCollection);

  // After a clear the pool gives out its first slots again, in order.
  TCollectionItem* First = Items.Items(0);
  TCollectionItem* Second = Items.Items(1);
  Items.Clear();
  EXPECT_EQ(Items.Add(), First);
  EXPECT_EQ(Items.Add(), Second);
  EXPECT_EQ(Items.Count(), 2);
}

#ifdef KV_ADDRESS_SANITIZER
// The sanitizer build catches a stale pointer to an item whose room went back to the pool.
TEST(CollectionDeathTest, AnItemReadAfterItsRoomWentBackToThePoolIsCaught) {
  TCountingCollection Items;
  Fill(Items, 2);
  TCollectionItem* Item = Items.Items(0);
  Items.Delete(0);
  EXPECT_DEATH(
      {
        TCollection* volatile Collection = Item->Collection();
        (void)Collection;
      },
      "use-after-poison");
}
#endif
