// host/check/CheckRules.cpp: the rules, one function each, over the checked form.
#include "CheckRules.hpp"

#include <algorithm>
#include <map>
#include <tuple>

namespace CheckRules {

namespace {

using namespace CheckedForm;
using CheckFindings::TSeverity;

// One binding of the form with its component, in the form's order.
struct TBound {
  const TCheckedComponent* Component;
  const TCheckedBinding* Binding;
  String Shown() const { return Binding->Entry() + " on " + Component->Name; }
};

struct TContext {
  const TCheckedForm& Form;
  std::vector<TBound> Bound;
  // The bindings that share a transport and a port, each group in the form's order. Port 0 takes
  // a port the system picks, a different one for each binding: those share nothing.
  std::vector<std::vector<TBound>> SharedPorts;
  CheckMachine::TMachine* Here;
};

using TFindings = std::vector<TFinding>;

struct TRule {
  const char* Name;
  TSeverity Severity;
  void (*Run)(const TContext&, const TRule&, TFindings&);
  bool NeedsHere = false;
};

void Report(const TRule& ARule, const TBound& AAt, const String& AText, TFindings& AOut) {
  AOut.push_back({ARule.Severity, ARule.Name, AAt.Component->Name, AAt.Binding->Place, AText});
}

// Reports each binding at most once, for the first binding before it on its port that APairs
// with it.
template <class F>
void EachLaterOfPair(const TContext& AContext, F APairs) {
  for (const std::vector<TBound>& Group : AContext.SharedPorts)
    for (std::size_t J = 1; J < Group.size(); ++J)
      for (std::size_t I = 0; I < J; ++I)
        if (APairs(Group[I], Group[J])) break;
}

void DuplicateBinding(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  EachLaterOfPair(AContext, [&](const TBound& First, const TBound& Again) {
    if (First.Binding->Address != Again.Binding->Address) return false;
    Report(ARule, Again,
           First.Component == Again.Component
               ? Again.Binding->Entry() + " is bound twice on " + Again.Component->Name
               : Again.Shown() + " is already bound on " + First.Component->Name,
           AOut);
    return true;
  });
}

void OverlappingBinding(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  EachLaterOfPair(AContext, [&](const TBound& A, const TBound& B) {
    const bool Overlap = A.Binding->IsAddress && B.Binding->IsAddress &&
                         A.Binding->IPVersion == B.Binding->IPVersion &&
                         A.Binding->IsWildcard() != B.Binding->IsWildcard();
    if (!Overlap) return false;
    const TBound& Wildcard = A.Binding->IsWildcard() ? A : B;
    const TBound& Specific = A.Binding->IsWildcard() ? B : A;
    Report(ARule, B,
           Specific.Shown() + " overlaps " + Wildcard.Shown() +
               ": the wildcard already takes every address of its family on that port",
           AOut);
    return true;
  });
}

bool IsIPv6Wildcard(const TCheckedBinding& ABinding) {
  return ABinding.IPVersion == KvSocketHandle::Id_IPv6 && ABinding.Address == "::";
}

void DualStackOverlap(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  EachLaterOfPair(AContext, [&](const TBound& A, const TBound& B) {
    const bool AWild = IsIPv6Wildcard(*A.Binding);
    const bool Overlap =
        AWild ? B.Binding->IPVersion == KvSocketHandle::Id_IPv4
              : IsIPv6Wildcard(*B.Binding) && A.Binding->IPVersion == KvSocketHandle::Id_IPv4;
    if (!Overlap) return false;
    const TBound& Wildcard = AWild ? A : B;
    const TBound& IPv4 = AWild ? B : A;
    Report(ARule, B,
           IPv4.Shown() + " and " + Wildcard.Shown() +
               " share a port: a dual-stack system gives the IPv6 wildcard IPv4 too and refuses "
               "the second of them, unless the IPv6 socket is IPv6-only",
           AOut);
    return true;
  });
}

void PrivilegedPort(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const TBound& B : AContext.Bound)
    if (B.Binding->Port > 0 && B.Binding->Port < 1024)
      Report(ARule, B, B.Shown() + ": a port under 1024 needs privileges to bind", AOut);
}

void AnyPort(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const TBound& B : AContext.Bound)
    if (B.Binding->Port == 0)
      Report(ARule, B, B.Shown() + ": port 0 lets the system pick a port, which no client can know",
             AOut);
}

