// runtime/KivoSystem/KvStack.cpp: the socket stack on the operating system's socket library, its
// usage count, and address parsing.
#include "KvStack.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "KvException.hpp"

namespace KvStack {

TKvStack* GStack = nullptr;
TKvStackBSDBase* GBSDStack = nullptr;

namespace {

using namespace System::TypInfo;
using KvSocketHandle::Kv_IPv4;
using KvSocketHandle::Kv_IPv6;
using System::Classes::TCollection;

constexpr System::TTypeInfo LocalAddressInfo{
    .Kind = tkClass,
    .Name = "TKvStackLocalAddress",
    .UnitName = "KvStack",
    .Parent = &System::Classes::TCollectionItem::ClassInfo,
    .Create = [](System::TObject* AOwner) -> System::TObject* {
      return new TKvStackLocalAddress(static_cast<TCollection*>(AOwner));
    }};
constexpr System::TTypeInfo LocalAddressListInfo{
    .Kind = tkClass,
    .Name = "TKvStackLocalAddressList",
    .UnitName = "KvStack",
    .Parent = &TCollection::ClassInfo,
    .Create = [](System::TObject*) -> System::TObject* { return new TKvStackLocalAddressList; }};
constexpr System::TTypeInfo IPAddressInfo{.Kind = tkClass,
                                          .Name = "TKvIPAddress",
                                          .UnitName = "KvStack",
                                          .Parent = &System::TObject::ClassInfo};
constexpr System::TTypeInfo StackInfo{.Kind = tkClass,
                                      .Name = "TKvStack",
                                      .UnitName = "KvStack",
                                      .Parent = &System::TObject::ClassInfo};
constexpr System::TTypeInfo StackBSDBaseInfo{.Kind = tkClass,
                                             .Name = "TKvStackBSDBase",
                                             .UnitName = "KvStack",
                                             .Parent = &TKvStack::ClassInfo};

constexpr std::size_t MaxServiceEntrySize = 1 << 20;

int UsageCounter = 0;
TKvStackFactory StackFactory = nullptr;  // null: the operating system's stack

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

bool IsHexDigit(char C) { return IsDigit(C) || ((C | 0x20) >= 'a' && (C | 0x20) <= 'f'); }

// inet_pton reads up to the first NUL; a text holding one is not an address as a whole.
bool HoldsNul(std::string_view AText) { return AText.find('\0') != std::string_view::npos; }

// Text of an IPv4 or IPv6 socket address; empty for any other family.
String AddressText(const sockaddr* AAddress) {
  char Buffer[INET6_ADDRSTRLEN] = {};
  const void* Raw = nullptr;
  if (AAddress->sa_family == AF_INET)
    Raw = &reinterpret_cast<const sockaddr_in*>(AAddress)->sin_addr;
  else if (AAddress->sa_family == AF_INET6)
    Raw = &reinterpret_cast<const sockaddr_in6*>(AAddress)->sin6_addr;
  if (!Raw || !inet_ntop(AAddress->sa_family, Raw, Buffer, sizeof Buffer)) return {};
  return Buffer;
}

class TKvStackOS : public TKvStackBSDBase {
 public:
  void FillLocalAddresses(TKvStackLocalAddressList& AAddresses) override {
    ifaddrs* List = nullptr;
    if (getifaddrs(&List) != 0) throw KvException::EKvSocketError("getifaddrs", errno);
    System::TScopeExit FreeList([List] { freeifaddrs(List); });
    System::TUpdateGuard<TCollection> Update(AAddresses);
    for (const ifaddrs* Entry = List; Entry; Entry = Entry->ifa_next) {
      if (!Entry->ifa_addr) continue;
      const String Text = AddressText(Entry->ifa_addr);
      if (Text.empty()) continue;
      AAddresses.Add(Entry->ifa_addr->sa_family == AF_INET6 ? Kv_IPv6 : Kv_IPv4, Text);
    }
  }

  // The names of the port's TCP entry in the services database, else of its UDP entry: the
  // library serves both, and some well-known ports (tftp, ntp, bootps) are named for UDP only.
  void FillServiceNamesForPort(Word APort, System::Classes::TStrings& AList) override {
    std::vector<char> Buffer(1024);
    servent Entry{};
    const servent* Found = FindService(APort, "tcp", Entry, Buffer);
    if (!Found) Found = FindService(APort, "udp", Entry, Buffer);
    if (!Found) return;
    System::TUpdateGuard<System::Classes::TStrings> Update(AList);
    AList.Add(Found->s_name);
    for (char** Alias = Found->s_aliases; Alias && *Alias; ++Alias) AList.Add(*Alias);
  }

