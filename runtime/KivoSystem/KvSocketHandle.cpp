// runtime/KivoSystem/KvSocketHandle.cpp: socket bindings and the collection of them.
#include "KvSocketHandle.hpp"

#include "KvPublished.hpp"

namespace KvSocketHandle {

namespace {

using namespace System::TypInfo;
using System::Classes::TCollection;

constexpr const char* IPVersionNames[] = {"Kv_IPv4", "Kv_IPv6"};
// The names are indexed by enumeration value, so their order must follow TKvIPVersion: value 1 is
// "Id_IPv6". A new version needs a name and a higher NameCount.
constexpr System::TTypeInfo IPVersionInfo{.Kind = tkEnumeration,
                                          .Name = "TKvIPVersion",
                                          .UnitName = "KvSocketHandle",
                                          .Names = IPVersionNames,
                                          .NameCount = 2};

constexpr TPropInfo SocketHandleProps[] = {
    KvPublished::StrProp<TKvSocketHandle, &TKvSocketHandle::IP, &TKvSocketHandle::SetIP>("IP"),
    KvPublished::OrdProp<TKvSocketHandle, &TKvSocketHandle::IPVersion,
                         &TKvSocketHandle::SetIPVersion>("IPVersion", &TypeInfoKvIPVersion,
                                                         Kv_IPv4),
    KvPublished::OrdProp<TKvSocketHandle, &TKvSocketHandle::Port, &TKvSocketHandle::SetPort>(
        "Port", &System::TypeInfoWord, 0),
};

// PropCount must equal the number of rows in SocketHandleProps; a row added there without raising
// it would lie outside the count.
constexpr System::TTypeInfo SocketHandleInfo{
    .Kind = tkClass,
    .Name = "TKvSocketHandle",
    .UnitName = "KvSocketHandle",
    .Parent = &System::Classes::TCollectionItem::ClassInfo,
    .Create = [](System::TObject* AOwner) -> System::TObject* {
      // The cast is unchecked, so the owner given to Create has to be a collection, not a
      // component.
      auto* Collection = static_cast<TCollection*>(AOwner);
      return new (Collection) TKvSocketHandle(Collection);
    },
    .Props = SocketHandleProps,
    .PropCount = 3};

constexpr System::TTypeInfo SocketHandlesInfo{
    .Kind = tkClass,
    .Name = "TKvSocketHandles",
    .UnitName = "KvSocketHandle",
    .Parent = &TCollection::ClassInfo,
    .Create = [](System::TObject*) -> System::TObject* { return new TKvSocketHandles; }};

}  // namespace

KV_CLASS_IMPL(TKvSocketHandle, SocketHandleInfo)
KV_CLASS_IMPL(TKvSocketHandles, SocketHandlesInfo)

System::PTypeInfo TypeInfoKvIPVersion() { return &IPVersionInfo; }

// TKvSocketHandle

TKvSocketHandle::TKvSocketHandle(TCollection* ACollection) : TCollectionItem(ACollection) {
  // The class check of the type information, cheaper than a dynamic cast: a long binding list
  // creates a binding per entry.
  if (ACollection && ACollection->InheritsFrom(TKvSocketHandles::ClassInfo()))
    FPort = static_cast<const TKvSocketHandles*>(ACollection)->DefaultPort();
}

TKvSocketHandle::~TKvSocketHandle() = default;

void TKvSocketHandle::SetIP(const String& AValue) {
  FIP = AValue;
  Changed(false);
}

void TKvSocketHandle::SetPort(Word AValue) {
  FPort = AValue;
  Changed(false);
}

// Setting the version it already has returns before Changed; SetIP and SetPort call Changed even
// for an equal value.
void TKvSocketHandle::SetIPVersion(TKvIPVersion AValue) {
  if (AValue == FIPVersion) return;
  FIPVersion = AValue;
  Changed(false);
}

// Writes the fields directly instead of through the setters, so copying three values calls Changed
// once, not up to three times.
void TKvSocketHandle::Assign(const System::Classes::TPersistent* ASource) {
  const auto* Source = dynamic_cast<const TKvSocketHandle*>(ASource);
  // A null source fails the cast too, so it reaches the inherited Assign just as an object of
  // another class does, with no field touched here.
  if (!Source) {
    TCollectionItem::Assign(ASource);
    return;
  }
  FIP = Source->FIP;
  FPort = Source->FPort;
  FIPVersion = Source->FIPVersion;
  Changed(false);
}

// TKvSocketHandles

TKvSocketHandles::TKvSocketHandles(System::TClass AItemClass) : TCollection(AItemClass) {
  // Add and Items cast without checking, so a foreign item class has to be refused here.
  if (!AItemClass || !AItemClass->InheritsFrom(TKvSocketHandle::ClassInfo()))
    throw System::SysUtils::EInvalidOperation("The bindings' item class must be a TKvSocketHandle");
}

TKvSocketHandles::~TKvSocketHandles() = default;

TKvSocketHandle* TKvSocketHandles::Add() {
  return static_cast<TKvSocketHandle*>(TCollection::Add());
}

TKvSocketHandle* TKvSocketHandles::Items(int AIndex) const {
  return static_cast<TKvSocketHandle*>(TCollection::Items(AIndex));
}

}  // namespace KvSocketHandle