void DanglingReference(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const TCheckedComponent& C : AContext.Form.Components)
    for (const TCheckedReference& R : C.References) {
      // Module2.Log1 names a component of another module, which this form cannot tell about.
      const std::size_t Dot = R.Target.find('.');
      if (Dot != String::npos &&
          !System::SysUtils::SameText(R.Target.substr(0, Dot), AContext.Form.Name))
        continue;
      AOut.push_back({ARule.Severity, ARule.Name, C.Name, R.Place,
                      C.Name + "." + R.Property + " names " + R.Target + ", which the form lacks"});
    }
}

void NoHandler(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const TCheckedComponent& C : AContext.Form.Components) {
    std::vector<String> Needed;
    for (const String& Event : HandlerEvents())
      if (std::find(C.Events.begin(), C.Events.end(), Event) != C.Events.end())
        Needed.push_back(Event);
    const bool Handled = std::any_of(Needed.begin(), Needed.end(), [&](const String& E) {
      return std::find(C.AssignedEvents.begin(), C.AssignedEvents.end(), E) !=
             C.AssignedEvents.end();
    });
    if (C.Bindings.empty() || Needed.empty() || Handled || C.AnswersCommands) continue;
    String Events;
    for (std::size_t I = 0; I < Needed.size(); ++I)
      Events += (I == 0 ? "" : I + 1 == Needed.size() ? " or " : ", ") + Needed[I];
    AOut.push_back({ARule.Severity, ARule.Name, C.Name, C.Place,
                    C.Name + " has bindings but no " + Events +
                        " handler, so it does nothing with what it receives"});
  }
}

void NotLocal(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const TBound& B : AContext.Bound)
    if (!B.Binding->IsWildcard() && !AContext.Here->IsLocalAddress(B.Binding->Address))
      Report(ARule, B, B.Shown() + ": " + B.Binding->IP + " is not an address of this machine",
             AOut);
}

void InUse(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  std::map<std::tuple<TTransport, String, System::Word>, bool> Tried;
  for (const TBound& B : AContext.Bound) {
    if (!B.Binding->IsAddress || B.Binding->Port == 0) continue;
    const auto Key = std::tuple(B.Component->Transport, B.Binding->Address, B.Binding->Port);
    auto It = Tried.find(Key);
    if (It == Tried.end())
      It = Tried
               .emplace(Key, AContext.Here->PortInUse(B.Component->Transport, B.Binding->Address,
                                                      B.Binding->Port))
               .first;
    if (It->second) Report(ARule, B, B.Shown() + ": the port is already in use here", AOut);
  }
}

constexpr TRule Rules[] = {
    {"duplicate-binding", TSeverity::Error, &DuplicateBinding},
    {"overlapping-binding", TSeverity::Error, &OverlappingBinding},
    {"dual-stack-overlap", TSeverity::Warning, &DualStackOverlap},
    {"privileged-port", TSeverity::Warning, &PrivilegedPort},
    {"any-port", TSeverity::Warning, &AnyPort},
    {"dangling-reference", TSeverity::Error, &DanglingReference},
    {"no-handler", TSeverity::Warning, &NoHandler},
    {"not-local", TSeverity::Error, &NotLocal, true},
    {"in-use", TSeverity::Warning, &InUse, true},
};

}  // namespace

const std::vector<String>& RuleNames() {
  static const std::vector<String> Names = [] {
    std::vector<String> List;
    for (const TRule& R : Rules) List.emplace_back(R.Name);
    return List;
  }();
  return Names;
}

const std::vector<String>& HandlerEvents() {
  static const std::vector<String> Events{"OnConnect", "OnExecute", "OnUDPRead", "OnIPMCastRead"};
  return Events;
}

std::vector<TFinding> Check(const TCheckedForm& AForm, CheckMachine::TMachine* AHere,
                            const std::vector<String>& AIgnored) {
  TContext Context{AForm, {}, {}, AHere};
  std::map<std::pair<TTransport, System::Word>, std::vector<TBound>> ByPort;
  for (const TCheckedComponent& C : AForm.Components)
    for (const TCheckedBinding& B : C.Bindings) {
      Context.Bound.push_back({&C, &B});
      if (B.Port != 0) ByPort[{C.Transport, B.Port}].push_back({&C, &B});
    }
  for (auto& [Port, Group] : ByPort)
    if (Group.size() > 1) Context.SharedPorts.push_back(std::move(Group));
  TFindings Findings;
  for (const TRule& R : Rules) {
    if (R.NeedsHere && !AHere) continue;
    if (std::find(AIgnored.begin(), AIgnored.end(), R.Name) != AIgnored.end()) continue;
    R.Run(Context, R, Findings);
  }
  CheckFindings::SortByPlace(Findings);
  return Findings;
}

}  // namespace CheckRules
