// tests/about/AboutEntryTest.cpp: through the package's Initialize and Finalize, the unit's
// initialisation adds the library's entry to the IDE's About box and its finalisation removes it,
// then gives the service back; without the service, or with no entry, nothing is called. A
// recording About box stands in for the IDE's.
#include <gtest/gtest.h>

#include <vector>

#include "KvCoreDsnRegister.hpp"
#include "System.SysUtils.hpp"
#include "ToolsAPI.hpp"
#include "dclKivoCore.hpp"

namespace {

using namespace ToolsAPI;
using KvCoreDsnRegister::AboutBoxServices;
using KvCoreDsnRegister::AboutEntryIndex;
using System::String;

// Records every call in order; Add answers AddResult, and the Fail flags make a call raise.
class TRecordingAboutBox final : public IAboutBoxServices {
 public:
  // Hands out the recorder for its one interface and counts the reference, so a successful query
  // appears in Calls as "AddRef". Any other identifier gets null and leaves both the count and the
  // log alone.
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override {
    if (AIID == IID_IAboutBoxServices) {
      _AddRef();
      *AObj = static_cast<IAboutBoxServices*>(this);
      return S_OK;
    }
    *AObj = nullptr;
    return E_NOINTERFACE;
  }
  Integer _AddRef() override {
    Calls.push_back("AddRef");
    return ++Refs;
  }
  // Counts but never deletes, because the recorder is a member of the fixture and not a heap
  // object.
  Integer _Release() override {
    Calls.push_back("Release");
    return --Refs;
  }
  void RemovePackageEntry(Integer AIndex) override {
    // Logged before the possible raise, so a failed removal still shows in the order of calls. Add
    // does the same.
    Calls.push_back("Remove " + std::to_string(AIndex));
    if (FailRemove) throw System::SysUtils::EListError("no such entry");
  }
  Integer AddPackageEntry(const String& ATitle, const String& ADescription, HBITMAP AImage,
                          bool AUnlicensed, const String& ALicenseStatus, const String& AEdition,
                          const String& AProductID) override {
    Calls.push_back("Add");
    if (FailAdd) throw System::SysUtils::EInvalidOperation("the About box is closed");
    Added = {ATitle, ADescription, AImage, AUnlicensed, ALicenseStatus, AEdition, AProductID};
    return AddResult;
  }
  std::vector<String> Calls;
  // Starts at 1 for the fixture's own hold. Initialize raises it to 2 and Finalize must bring it
  // back to 1.
  Integer Refs = 1;
  Integer AddResult = 4;
  bool FailAdd = false, FailRemove = false;
  TAboutBoxEntry Added;
};

// An IDE services object that hands out the recorder, or nothing.
class TRecordingServices final : public IBorlandIDEServices {
 public:
  explicit TRecordingServices(TRecordingAboutBox* AAboutBox) : FAboutBox(AAboutBox) {}
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override {
    if (FAboutBox) return FAboutBox->QueryInterface(AIID, AObj);
    *AObj = nullptr;
    return E_NOINTERFACE;
  }
  // Fixed counts are enough here: the object lives on a test's stack and is not freed through its
  // count.
  Integer _AddRef() override { return 2; }
  Integer _Release() override { return 1; }

