// fuzz/ReferenceBindingList.cpp: the reference reader and writer of binding list text. Its comma-text split
// is written out here on its own, one character at a time, so that it shares nothing with the
// scanner that the package reads through.
#include "ReferenceBindingList.hpp"

#include "KvGlobal.hpp"
#include "KvStack.hpp"

namespace ReferenceBindingList {

namespace {

using System::String;

bool IsBlank(char C) {
  const auto U = static_cast<unsigned char>(C);
  return U >= 1 && U <= ' ';
}

// The comma-text items of the text, into a list of copies.
std::vector<String> CommaTextItems(const String& AValue) {
  std::vector<String> Items;
  const std::size_t End = std::min(AValue.find('\0'), AValue.size());
  std::size_t P = 0;
  const auto SkipBlanks = [&] {
    while (P < End && IsBlank(AValue[P])) ++P;
  };
  SkipBlanks();
  while (P < End) {
    String Item;
    if (AValue[P] == '"') {
      ++P;
      while (P < End) {
        if (AValue[P] != '"') {
          Item += AValue[P++];
        } else if (P + 1 < End && AValue[P + 1] == '"') {
          Item += '"';
          P += 2;
        } else {
          ++P;
          break;
        }
      }
    } else {
      while (P < End && static_cast<unsigned char>(AValue[P]) > ' ' && AValue[P] != ',')
        Item += AValue[P++];
    }
    Items.push_back(Item);
    SkipBlanks();
    if (P < End && AValue[P] == ',') {
      if (P + 1 == End) Items.emplace_back();
      ++P;
      SkipBlanks();
    }
  }
  return Items;
}

}  // namespace

std::vector<TBinding> ReadBindings(const String& AText) {
  std::vector<TBinding> Bindings;
  for (String Item : CommaTextItems(AText)) {
    if (Item.empty()) continue;
    String Address;
    KvSocketHandle::TKvIPVersion Version;
    if (KvGlobal::TextStartsWith(Item, "[")) {
      Item.erase(0, 1);
      Address = KvGlobal::Fetch(Item, "]:");
      Version = KvSocketHandle::Kv_IPv6;
    } else {
      Address = KvGlobal::Fetch(Item, ":");
      Version = KvSocketHandle::Kv_IPv4;
    }
    const System::Integer Port = System::SysUtils::StrToIntDef(Item, -1);
    if (!KvStack::TKvIPAddress::MakeAddressObject(Address) || Port < 0 || Port >= 0x10000)
      continue;
    Bindings.push_back({Address, static_cast<System::Word>(Port), Version});
  }
  return Bindings;
}

String WriteBindings(const std::vector<TBinding>& ABindings) {
  String Text;
  for (const TBinding& Binding : ABindings) {
    if (!Text.empty()) Text += ',';
    const String Port = std::to_string(Binding.Port);
    Text += Binding.IPVersion == KvSocketHandle::Kv_IPv6 ? "[" + Binding.IP + "]:" + Port
                                                         : Binding.IP + ":" + Port;
  }
  return Text;
}

}  // namespace ReferenceBindingList
