// tests/about/ToolsAPITest.cpp: the IDE's services object finds the About box's service by its
// identifier, counts references, and keeps the About box's entries by index.
#include <gtest/gtest.h>

#include "System.SysUtils.hpp"
#include "ToolsAPI.hpp"

namespace {

using namespace ToolsAPI;

TEST(ToolsAPI, TheServicesObjectHandsOutTheAboutBoxByItsIdentifier) {
  auto* AboutBox = new TAboutBoxServices;
  auto* Services = new TIDEServices(AboutBox);
  // One reference belongs to the test from construction, the other is held by the services object.
  EXPECT_EQ(AboutBox->RefCount(), 2);

  void* Found = nullptr;
  ASSERT_TRUE(Supports(Services, IID_IAboutBoxServices, &Found));
  // The cast matters because the interface part of an object need not share the object's address,
  // and a void pointer compares the raw address.
  EXPECT_EQ(Found, static_cast<IAboutBoxServices*>(AboutBox));
  EXPECT_EQ(AboutBox->RefCount(), 3);
  // A successful query adds a reference for the caller. Unless it is given back here, the later
  // counts of 2, 1 and 0 do not come out.
  static_cast<IAboutBoxServices*>(Found)->_Release();

  constexpr TGUID Other{
      0x62A2F7FD, 0x16F1, 0x45B9, {0x94, 0x17, 0xA2, 0xD2, 0x93, 0xD0, 0x7A, 0x23}};
  // Found still holds the pointer from the first query, so the null check shows that a failed
  // query clears it.
  EXPECT_FALSE(Supports(Services, Other, &Found));
  EXPECT_EQ(Found, nullptr);
  EXPECT_FALSE(Supports(nullptr, IID_IAboutBoxServices, &Found));
  EXPECT_EQ(Found, nullptr);
  EXPECT_EQ(AboutBox->RefCount(), 2);

  Services->_Release();  // frees the services object, which gives back its About-box reference
  EXPECT_EQ(AboutBox->RefCount(), 1);
  EXPECT_EQ(AboutBox->_Release(), 0);
}

TEST(ToolsAPI, AnIDEWithoutAnAboutBoxOffersNoSuchService) {
  auto* Services = new TIDEServices(nullptr);
  // A non-null start value makes it visible that the refused query writes null.
  void* Found = reinterpret_cast<void*>(1);
  EXPECT_FALSE(Supports(Services, IID_IAboutBoxServices, &Found));
  EXPECT_EQ(Found, nullptr);
  ASSERT_TRUE(Supports(Services, IID_IBorlandIDEServices, &Found));
  EXPECT_EQ(Services->RefCount(), 2);
  static_cast<IBorlandIDEServices*>(Found)->_Release();
  EXPECT_EQ(Services->_Release(), 0);
}

TEST(ToolsAPI, EntriesKeepTheirIndexUntilRemoved) {
  auto* AboutBox = new TAboutBoxServices;
  EXPECT_EQ(AboutBox->AddPackageEntry("A", "a", 0, false, "free", "", ""), 0);
  EXPECT_EQ(AboutBox->AddPackageEntry("B", "b", 7, true, "trial", "Pro", "123"), 1);
  EXPECT_EQ(AboutBox->AddPackageEntry("C", "c", 0, false, "", "", ""), 2);
  // Removal leaves a gap and does not renumber: C keeps index 2, though it now stands second in
  // Entries, which leaves gaps out.
  AboutBox->RemovePackageEntry(1);
  ASSERT_EQ(AboutBox->Entries().size(), 2u);
  EXPECT_EQ(AboutBox->Entries()[1].Title, "C");
  EXPECT_EQ(AboutBox->AddPackageEntry("D", "d", 0, false, "", "", ""), 1);  // the free index
  // D took index 1, so it is listed between A and C: the order follows the index, not the time of
  // adding.
  const auto Entries = AboutBox->Entries();
  ASSERT_EQ(Entries.size(), 3u);
  EXPECT_EQ(Entries[1].Title, "D");

  // Indexes 0 to 2 are in use, so 3 is the first one past the end.
  for (int Bad : {-1, 3, 99})
    EXPECT_THROW(AboutBox->RemovePackageEntry(Bad), System::SysUtils::EListError);
  AboutBox->RemovePackageEntry(2);
  // An index that has been freed is refused just like one that was never given out.
  EXPECT_THROW(AboutBox->RemovePackageEntry(2), System::SysUtils::EListError);
  AboutBox->RemovePackageEntry(0);
  AboutBox->RemovePackageEntry(1);
  EXPECT_TRUE(AboutBox->Entries().empty());
  AboutBox->_Release();
}

}  // namespace
