// bindings/KvDsnPropEdBindingVCL.cpp: the binding list text and its conversion to and from a
// bindings collection.
#include "KvDsnPropEdBindingVCL.hpp"

#include "KvGlobal.hpp"
#include "KvStack.hpp"

namespace KvDsnPropEdBindingVCL {

System::Integer KvPropEdBindingEntry = 0;

namespace {

using KvSocketHandle::TKvSocketHandle;
using KvSocketHandle::TKvSocketHandles;
using System::String;

// One entry: "IP:port" for IPv4, "[IP]:port" for IPv6; empty for any other version.
String HandleText(const TKvSocketHandle& AHandle) {
  switch (AHandle.IPVersion()) {
    case KvSocketHandle::Id_IPv4:
      return KvGlobal::KivoFormat("%s:%d", {AHandle.IP(), System::Int64{AHandle.Port()}});
    case KvSocketHandle::Id_IPv6:
      return KvGlobal::KivoFormat("[%s]:%d", {AHandle.IP(), System::Int64{AHandle.Port()}});
  }
  return String();
}

// True when the stack reads the text as an IPv4 or IPv6 address.
bool IsValidBindingIP(const String& AIP) {
  return KvStack::TKvIPAddress::MakeAddressObject(AIP) != nullptr;
}

}  // namespace

void FillHandleList(const String& AText, TKvSocketHandles& AHandles) {
  System::TUpdateGuard<System::Classes::TCollection> Update(AHandles);
  AHandles.Clear();
  System::Classes::TStringList Items;
  Items.SetCommaText(AText);
  for (int I = 0; I < Items.Count(); ++I) {
    String Item = Items.Get(I);
    if (Item.empty()) continue;
    String Address;
    KvSocketHandle::TKvIPVersion Version;
    if (KvGlobal::TextStartsWith(Item, "[")) {
      Item.erase(0, 1);
      Address = KvGlobal::Fetch(Item, "]:");
      Version = KvSocketHandle::Id_IPv6;
    } else {
      Address = KvGlobal::Fetch(Item, ":");
      Version = KvSocketHandle::Id_IPv4;
    }
    const System::Integer Port = System::SysUtils::StrToIntDef(Item, -1);
    if (!IsValidBindingIP(Address) || Port < 0 || Port >= 0x10000) continue;
    TKvSocketHandle* Handle = AHandles.Add();
    Handle->SetIPVersion(Version);
    Handle->SetIP(Address);
    Handle->SetPort(static_cast<System::Word>(Port));
  }
}

String GetListValues(const TKvSocketHandles& AHandles) {
  String Result;
  for (int I = 0; I < AHandles.Count(); ++I) {
    Result += ',';
    Result += HandleText(*AHandles.Items(I));
  }
  if (!Result.empty()) Result.erase(0, 1);
  return Result;
}

}  // namespace KvDsnPropEdBindingVCL
