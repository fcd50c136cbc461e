// host/check/CheckMachine.hpp: what check --here asks of the machine it runs on: whether an
// address is one of its interfaces' and whether a port is taken.
#pragma once

#include <set>

#include "SocketTables.hpp"

namespace CheckMachine {

using CheckedForm::TTransport;
using System::String;

enum class TPortState {
  Free,
  InUse,    // another socket holds it
  Untried,  // this process may not bind it, and the system's socket tables could not be read
};

class TMachine {
 public:
  virtual ~TMachine() = default;
  // AAddress in its canonical text form.
  virtual bool IsLocalAddress(const String& AAddress) = 0;
  virtual TPortState PortState(TTransport ATransport, const String& AAddress,
                               System::Word APort) = 0;
};

// This machine: its addresses from the socket stack's list, read once, with the whole loopback
// block, which any of its addresses may be bound in, and IPv4 addresses written as mapped IPv6
// ones. A port by trying to bind it, the socket closed at once, so nothing is left open; a port
// this process may not bind is looked up in the system's socket tables.
class THereMachine final : public TMachine {
 public:
  THereMachine();
  bool IsLocalAddress(const String& AAddress) override;
  TPortState PortState(TTransport ATransport, const String& AAddress,
                       System::Word APort) override;

 private:
  std::set<SocketTables::TAddress16> FAddresses;
};

}  // namespace CheckMachine
