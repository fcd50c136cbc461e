// The binding list text: reading it into a bindings collection and writing it back.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "KvDsnPropEdBindingVCL.hpp"

using namespace KvDsnPropEdBindingVCL;
using namespace KvSocketHandle;
using System::String;

namespace {

// One binding as plain values, so whole collections compare with ==. Initializers give version,
// address and port in that order.
struct TBinding {
  TKvIPVersion Version;
  String IP;
  int Port;
  bool operator==(const TBinding&) const = default;
};

std::ostream& operator<<(std::ostream& AOut, const TBinding& B) {
  return AOut << (B.Version == Kv_IPv6 ? "v6 " : "v4 ") << B.IP << " " << B.Port;
}

// Takes a snapshot by value, which stays valid when the collection is later cleared or refilled.
std::vector<TBinding> Bindings(const TKvSocketHandles& AHandles) {
  std::vector<TBinding> Result;
  for (int I = 0; I < AHandles.Count(); ++I) {
    const TKvSocketHandle* H = AHandles.Items(I);
    Result.push_back({H->IPVersion(), H->IP(), H->Port()});
  }
  return Result;
}

// Bypasses the reader and its checks, so tests can store host names, separators or an unknown
// version. The port must fit a Word; a larger number would wrap in the cast.
void AddBinding(TKvSocketHandles& AHandles, const TBinding& ABinding) {
  TKvSocketHandle* Handle = AHandles.Add();
  Handle->SetIPVersion(ABinding.Version);
  Handle->SetIP(ABinding.IP);
  Handle->SetPort(static_cast<System::Word>(ABinding.Port));
}

// An item class whose factory raises at the Nth binding it is asked for.
int HandlesMade = 0;
// Zero means never fail: the counter is raised before it is compared, so it is at least 1 by then.
int FailAtHandle = 0;
// Stands in for the item class: a collection built with it makes its items through Create, which
// passes itself as the owner, hence the cast to TCollection.
constexpr System::TTypeInfo FailingHandleInfo{
    .Kind = System::TypInfo::tkClass,
    .Name = "TFailingSocketHandle",
    .UnitName = "",
    .Parent = &TKvSocketHandle::ClassInfo,
    .Create = [](System::TObject* AOwner) -> System::TObject* {
      if (++HandlesMade == FailAtHandle) throw System::SysUtils::EInvalidOperation("no memory");
      return new TKvSocketHandle(static_cast<System::Classes::TCollection*>(AOwner));
    }};

}  // namespace

