// The socket stack: this machine's addresses and services, address parsing, the usage count and
// a stack put in place of the operating system's.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "KvException.hpp"
#include "KvStack.hpp"

using namespace KvStack;
using KvSocketHandle::Kv_IPv4;
using KvSocketHandle::Kv_IPv6;
using System::String;

namespace {

// Exercises the shared socket stack behind GStack and GBSDStack, first as the operating system
// provides it and then with a fake one supplied by a factory. IncUsage creates the stack on the
// first call and the matching last DecUsage frees it, so the stack pointers are usable only in
// between. TStackUsage holds one usage for a block, while StackFactoryTest clears leftover usages
// and the factory after each of its tests. The address tests need no stack and check parsing
// alone.
struct TAddress {
  TKvIPVersion Version;
  String Text;
  bool operator==(const TAddress&) const = default;
};

// Copies version and text out of the list, because the list and its entries are gone when this
// function returns. A usage must be held by the caller, since GStack is null without one.
std::vector<TAddress> LocalAddresses() {
  TKvStackLocalAddressList List;
  GStack->FillLocalAddresses(List);
  std::vector<TAddress> Result;
  for (int I = 0; I < List.Count(); ++I)
    Result.push_back({List.GetAddress(I)->IPVersion(), List.GetAddress(I)->IPAddress()});
  return Result;
}

bool Contains(const std::vector<TAddress>& AList, const TAddress& AAddress) {
  return std::find(AList.begin(), AList.end(), AAddress) != AList.end();
}

// Linux lists each IPv6 interface address here as 32 hexadecimal digits at the start of a line, so
// ::1 is 31 zeros and a 1. When the file cannot be opened, no line is read and the answer is
// false.
bool MachineHasIPv6Loopback() {
  std::ifstream Interfaces("/proc/net/if_inet6");
  String Line;
  while (std::getline(Interfaces, Line))
    if (Line.rfind("00000000000000000000000000000001", 0) == 0) return true;
  return false;
}

class TFakeStack : public TKvStackBSDBase {
 public:
  static inline int Created = 0;
  static inline int Freed = 0;
  TFakeStack() { ++Created; }
  ~TFakeStack() override { ++Freed; }
  void FillLocalAddresses(TKvStackLocalAddressList& AAddresses) override {
    AAddresses.Add(Kv_IPv4, "192.0.2.7");
    AAddresses.Add(Kv_IPv6, "2001:db8::7");
  }
  void FillServiceNamesForPort(System::Word APort, System::Classes::TStrings& AList) override {
    if (APort == 7) AList.Add("seven");
  }
};

// Puts a factory in place for one test and restores the operating system's stack after it.
class StackFactoryTest : public ::testing::Test {
 protected:
  // The order matters: SetStackFactory throws while a usage is held, so the count is brought to 0
  // before the factory is removed. This also cleans up after a test that stopped halfway.
  void TearDown() override {
    while (TKvStack::UsageCount() > 0) TKvStack::DecUsage();
    TKvStack::SetStackFactory(nullptr);
  }
};

// The usage count around one block.
class TStackUsage {
 public:
  // The destructor releases the usage even when a failed ASSERT leaves the test early.
  TStackUsage() { TKvStack::IncUsage(); }
  ~TStackUsage() { TKvStack::DecUsage(); }
};

}  // namespace

TEST(Stack, ReportsThisMachinesLoopbackAddresses) {
  TStackUsage Usage;
  ASSERT_NE(GStack, nullptr);
  const std::vector<TAddress> Addresses = LocalAddresses();
  EXPECT_TRUE(Contains(Addresses, {Kv_IPv4, "127.0.0.1"}));
  if (MachineHasIPv6Loopback()) {
    EXPECT_TRUE(Contains(Addresses, {Kv_IPv6, "::1"}));
  }
  for (const TAddress& A : Addresses)
    EXPECT_NE(TKvIPAddress::MakeAddressObject(A.Text), nullptr) << A.Text;
}

TEST(Stack, ServiceNamesComeFromTheServicesDatabase) {
  struct Case {
    System::Word Port;
    const char* FirstName;  // the official name, before the aliases; null: no names
  };
  const Case Cases[] = {
      {80, "http"},     {69, "tftp"},  // named for UDP only
      {123, "ntp"},                    // named for UDP only
      {21, "ftp"},                     // its TCP name, not the UDP one (fsp)
      {514, "shell"},                  // likewise (syslog)
      {64999, nullptr},
  };
  TStackUsage Usage;
  for (const Case& C : Cases) {
    // A new list for each port, so names found for one port cannot satisfy the next check.
    System::Classes::TStringList Names;
    GBSDStack->FillServiceNamesForPort(C.Port, Names);
    if (!C.FirstName) {
      EXPECT_EQ(Names.Count(), 0) << C.Port;
      continue;
    }
    ASSERT_GE(Names.Count(), 1) << C.Port;
    EXPECT_EQ(Names[0], C.FirstName) << C.Port;
  }
}

