// runtime/KivoSystem/KvStack.hpp: the socket stack: this machine's addresses, the services
// database, address parsing, and the usage count that keeps the stack object alive.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "KvSocketHandle.hpp"

namespace KvStack {

using KvSocketHandle::TKvIPVersion;
using System::String;
using System::Word;

// One address of this machine.
class KV_EXPORT TKvStackLocalAddress : public System::Classes::TCollectionItem {
  KV_CLASS(TKvStackLocalAddress)
 public:
  explicit TKvStackLocalAddress(System::Classes::TCollection* ACollection);
  ~TKvStackLocalAddress() override;
  TKvIPVersion IPVersion() const { return FIPVersion; }
  const String& IPAddress() const { return FIPAddress; }

 private:
  friend class TKvStackLocalAddressList;
  TKvIPVersion FIPVersion = KvSocketHandle::Kv_IPv4;
  String FIPAddress;
};

// This machine's addresses, in the order the stack reported them.
class KV_EXPORT TKvStackLocalAddressList : public System::Classes::TCollection {
  KV_CLASS(TKvStackLocalAddressList)
 public:
  TKvStackLocalAddressList();
  ~TKvStackLocalAddressList() override;
  TKvStackLocalAddress* GetAddress(int AIndex) const;
  TKvStackLocalAddress* Add(TKvIPVersion AIPVersion, const String& AIPAddress);
};

// An IPv4 or IPv6 address, parsed.
class KV_EXPORT TKvIPAddress : public System::TObject {
  KV_CLASS(TKvIPAddress)
 public:
  ~TKvIPAddress() override;
  // A new address for text that the operating system reads as IPv4 or IPv6 (inet_pton), null
  // for anything else, host names included.
  static std::unique_ptr<TKvIPAddress> MakeAddressObject(const String& AIP);
  // Whether MakeAddressObject would give an address for the text, found without building one
  // and without allocating. AFirstTried: the version to try first, where the caller expects it.
  static bool IsAddress(std::string_view AIP, TKvIPVersion AFirstTried = KvSocketHandle::Kv_IPv4);
  // Whether the text is an address of that version as inet_pton reads one, read here by hand:
  // a binding list of a million entries checks a million addresses.
  static bool IsIPv4Text(std::string_view AIP);
  static bool IsIPv6Text(std::string_view AIP);
  TKvIPVersion AddrType() const { return FAddrType; }
  // The address in the operating system's canonical text form.
  String IPAsString() const;

 private:
  using TRawAddress = std::array<System::Byte, 16>;  // network order; IPv4 uses the first 4
  TKvIPAddress(TKvIPVersion AAddrType, const TRawAddress& ARaw);
  TKvIPVersion FAddrType;
  TRawAddress FRaw;
};

class TKvStackBSDBase;
using TKvStackFactory = TKvStackBSDBase* (*)();

// The socket stack. The stack object exists between the first IncUsage and the matching last
// DecUsage; GStack and GBSDStack point to it then, and are null otherwise.
class KV_EXPORT TKvStack : public System::TObject {
  KV_CLASS(TKvStack)
 public:
  ~TKvStack() override;
  // Creates the stack at the first use; an error in creating it leaves the count unchanged.
  static void IncUsage();
  static void DecUsage();
  static int UsageCount();
  // The factory that the first IncUsage calls; null restores the operating system's stack. A
  // factory may fail by raising or by returning null. Raises EKvException while the stack is in
  // use. Returns the factory it replaces (null for the operating system's).
  static TKvStackFactory SetStackFactory(TKvStackFactory AFactory);

  // Appends this machine's IPv4 and IPv6 addresses, loopback included.
  virtual void FillLocalAddresses(TKvStackLocalAddressList& AAddresses) = 0;

 protected:
  TKvStack();
};

// The part of the stack built on the operating system's socket library.
class KV_EXPORT TKvStackBSDBase : public TKvStack {
  KV_CLASS(TKvStackBSDBase)
 public:
  ~TKvStackBSDBase() override;
  // Appends the services database's names of a TCP port: the official name, then its aliases;
  // nothing when the port has no name.
  virtual void FillServiceNamesForPort(Word APort, System::Classes::TStrings& AList) = 0;
};

// The stack in use, between IncUsage and DecUsage.
KV_EXPORT extern TKvStack* GStack;
KV_EXPORT extern TKvStackBSDBase* GBSDStack;

// A new stack on this machine's operating system (getifaddrs, getservbyport_r).
KV_EXPORT TKvStackBSDBase* CreateOSStack();

}  // namespace KvStack
