// host/check/CheckMachine.cpp: this machine's addresses and a trial bind of a port.
#include "CheckMachine.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "KvStack.hpp"

namespace CheckMachine {

THereMachine::THereMachine() {
  KvStack::TKvStack::IncUsage();
  System::TScopeExit GiveBackUsage([] { KvStack::TKvStack::DecUsage(); });
  KvStack::TKvStackLocalAddressList List;
  KvStack::GStack->FillLocalAddresses(List);
  for (int I = 0; I < List.Count(); ++I) FAddresses.insert(List.GetAddress(I)->IPAddress());
}

bool THereMachine::IsLocalAddress(const String& AAddress) { return FAddresses.contains(AAddress); }

bool THereMachine::PortInUse(TTransport ATransport, const String& AAddress, System::Word APort) {
  sockaddr_in6 V6{};
  sockaddr_in V4{};
  const bool IsV6 = inet_pton(AF_INET6, AAddress.c_str(), &V6.sin6_addr) == 1;
  if (!IsV6 && inet_pton(AF_INET, AAddress.c_str(), &V4.sin_addr) != 1) return false;
  V6.sin6_family = AF_INET6;
  V6.sin6_port = htons(APort);
  V4.sin_family = AF_INET;
  V4.sin_port = htons(APort);
  const int Type = ATransport == TTransport::TCP ? SOCK_STREAM : SOCK_DGRAM;
  const int Socket = ::socket(IsV6 ? AF_INET6 : AF_INET, Type | SOCK_CLOEXEC, 0);
  if (Socket < 0) return false;
  System::TScopeExit Close([Socket] { ::close(Socket); });
  // A listening server reuses addresses that closed connections still hold, and so does the
  // trial; a socket that listens or a datagram socket bound there still refuses it.
  const int On = 1;
  if (ATransport == TTransport::TCP) ::setsockopt(Socket, SOL_SOCKET, SO_REUSEADDR, &On, sizeof On);
  const int Bound = IsV6 ? ::bind(Socket, reinterpret_cast<const sockaddr*>(&V6), sizeof V6)
                         : ::bind(Socket, reinterpret_cast<const sockaddr*>(&V4), sizeof V4);
  return Bound != 0 && errno == EADDRINUSE;
}

}  // namespace CheckMachine