TEST(FillHandleList, ReadsValidEntriesAndDropsTheRest) {
  struct Case {
    String Text;
    std::vector<TBinding> Expected;
    String WrittenBack;
  };
  const Case Cases[] = {
      {"", {}, ""},
      {"0.0.0.0:80,[::]:80", {{Kv_IPv4, "0.0.0.0", 80}, {Kv_IPv6, "::", 80}}, "0.0.0.0:80,[::]:80"},
      {"  0.0.0.0:80 ,  [::]:80  ",
       {{Kv_IPv4, "0.0.0.0", 80}, {Kv_IPv6, "::", 80}},
       "0.0.0.0:80,[::]:80"},
      {"0.0.0.0:80\t[::]:80",
       {{Kv_IPv4, "0.0.0.0", 80}, {Kv_IPv6, "::", 80}},
       "0.0.0.0:80,[::]:80"},
      {"\"10.0.0.1:21\",\"[::1]:22\"",
       {{Kv_IPv4, "10.0.0.1", 21}, {Kv_IPv6, "::1", 22}},
       "10.0.0.1:21,[::1]:22"},
      {"127.0.0.1,127.0.0.1:,127.0.0.1:-1,127.0.0.1:65536,127.0.0.1:80:81,::1:80,localhost:80,"
       "10.1.1.1:8080,[::1],[::1]80,[]:80,[localhost]:80,:80,[::1]:,1.2.3.4:8o,[fe80::1%lo]:80",
       {{Kv_IPv4, "10.1.1.1", 8080}},
       "10.1.1.1:8080"},
      {"127.0.0.1:0,127.0.0.1:65535",
       {{Kv_IPv4, "127.0.0.1", 0}, {Kv_IPv4, "127.0.0.1", 65535}},
       "127.0.0.1:0,127.0.0.1:65535"},
      {"127.0.0.1:$50,127.0.0.1:+80,127.0.0.1:0x1F90,127.0.0.1:080,127.0.0.1:$10000",
       {{Kv_IPv4, "127.0.0.1", 80},
        {Kv_IPv4, "127.0.0.1", 80},
        {Kv_IPv4, "127.0.0.1", 8080},
        {Kv_IPv4, "127.0.0.1", 80}},
       "127.0.0.1:80,127.0.0.1:80,127.0.0.1:8080,127.0.0.1:80"},
      {"[127.0.0.1]:80", {{Kv_IPv6, "127.0.0.1", 80}}, "[127.0.0.1]:80"},
      {"[::ffff:1.2.3.4]:443,[0:0::1]:1",
       {{Kv_IPv6, "::ffff:1.2.3.4", 443}, {Kv_IPv6, "0:0::1", 1}},
       "[::ffff:1.2.3.4]:443,[0:0::1]:1"},
      {"1.2.3.4:80,5.6.7.8:9,1.2.3.4:80",
       {{Kv_IPv4, "1.2.3.4", 80}, {Kv_IPv4, "5.6.7.8", 9}, {Kv_IPv4, "1.2.3.4", 80}},
       "1.2.3.4:80,5.6.7.8:9,1.2.3.4:80"},
      {",,1.2.3.4:1,,", {{Kv_IPv4, "1.2.3.4", 1}}, "1.2.3.4:1"},
      {"127.0.0.1,10.0.0.1:80", {{Kv_IPv4, "10.0.0.1", 80}}, "10.0.0.1:80"},
  };
  for (const Case& C : Cases) {
    TKvSocketHandles Handles;
    AddBinding(Handles, {Kv_IPv6, "::2", 2});  // whatever was there goes
    FillHandleList(C.Text, Handles);
    EXPECT_EQ(Bindings(Handles), C.Expected) << "text: " << C.Text;
    EXPECT_EQ(GetListValues(Handles), C.WrittenBack) << "text: " << C.Text;
    EXPECT_EQ(Handles.UpdateCount(), 0);
  }
}

TEST(GetListValues, WritesEveryBindingAsItsAddressTextHoldsIt) {
  struct Case {
    std::vector<TBinding> Bindings;
    String Text;
  };
  const Case Cases[] = {
      {{}, ""},
      {{{Kv_IPv4, "0.0.0.0", 0}}, "0.0.0.0:0"},
      {{{Kv_IPv6, "::", 65535}, {Kv_IPv4, "1.2.3.4", 7}}, "[::]:65535,1.2.3.4:7"},
      {{{Kv_IPv4, "my host", 80}, {Kv_IPv6, "\"q\"", 1}}, "my host:80,[\"q\"]:1"},
      {{{Kv_IPv4, "a", 1}, {static_cast<TKvIPVersion>(2), "b", 2}, {Kv_IPv4, "c", 3}}, "a:1,,c:3"},
      {{{static_cast<TKvIPVersion>(7), "b", 2}}, ""},
      {{{static_cast<TKvIPVersion>(7), "b", 2}, {Kv_IPv4, "c", 3}}, ",c:3"},
  };
  for (const Case& C : Cases) {
    TKvSocketHandles Handles;
    for (const TBinding& B : C.Bindings) AddBinding(Handles, B);
    EXPECT_EQ(GetListValues(Handles), C.Text);
  }
}

TEST(BindingListText, AnAddressTextHoldingSeparatorsComesBackSplit) {
  TKvSocketHandles Handles;
  AddBinding(Handles, {Kv_IPv4, "127.0.0.1,10.0.0.1", 80});
  AddBinding(Handles, {Kv_IPv4, "192.0.2.1 192.0.2.2", 81});
  AddBinding(Handles, {Kv_IPv4, "localhost", 82});
  const String Text = GetListValues(Handles);
  EXPECT_EQ(Text, "127.0.0.1,10.0.0.1:80,192.0.2.1 192.0.2.2:81,localhost:82");
  FillHandleList(Text, Handles);
  EXPECT_EQ(Bindings(Handles),
            (std::vector<TBinding>{{Kv_IPv4, "10.0.0.1", 80}, {Kv_IPv4, "192.0.2.2", 81}}));
}

