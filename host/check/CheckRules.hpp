// host/check/CheckRules.hpp: the rules of a form's check, each with its name: the bindings that
// cannot all be bound together, ports that need care, references that find nothing, servers
// without a handler, and, on request, what this machine says of the addresses and ports.
#pragma once

#include <vector>

#include "CheckMachine.hpp"

namespace CheckRules {

using CheckFindings::TFinding;
using System::String;

// Every rule's name, in the order the rules run.
const std::vector<String>& RuleNames();

// A rule as a report describes it: its name, the severity of its findings, and what it finds.
struct TRuleInfo {
  String Name;
  CheckFindings::TSeverity Severity;
  String Description;
};
// Every rule, in the order the rules run.
const std::vector<TRuleInfo>& RuleInfos();

// The events a component with bindings needs one handler of (of those its class publishes) to
// do anything with what it receives.
const std::vector<String>& HandlerEvents();

// The findings of every rule not in AIgnored, sorted by place. AHere, when given, is the machine
// whose addresses and ports the form is checked against.
std::vector<TFinding> Check(const CheckedForm::TCheckedForm& AForm, CheckMachine::TMachine* AHere,
                            const std::vector<String>& AIgnored);

}  // namespace CheckRules
