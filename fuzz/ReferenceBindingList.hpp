// fuzz/ReferenceBindingList.hpp: a plain reader of binding list text, step by step as the rules
// read (a string list's comma text, Fetch with deletion, the integer syntax, an address object),
// and a plain writer, with none of the fast reader's and writer's shortcuts; the binding list
// fuzz target holds the package's reader and writer to them.
#pragma once

#include <vector>

#include "KvSocketHandle.hpp"

namespace ReferenceBindingList {

struct TBinding {
  System::String IP;
  System::Word Port;
  KvSocketHandle::TKvIPVersion IPVersion;
  bool operator==(const TBinding&) const = default;
};

// The bindings that the text yields, in text order.
std::vector<TBinding> ReadBindings(const System::String& AText);
// The text of the bindings: each as "IP:port" (IPv4) or "[IP]:port" (IPv6), joined by commas.
System::String WriteBindings(const std::vector<TBinding>& ABindings);

}  // namespace ReferenceBindingList