 private:
  // The services database's entry of the port for the protocol, held in AEntry and ABuffer;
  // null when it has none.
  static const servent* FindService(Word APort, const char* AProtocol, servent& AEntry,
                                    std::vector<char>& ABuffer) {
    servent* Found = nullptr;
    int Error = 0;
    // An entry larger than the buffer asks for a larger one; a runaway database stops at 1 MiB.
    while ((Error = getservbyport_r(htons(APort), AProtocol, &AEntry, ABuffer.data(),
                                    ABuffer.size(), &Found)) == ERANGE &&
           ABuffer.size() < MaxServiceEntrySize)
      ABuffer.resize(ABuffer.size() * 2);
    return Error == 0 ? Found : nullptr;
  }
};

}  // namespace

KV_CLASS_IMPL(TKvStackLocalAddress, LocalAddressInfo)
KV_CLASS_IMPL(TKvStackLocalAddressList, LocalAddressListInfo)
KV_CLASS_IMPL(TKvIPAddress, IPAddressInfo)
KV_CLASS_IMPL(TKvStack, StackInfo)
KV_CLASS_IMPL(TKvStackBSDBase, StackBSDBaseInfo)

// TKvStackLocalAddress, TKvStackLocalAddressList

TKvStackLocalAddress::TKvStackLocalAddress(TCollection* ACollection)
    : TCollectionItem(ACollection) {}
TKvStackLocalAddress::~TKvStackLocalAddress() = default;

TKvStackLocalAddressList::TKvStackLocalAddressList()
    : TCollection(TKvStackLocalAddress::ClassInfo()) {}
TKvStackLocalAddressList::~TKvStackLocalAddressList() = default;

TKvStackLocalAddress* TKvStackLocalAddressList::GetAddress(int AIndex) const {
  return static_cast<TKvStackLocalAddress*>(Items(AIndex));
}

TKvStackLocalAddress* TKvStackLocalAddressList::Add(TKvIPVersion AIPVersion,
                                                    const String& AIPAddress) {
  auto* Item = static_cast<TKvStackLocalAddress*>(TCollection::Add());
  Item->FIPVersion = AIPVersion;
  Item->FIPAddress = AIPAddress;
  return Item;
}

// TKvIPAddress

TKvIPAddress::TKvIPAddress(TKvIPVersion AAddrType, const TRawAddress& ARaw)
    : FAddrType(AAddrType), FRaw(ARaw) {}
TKvIPAddress::~TKvIPAddress() = default;

std::unique_ptr<TKvIPAddress> TKvIPAddress::MakeAddressObject(const String& AIP) {
  if (HoldsNul(AIP)) return nullptr;
  TRawAddress Raw{};
  if (inet_pton(AF_INET, AIP.c_str(), Raw.data()) == 1)
    return std::unique_ptr<TKvIPAddress>(new TKvIPAddress(Kv_IPv4, Raw));
  if (inet_pton(AF_INET6, AIP.c_str(), Raw.data()) == 1)
    return std::unique_ptr<TKvIPAddress>(new TKvIPAddress(Kv_IPv6, Raw));
  return nullptr;
}

bool TKvIPAddress::IsAddress(std::string_view AIP, TKvIPVersion AFirstTried) {
  return AFirstTried == Kv_IPv6 ? IsIPv6Text(AIP) || IsIPv4Text(AIP)
                                : IsIPv4Text(AIP) || IsIPv6Text(AIP);
}

// Four parts of one to three digits, 0 to 255, without leading zeros, as inet_pton reads them.
bool TKvIPAddress::IsIPv4Text(std::string_view AText) {
  const char* P = AText.data();
  const char* const End = P + AText.size();
  for (int Part = 0;; ++Part) {
    const char* const Start = P;
    unsigned Value = 0;
    while (P < End && IsDigit(*P) && P - Start < 3) Value = Value * 10 + (*P++ - '0');
    if (P == Start || Value > 255 || (P - Start > 1 && *Start == '0')) return false;
    if (Part == 3) return P == End;
    if (P == End || *P++ != '.') return false;
  }
}

// Groups of one to four hexadecimal digits between colons, eight of them, or fewer with one
// "::" standing for at least one; the last two may be an IPv4 address; as inet_pton reads them.
bool TKvIPAddress::IsIPv6Text(std::string_view AText) {
  const char* P = AText.data();
  const char* const End = P + AText.size();
  if (P == End) return false;
  int Groups = 0;
  bool Gap = false;
  if (*P == ':') {
    if (End - P < 2 || P[1] != ':') return false;
    P += 2;
    Gap = true;
  }
  while (P < End) {
    const char* const Start = P;
    while (P < End && IsHexDigit(*P) && P - Start < 5) ++P;
    if (P < End && *P == '.') {
      if (!IsIPv4Text({Start, static_cast<std::size_t>(End - Start)})) return false;
      Groups += 2;
      break;
    }
    if (P == Start || P - Start > 4 || ++Groups > 8) return false;
    if (P == End) break;
    if (*P++ != ':' || P == End) return false;
    if (*P == ':') {
      if (Gap) return false;
      Gap = true;
      ++P;
    }
  }
  return Gap ? Groups < 8 : Groups == 8;
}

String TKvIPAddress::IPAsString() const {
  char Buffer[INET6_ADDRSTRLEN] = {};
  inet_ntop(FAddrType == Kv_IPv6 ? AF_INET6 : AF_INET, FRaw.data(), Buffer, sizeof Buffer);
  return Buffer;
}

// TKvStack

TKvStack::TKvStack() = default;
TKvStack::~TKvStack() = default;
TKvStackBSDBase::~TKvStackBSDBase() = default;

void TKvStack::IncUsage() {
  if (UsageCounter == 0) {
    TKvStackBSDBase* Stack = StackFactory ? StackFactory() : CreateOSStack();
    if (!Stack) throw KvException::EKvException("The socket stack could not be created");
    GStack = Stack;
    GBSDStack = Stack;
  }
  ++UsageCounter;
}

void TKvStack::DecUsage() {
  if (UsageCounter == 0 || --UsageCounter > 0) return;
  TKvStack* Stack = GStack;
  GStack = nullptr;
  GBSDStack = nullptr;
  delete Stack;
}

int TKvStack::UsageCount() { return UsageCounter; }

TKvStackFactory TKvStack::SetStackFactory(TKvStackFactory AFactory) {
  if (UsageCounter > 0)
    throw KvException::EKvException("The socket stack cannot be replaced while it is in use");
  const TKvStackFactory Previous = StackFactory;
  StackFactory = AFactory;
  return Previous;
}

TKvStackBSDBase* CreateOSStack() { return new TKvStackOS; }

}  // namespace KvStack