 private:
  TRecordingAboutBox* FAboutBox;
};

class AboutEntry : public ::testing::Test {
 protected:
  // The index is global and keeps its value after Finalize, so a 4 left by one test would spoil a
  // later check for -1.
  void SetUp() override { AboutEntryIndex = -1; }
  void TearDown() override {
    // The services object is often a local of the test body and is already gone by now, so the
    // global pointer must not survive into the next test.
    BorlandIDEServices = nullptr;
    AboutEntryIndex = -1;
  }
  void Use(IBorlandIDEServices* AServices) { BorlandIDEServices = AServices; }
  TRecordingAboutBox AboutBox;
};

TEST_F(AboutEntry, AddsOneEntryThenRemovesItBeforeReleasingTheService) {
  TRecordingServices Services(&AboutBox);
  Use(&Services);
  dclKivoCore::Initialize();
  // The one AddRef comes from the query for the service; the package keeps that reference until
  // Finalize.
  EXPECT_EQ(AboutBox.Calls, (std::vector<String>{"AddRef", "Add"}));
  EXPECT_EQ(AboutBoxServices, &AboutBox);
  EXPECT_EQ(AboutEntryIndex, 4);
  EXPECT_EQ(AboutBox.Added.Title, "Orvalis (Kivo) 10.6.2.0");
  const String& D = AboutBox.Added.Description;
  EXPECT_EQ(D.rfind("Orvalis is an open source library", 0), 0u) << D;
  EXPECT_NE(D.find(".\r\n\r\n"), String::npos);
  EXPECT_NE(D.find("\r\n\r\nFor the latest updates and information please visit:\r\nhttps://"),
            String::npos)
      << D;
  EXPECT_EQ(AboutBox.Added.Image, 0);
  EXPECT_FALSE(AboutBox.Added.Unlicensed);
  EXPECT_FALSE(AboutBox.Added.LicenseStatus.empty());
  EXPECT_EQ(AboutBox.Added.Edition, "");
  EXPECT_EQ(AboutBox.Added.ProductID, "");

  dclKivoCore::Finalize();
  // The order matters: the entry is removed through the service, so the reference can be released
  // only afterwards.
  EXPECT_EQ(AboutBox.Calls, (std::vector<String>{"AddRef", "Add", "Remove 4", "Release"}));
  EXPECT_EQ(AboutBoxServices, nullptr);
  EXPECT_EQ(AboutEntryIndex, 4);  // the index keeps its value
  EXPECT_EQ(AboutBox.Refs, 1);
}

TEST_F(AboutEntry, AnIDEWithoutTheServiceGetsNoEntryAndNoCalls) {
  TRecordingServices NoAboutBox(nullptr);
  // Two ways to lack the service: a services object that refuses the query, and no services object
  // at all.
  for (IBorlandIDEServices* Services : {static_cast<IBorlandIDEServices*>(&NoAboutBox),
                                        static_cast<IBorlandIDEServices*>(nullptr)}) {
    Use(Services);
    dclKivoCore::Initialize();
    EXPECT_EQ(AboutBoxServices, nullptr);
    EXPECT_EQ(AboutEntryIndex, -1);
    dclKivoCore::Finalize();
  }
  EXPECT_TRUE(AboutBox.Calls.empty());
}

TEST_F(AboutEntry, AnIndexOfMinusOneMeansNoEntryToRemove) {
  // With -1 as the answer, Finalize skips the removal but still releases the service, as the
  // expected calls show.
  AboutBox.AddResult = -1;
  TRecordingServices Services(&AboutBox);
  Use(&Services);
  dclKivoCore::Initialize();
  dclKivoCore::Finalize();
  EXPECT_EQ(AboutBox.Calls, (std::vector<String>{"AddRef", "Add", "Release"}));
}

TEST_F(AboutEntry, TheServiceIsGivenBackWhenAddingOrRemovingFails) {
  TRecordingServices Services(&AboutBox);
  Use(&Services);
  AboutBox.FailAdd = true;
  // The exception reaches the caller, yet the reference taken just before is already returned: the
  // pointer is null and the count is back at 1.
  EXPECT_THROW(dclKivoCore::Initialize(), System::SysUtils::EInvalidOperation);
  EXPECT_EQ(AboutBoxServices, nullptr);
  EXPECT_EQ(AboutBox.Refs, 1);
  dclKivoCore::Finalize();  // finalises the units before it; this one is not initialised
  EXPECT_EQ(AboutBox.Calls, (std::vector<String>{"AddRef", "Add", "Release"}));

  AboutBox.FailAdd = false;
  AboutBox.FailRemove = true;
  // Emptied so that the second round is compared on its own, without the three calls of the first.
  AboutBox.Calls.clear();
  dclKivoCore::Initialize();
  // The removal raises, but Release is still recorded after it and the pointer is cleared, so the
  // error does not leave the service held.
  EXPECT_THROW(dclKivoCore::Finalize(), System::SysUtils::EListError);
  EXPECT_EQ(AboutBox.Calls, (std::vector<String>{"AddRef", "Add", "Remove 4", "Release"}));
  EXPECT_EQ(AboutBoxServices, nullptr);
}

TEST_F(AboutEntry, WorksWithTheIDEsOwnAboutBox) {
  auto* Box = new TAboutBoxServices;
  auto* Services = new TIDEServices(Box);
  Use(Services);
  dclKivoCore::Initialize();
  ASSERT_EQ(Box->Entries().size(), 1u);
  EXPECT_EQ(Box->Entries()[0].Title, "Orvalis (Kivo) 10.6.2.0");
  // Three holders: this test, the services object and the package. Finalize drops the package's
  // hold, which leaves 2.
  EXPECT_EQ(Box->RefCount(), 3);
  dclKivoCore::Finalize();
  EXPECT_TRUE(Box->Entries().empty());
  EXPECT_EQ(Box->RefCount(), 2);
  // The test gives up its own references last, first to the services object and then to the box,
  // once every check that reads the box is done.
  Services->_Release();
  Box->_Release();
}

}  // namespace
