// host/check/CheckMachine.hpp: what check --here asks of the machine it runs on: whether an
// address is one of its interfaces' and whether a port is taken.
#pragma once

#include <set>

#include "CheckedForm.hpp"

namespace CheckMachine {

using CheckedForm::TTransport;
using System::String;

class TMachine {
 public:
  virtual ~TMachine() = default;
  // AAddress in its canonical text form.
  virtual bool IsLocalAddress(const String& AAddress) = 0;
  // Whether binding AAddress:APort fails because another socket holds it.
  virtual bool PortInUse(TTransport ATransport, const String& AAddress, System::Word APort) = 0;
};

// This machine: its addresses from the socket stack's list, read once; a port by trying to bind
// it, the socket closed at once, so nothing is left open.
class THereMachine final : public TMachine {
 public:
  THereMachine();
  bool IsLocalAddress(const String& AAddress) override;
  bool PortInUse(TTransport ATransport, const String& AAddress, System::Word APort) override;

 private:
  std::set<String> FAddresses;
};

}  // namespace CheckMachine
