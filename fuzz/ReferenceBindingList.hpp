// fuzz/ReferenceBindingList.hpp: a plain reader of binding list text, step by step as the rules
// read (a string list's comma text, Fetch with deletion, the integer syntax, an address object),
// with none of the fast reader's shortcuts; the binding list fuzz target holds the package's
// reader to it.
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

}  // namespace ReferenceBindingList