// The first read may drop entries, but what it accepts must survive any number of round trips. In
// the second text ::1:9 goes and $FF becomes 255; from then on nothing changes.
TEST(BindingListText, ReadingWhatWasWrittenGivesTheSameCollection) {
  const String Texts[] = {
      "0.0.0.0:80,[::]:80",
      "[127.0.0.1]:0,::1:9,1.1.1.1:65535,[::ffff:10.0.0.1]:$FF",
      " \"10.0.0.1:1\" , , [2001:db8::1]:+443 ,10.0.0.1:1",
      "",
  };
  for (const String& Text : Texts) {
    TKvSocketHandles First;
    FillHandleList(Text, First);
    const String Written = GetListValues(First);
    TKvSocketHandles Second;
    FillHandleList(Written, Second);
    // Compared with the first reading and not with Text, which may hold entries that were rightly
    // dropped.
    EXPECT_EQ(Bindings(Second), Bindings(First)) << Text;
    EXPECT_EQ(GetListValues(Second), Written) << Text;
  }
}

TEST(BindingListText, ReadingWhatWasWrittenIsStableForGeneratedTexts) {
  // Entries built from the pieces of the format, valid and broken ones mixed, some quoted, joined
  // by the separators the reader knows; the seed is fixed so that a failure repeats.
  const char* const Addresses[] = {"1.2.3.4", "::1", "::ffff:10.0.0.1", "fe80::",         "0.0.0.0",
                                   "host",    "",    "1.2.3",           "1.2.3.4,5.6.7.8"};
  const char* const Ports[] = {"80", "0", "65535", "65536", "-1", "+8", "0x1F", "$FF", "", "8o"};
  // A and P stand for an address and a port picked at random, and other characters are copied as
  // they are: "[A]:P" can become "[::1]:80" or the broken "[host]:8o".
  const char* const Shapes[] = {"A:P",      "[A]:P",   "A",         "[A]P",       "A:P:P",
                                "[A]:P]:P", "\"A:P\"", "\"[A]:P\"", "\"A\"\":P\""};
  const char* const Separators[] = {",", " ", " , ", ",,", "\t", "\x01"};
  std::mt19937 Random(20261222);
  // Takes the remainder of the raw generator output, which the standard fixes for mt19937. A
  // distribution class could give other texts with another standard library.
  const auto Pick = [&](const auto& AChoices) {
    return String(AChoices[Random() % std::size(AChoices)]);
  };
  int WithBindings = 0;
  for (int Round = 0; Round < 2000; ++Round) {
    String Text;
    // Zero to four entries, so the empty text is generated as well.
    for (int Entry = Random() % 5; Entry > 0; --Entry) {
      if (!Text.empty()) Text += Pick(Separators);
      for (const char C : Pick(Shapes))
        Text += C == 'A' ? Pick(Addresses) : C == 'P' ? Pick(Ports) : String(1, C);
    }
    TKvSocketHandles First;
    FillHandleList(Text, First);
    WithBindings += First.Count() > 0;
    const String Written = GetListValues(First);
    TKvSocketHandles Second;
    FillHandleList(Written, Second);
    // ASSERT ends the test at the first bad text instead of reporting up to 2000 of them.
    ASSERT_EQ(Bindings(Second), Bindings(First)) << Text;
    ASSERT_EQ(GetListValues(Second), Written) << Text;
  }
  // Without this, a reader that rejected everything would pass, since two empty collections are
  // always equal.
  EXPECT_GT(WithBindings, 300);  // a good share of the texts reach the accepting paths
}

TEST(FillHandleList, AFailurePartWayKeepsWhatWasAddedAndEndsTheUpdate) {
  TKvSocketHandles Handles(&FailingHandleInfo);
  HandlesMade = 0;
  FailAtHandle = 0;
  AddBinding(Handles, {Kv_IPv4, "9.9.9.9", 9});
  HandlesMade = 0;
  FailAtHandle = 3;
  EXPECT_THROW(FillHandleList("1.1.1.1:1,bad,[::1]:2,3.3.3.3:3,4.4.4.4:4", Handles),
               System::SysUtils::EInvalidOperation);
  EXPECT_EQ(Bindings(Handles),
            (std::vector<TBinding>{{Kv_IPv4, "1.1.1.1", 1}, {Kv_IPv6, "::1", 2}}));
  EXPECT_EQ(Handles.UpdateCount(), 0);
}
