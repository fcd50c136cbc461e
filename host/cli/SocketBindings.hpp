// host/cli/SocketBindings.hpp: what the host knows of socket-bindings properties: which
// properties hold them, and which entries of a typed list the bindings editor drops (it keeps
// only IP:port entries, silently), each with the reason, so that the host can name them.
#pragma once

#include <vector>

#include "System.TypInfo.hpp"

namespace SocketBindings {

using System::String;

struct TDroppedBinding {
  String Entry;   // the entry as the list's comma text gave it
  String Reason;  // "not an address and port", "the port is not a number", ...
};

// Whether a property of this type holds socket bindings (TKvSocketHandles, or a class of it).
bool IsSocketBindings(System::PTypeInfo AType);

// The entries of a binding list text that are not an IP address (IPv6 in brackets) with a port
// from 0 to 65535, in the text's order; empty entries are skipped, as the editor skips them.
std::vector<TDroppedBinding> DroppedBindings(const String& AText);

// One line for a person: `dropped "garbage": not an address and port`.
String Describe(const TDroppedBinding& ADropped);

}  // namespace SocketBindings
