// host/check/CheckMachine.cpp: this machine's addresses and a trial bind of a port.
#include "CheckMachine.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "KvStack.hpp"

namespace CheckMachine {

namespace {

using SocketTables::Address16;
using SocketTables::IsMapped;
using SocketTables::TAddress16;

// Answers whether an address belongs to this machine and whether a port can be bound. Both
// questions use one 16-byte address form, in which an IPv4 address sits in the last four bytes, so
// 127.x.x.x shows as 127 in byte 12. The constructor gathers the addresses once; PortState makes a
// fresh trial at each call.
bool IsLoopbackBlock(const TAddress16& AAddress) { return IsMapped(AAddress) && AAddress[12] == 127; }

}  // namespace

THereMachine::THereMachine() {
  KvStack::TKvStack::IncUsage();
  // The usage is held only while the addresses are read. Declared before List, this runs after
  // List is destroyed.
  System::TScopeExit GiveBackUsage([] { KvStack::TKvStack::DecUsage(); });
  KvStack::TKvStackLocalAddressList List;
  KvStack::GStack->FillLocalAddresses(List);
  for (int I = 0; I < List.Count(); ++I)
    if (const auto Address = Address16(List.GetAddress(I)->IPAddress())) FAddresses.insert(*Address);
}

bool THereMachine::IsLocalAddress(const String& AAddress) {
  const std::optional<TAddress16> Address = Address16(AAddress);
  return Address && (IsLoopbackBlock(*Address) || FAddresses.contains(*Address));
}

TPortState THereMachine::PortState(TTransport ATransport, const String& AAddress,
                                   System::Word APort) {
  const std::optional<TAddress16> Address = Address16(AAddress);
  // Text that is no address cannot be tried, so it raises no complaint about the port.
  if (!Address) return TPortState::Free;
  const bool IsV4 = IsMapped(*Address);
  sockaddr_in6 V6{};
  sockaddr_in V4{};
  V6.sin6_family = AF_INET6;
  V6.sin6_port = htons(APort);
  std::memcpy(&V6.sin6_addr, Address->data(), 16);
  V4.sin_family = AF_INET;
  V4.sin_port = htons(APort);
  std::memcpy(&V4.sin_addr, Address->data() + 12, 4);
  const int Type = ATransport == TTransport::TCP ? SOCK_STREAM : SOCK_DGRAM;
  const int Socket = ::socket(IsV4 ? AF_INET : AF_INET6, Type | SOCK_CLOEXEC, 0);
  if (Socket < 0) return TPortState::Free;
  System::TScopeExit Close([Socket] { ::close(Socket); });
  // A listening server reuses addresses that closed connections still hold, and so does the
  // trial; a socket that listens or a datagram socket bound there still refuses it.
  const int On = 1;
  if (ATransport == TTransport::TCP) ::setsockopt(Socket, SOL_SOCKET, SO_REUSEADDR, &On, sizeof On);
  const int Bound = IsV4 ? ::bind(Socket, reinterpret_cast<const sockaddr*>(&V4), sizeof V4)
                         : ::bind(Socket, reinterpret_cast<const sockaddr*>(&V6), sizeof V6);
  // The socket is closed on return, after errno has been read. Failures other than a taken port or
  // a missing permission say nothing about another holder, so they count as free.
  if (Bound == 0) return TPortState::Free;
  if (errno == EADDRINUSE) return TPortState::InUse;
  if (errno != EACCES) return TPortState::Free;
  // Permission was refused before the trial could tell, so the system's tables decide; no answer
  // from them gives Untried.
  const std::optional<bool> Held = SocketTables::SystemHolds(ATransport, *Address, APort);
  return !Held ? TPortState::Untried : *Held ? TPortState::InUse : TPortState::Free;
}

}  // namespace CheckMachine
