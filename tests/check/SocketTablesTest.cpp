// The system's socket tables as check --here reads them for a port it may not bind: which
// sockets hold an address and port, in a small table of each family.
#include "SocketTables.hpp"

#include <gtest/gtest.h>

using CheckedForm::TTransport;
using SocketTables::Address16;
using SocketTables::TableHolds;

namespace {

// 127.0.0.1:80 listening, 0.0.0.0:443 listening, 10.0.0.1:22 connected (not listening).
constexpr const char* TcpTable =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid\n"
    "   0: 0100007F:0050 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0\n"
    "   1: 00000000:01BB 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0\n"
    "   2: 0100000A:0016 0200000A:D431 01 00000000:00000000 00:00000000 00000000     0\n";
// [::]:53 bound, a datagram socket.
constexpr const char* Udp6Table =
    "  sl  local_address                         remote_address                        st\n"
    "   0: 00000000000000000000000000000000:0035 00000000000000000000000000000000:0000 07\n";

}  // namespace

TEST(SocketTables, TheSocketsHoldingAPortAreFoundByAddressOrWildcard) {
  struct TCase {
    const char* Table;
    TTransport Transport;
    const char* Address;
    int Port;
    bool Held;
  };
  const TCase Cases[] = {
      {TcpTable, TTransport::TCP, "127.0.0.1", 80, true},
      {TcpTable, TTransport::TCP, "0.0.0.0", 80, true},    // the wildcard takes 127.0.0.1
      {TcpTable, TTransport::TCP, "127.0.0.2", 80, false},
      {TcpTable, TTransport::TCP, "127.0.0.1", 81, false},
      {TcpTable, TTransport::TCP, "10.0.0.5", 443, true},  // held by the wildcard
      {TcpTable, TTransport::TCP, "::1", 443, false},      // the IPv4 wildcard takes no IPv6
      {TcpTable, TTransport::TCP, "10.0.0.1", 22, false},  // a connection, not a listener
      {Udp6Table, TTransport::UDP, "::1", 53, true},
      {Udp6Table, TTransport::UDP, "192.0.2.7", 53, true},  // the IPv6 wildcard takes IPv4 too
      {Udp6Table, TTransport::UDP, "::1", 54, false},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::string(C.Address) + ":" + std::to_string(C.Port));
    EXPECT_EQ(TableHolds(C.Table, C.Transport, *Address16(C.Address), C.Port), C.Held);
  }
}
