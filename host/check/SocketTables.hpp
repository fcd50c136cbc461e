// host/check/SocketTables.hpp: addresses as sixteen bytes, and whether the system's socket tables (/proc/net/tcp, tcp6, udp,
// udp6) show a socket of another process holding a port, for a port that this process may not
// bind to try it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "CheckedForm.hpp"

namespace SocketTables {

using CheckedForm::TTransport;

// An address as sixteen bytes, an IPv4 one mapped (::ffff:a.b.c.d).
using TAddress16 = std::array<unsigned char, 16>;

// An address's text as sixteen bytes; none for text that is no address.
std::optional<TAddress16> Address16(const System::String& AText);
bool IsMapped(const TAddress16& AAddress);

// Whether a table's text (its heading line first) holds a socket whose address and port clash
// with AAddress:APort: the same address, or either of them its family's wildcard (the IPv6
// wildcard taking IPv4 too). Only listening sockets count for TCP; every socket for UDP.
bool TableHolds(std::string_view ATable, TTransport ATransport, const TAddress16& AAddress,
                System::Word APort);

// The answer of this system's tables; none when neither of the transport's tables can be read.
std::optional<bool> SystemHolds(TTransport ATransport, const TAddress16& AAddress,
                                System::Word APort);

}  // namespace SocketTables
