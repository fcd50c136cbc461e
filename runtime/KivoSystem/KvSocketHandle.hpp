// runtime/KivoSystem/KvSocketHandle.hpp: socket bindings (address, port and IP version) and the
// collection of them that a server listens on.
#pragma once

#include "System.Classes.hpp"

namespace KvSocketHandle {

using System::String;
using System::Word;

enum TKvIPVersion : std::uint8_t { Kv_IPv4 = 0, Kv_IPv6 = 1 };
KV_EXPORT System::PTypeInfo TypeInfoKvIPVersion();

// One binding. A new one is IPv4 on its collection's default port with an empty address.
class KV_EXPORT TKvSocketHandle : public System::Classes::TCollectionItem {
  KV_CLASS(TKvSocketHandle)
 public:
  explicit TKvSocketHandle(System::Classes::TCollection* ACollection);
  ~TKvSocketHandle() override;

  const String& IP() const { return FIP; }
  void SetIP(const String& AValue);
  Word Port() const { return FPort; }
  void SetPort(Word AValue);
  TKvIPVersion IPVersion() const { return FIPVersion; }
  // Changes the version only; the address and port stay as they are.
  void SetIPVersion(TKvIPVersion AValue);

  // Copies IP, Port and IPVersion of another binding.
  void Assign(const System::Classes::TPersistent* ASource) override;

 private:
  String FIP;
  Word FPort = 0;
  TKvIPVersion FIPVersion = Kv_IPv4;
};

// The bindings of a server, created without owner.
class KV_EXPORT TKvSocketHandles : public System::Classes::TCollection {
  KV_CLASS(TKvSocketHandles)
 public:
  // AItemClass: TKvSocketHandle or a class derived from it (EInvalidOperation otherwise).
  explicit TKvSocketHandles(System::TClass AItemClass = TKvSocketHandle::ClassInfo());
  ~TKvSocketHandles() override;

  TKvSocketHandle* Add();
  TKvSocketHandle* Items(int AIndex) const;
  Word DefaultPort() const { return FDefaultPort; }
  void SetDefaultPort(Word AValue) { FDefaultPort = AValue; }

 private:
  Word FDefaultPort = 0;
};

}  // namespace KvSocketHandle