TEST_F(StackFactoryTest, TheStackLivesBetweenFirstIncUsageAndLastDecUsage) {
  TFakeStack::Created = TFakeStack::Freed = 0;
  TKvStack::SetStackFactory([]() -> TKvStackBSDBase* { return new TFakeStack; });
  EXPECT_EQ(GStack, nullptr);
  TKvStack::IncUsage();
  TKvStack::IncUsage();
  EXPECT_EQ(TFakeStack::Created, 1);
  EXPECT_EQ(GStack, GBSDStack);
  EXPECT_EQ(LocalAddresses(),
            (std::vector<TAddress>{{Kv_IPv4, "192.0.2.7"}, {Kv_IPv6, "2001:db8::7"}}));
  EXPECT_THROW(TKvStack::SetStackFactory(nullptr), KvException::EKvException);
  TKvStack::DecUsage();
  EXPECT_NE(GStack, nullptr);
  TKvStack::DecUsage();
  EXPECT_EQ(GStack, nullptr);
  EXPECT_EQ(GBSDStack, nullptr);
  EXPECT_EQ(TFakeStack::Freed, 1);
  TKvStack::DecUsage();  // one too many is ignored
  EXPECT_EQ(TKvStack::UsageCount(), 0);
}

TEST_F(StackFactoryTest, AStackThatFailsToStartLeavesNoUsage) {
  // The factory throws before a stack exists. IncUsage has to pass the exception on and leave the
  // count at 0, or the next call would take the stack for already created.
  TKvStack::SetStackFactory(
      []() -> TKvStackBSDBase* { throw KvException::EKvSocketError("socket", ENETDOWN); });
  EXPECT_THROW(TKvStack::IncUsage(), KvException::EKvSocketError);
  EXPECT_EQ(TKvStack::UsageCount(), 0);
  EXPECT_EQ(GStack, nullptr);
  // Accepted because the failed start left no usage behind. A factory that returns null counts as
  // a failed start too and raises an exception.
  TKvStack::SetStackFactory([]() -> TKvStackBSDBase* { return nullptr; });
  EXPECT_THROW(TKvStack::IncUsage(), KvException::EKvException);
  EXPECT_EQ(TKvStack::UsageCount(), 0);
}

TEST(IPAddress, MakeAddressObjectTakesExactlyIPv4AndIPv6Text) {
  struct Case {
    String Text;
    bool Valid;
    TKvIPVersion Version = Kv_IPv4;
    String Canonical = "";
  };
  const Case Cases[] = {
      {"127.0.0.1", true, Kv_IPv4, "127.0.0.1"},
      {"0.0.0.0", true, Kv_IPv4, "0.0.0.0"},
      {"255.255.255.255", true, Kv_IPv4, "255.255.255.255"},
      {"::", true, Kv_IPv6, "::"},
      {"0:0:0:0:0:0:0:1", true, Kv_IPv6, "::1"},
      {"FE80::1", true, Kv_IPv6, "fe80::1"},
      {"::ffff:1.2.3.4", true, Kv_IPv6, "::ffff:1.2.3.4"},
      {"", false},
      {"localhost", false},
      {"1.2.3", false},
      {"1.2.3.4.5", false},
      {"256.1.1.1", false},
      {" 1.2.3.4", false},
      {"1.2.3.4 ", false},
      {"0x7f.0.0.1", false},
      {"[::1]", false},
      {"::1%lo", false},
      {":::1", false},
      {String("1.2.3.4\0x", 9), false},
      {"0000:0000:0000:0000:0000:ffff:255.255.255.255", true, Kv_IPv6, "::ffff:255.255.255.255"},
      {String(64, '0'), false},
  };
  for (const Case& C : Cases) {
    const std::unique_ptr<TKvIPAddress> Address = TKvIPAddress::MakeAddressObject(C.Text);
    ASSERT_EQ(Address != nullptr, C.Valid) << "'" << C.Text << "'";
    // The check without an object answers the same, whichever version it tries first.
    EXPECT_EQ(TKvIPAddress::IsAddress(C.Text, Kv_IPv4), C.Valid) << "'" << C.Text << "'";
    EXPECT_EQ(TKvIPAddress::IsAddress(C.Text, Kv_IPv6), C.Valid) << "'" << C.Text << "'";
    if (!Address) continue;
    EXPECT_EQ(Address->AddrType(), C.Version) << C.Text;
    EXPECT_EQ(Address->IPAsString(), C.Canonical) << C.Text;
  }
}

TEST(KvIPAddress, TheChecksByHandReadAddressTextAsTheOperatingSystemDoes) {
  for (const char* Text : {"0.0.0.0",
                           "255.255.255.255",
                           "256.1.1.1",
                           "01.1.1.1",
                           "1.1.1",
                           "1.1.1.1.1",
                           "1..1.1",
                           "1.1.1.",
                           ".1.1.1",
                           "1.1.1.1a",
                           "1000.1.1.1",
                           "",
                           "::",
                           "::1",
                           "1::",
                           ":",
                           ":::",
                           "1:2:3:4:5:6:7:8",
                           "1:2:3:4:5:6:7:8:9",
                           "1:2:3:4:5:6:7",
                           "1::2:3:4:5:6:7:8",
                           "1:2:3:4:5:6:7::",
                           "::2:3:4:5:6:7:8",
                           "fd00::1:ABCD",
                           "12345::",
                           "1:::2",
                           "1::2::3",
                           ":1",
                           "1:",
                           "g::",
                           "::ffff:1.2.3.4",
                           "::1.2.3",
                           "1:2:3:4:5:6:1.2.3.4",
                           "1:2:3:4:5:6:7:1.2.3.4",
                           "::1.2.3.4:5",
                           "1.2.3.4::",
                           " ::1",
                           "::1 "}) {
    const std::unique_ptr<TKvIPAddress> Address = TKvIPAddress::MakeAddressObject(Text);
    EXPECT_EQ(TKvIPAddress::IsIPv4Text(Text), Address && Address->AddrType() == Kv_IPv4) << Text;
    EXPECT_EQ(TKvIPAddress::IsIPv6Text(Text), Address && Address->AddrType() == Kv_IPv6) << Text;
  }
}
