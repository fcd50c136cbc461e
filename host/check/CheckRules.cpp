// host/check/CheckRules.cpp: the rules, one function each, over the checked form.
#include "CheckRules.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "System.QuotedText.hpp"

namespace CheckRules {

namespace {

using namespace CheckedForm;
using CheckFindings::TSeverity;

// One binding of the form with its component, in the form's order.
struct TBound {
  // Both pointers lead into the checked form, which must stay unchanged while the rules run. Rules
  // also compare Component pointers to tell whether two bindings belong to the same component.
  const TCheckedComponent* Component;
  const TCheckedBinding* Binding;
  String Shown() const { return Binding->Entry() + " on " + Component->Name; }
};

// What Check prepares once for all rules. Bound holds every binding, those on port 0 included,
// while SharedPorts holds only groups of two or more.
struct TContext {
  const TCheckedForm& Form;
  std::vector<TBound> Bound;
  // The bindings that share a transport and a port, each group in the form's order. Port 0 takes
  // a port the system picks, a different one for each binding: those share nothing.
  std::vector<std::vector<TBound>> SharedPorts;
  // Null when no machine is to be asked. Rules that read it must set NeedsHere, since Check skips
  // those rules when it is null and they do not test it themselves.
  CheckMachine::TMachine* Here;
};

using TFindings = std::vector<TFinding>;

struct TRule {
  const char* Name;
  TSeverity Severity;
  void (*Run)(const TContext&, const TRule&, TFindings&);
  const char* Description;
  bool NeedsHere = false;
};

// For findings that concern one binding. Rules about a reference or a whole component add theirs
// directly, as their place is a different one.
void Report(const TRule& ARule, const TBound& AAt, const String& AText, TFindings& AOut) {
  AOut.push_back({ARule.Severity, ARule.Name, AAt.Component->Name, AAt.Binding->Place, AText});
}

// The first binding of each kind seen so far on one port, of any component and of those whose
// sockets do not share their port, so that a binding finds the first before it that it clashes
// with in one look.
template <class TKind>
class TEarlier {
 public:
  // The first binding of AKind seen before AAt that AAt cannot share the port with; none when
  // there is none.
  const TBound* ClashOf(const TBound& AAt, const TKind& AKind) const {
    // Two components that both share their ports do not clash, so a sharing one looks only among
    // those that do not share. A component that does not share clashes with anything earlier. If A
    // shares and B does not, B finds A in FAny, and in the opposite order A finds B in FAlone.
    const std::map<TKind, const TBound*>& From = AAt.Component->SharesPorts ? FAlone : FAny;
    const auto It = From.find(AKind);
    return It == From.end() ? nullptr : It->second;
  }
  void Add(const TBound& AAt, const TKind& AKind) {
    // An emplace keeps the entry already there, so the earliest binding of a kind stays. The maps
    // store addresses, so the bindings passed in must outlive this object and not move.
    FAny.emplace(AKind, &AAt);
    if (!AAt.Component->SharesPorts) FAlone.emplace(AKind, &AAt);
  }

 private:
  std::map<TKind, const TBound*> FAny;
  std::map<TKind, const TBound*> FAlone;
};

// Three equal bindings of components that do not share ports give two findings, on the second and
// the third, both measured against the first.
void DuplicateBinding(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const std::vector<TBound>& Group : AContext.SharedPorts) {
    TEarlier<String> Seen;
    for (const TBound& Again : Group) {
      if (const TBound* First = Seen.ClashOf(Again, Again.Binding->Address))
        Report(ARule, Again,
               First->Component == Again.Component
                   ? Again.Binding->Entry() + " is bound twice on " + Again.Component->Name
                   : Again.Shown() + " is already bound on " + First->Component->Name,
               AOut);
      // Added only after the lookup, or each binding would clash with itself.
      Seen.Add(Again, Again.Binding->Address);
    }
  }
}

void OverlappingBinding(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  // A binding's kind: its family, and whether it is the family's wildcard.
  using TKind = std::pair<KvSocketHandle::TKvIPVersion, bool>;
  for (const std::vector<TBound>& Group : AContext.SharedPorts) {
    TEarlier<TKind> Seen;
    for (const TBound& B : Group) {
      if (!B.Binding->IsAddress) continue;
      const bool Wild = B.Binding->IsWildcard();
      if (const TBound* A = Seen.ClashOf(B, {B.Binding->Family, !Wild})) {
        // The wildcard may come first or second, so the roles are sorted out for the message; the
        // finding itself sits on the later binding.
        const TBound& Wildcard = Wild ? B : *A;
        const TBound& Specific = Wild ? *A : B;
        Report(ARule, B,
               Specific.Shown() + " overlaps " + Wildcard.Shown() +
                   ": the wildcard already takes every address of its family on that port",
               AOut);
      }
      Seen.Add(B, {B.Binding->Family, Wild});
    }
  }
}

void DualStackOverlap(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  // The kinds that clash: an IPv4 binding and the IPv6 wildcard.
  enum TKind { IPv4, IPv6Wildcard };
  for (const std::vector<TBound>& Group : AContext.SharedPorts) {
    TEarlier<TKind> Seen;
    for (const TBound& B : Group) {
      const bool V4 = B.Binding->Family == KvSocketHandle::Kv_IPv4;
      if (!V4 && B.Binding->Address != "::") continue;
      if (const TBound* A = Seen.ClashOf(B, V4 ? IPv6Wildcard : IPv4)) {
        const TBound& Wildcard = V4 ? *A : B;
        const TBound& IPv4Bound = V4 ? B : *A;
        Report(ARule, B,
               IPv4Bound.Shown() + " and " + Wildcard.Shown() +
                   " share a port: a dual-stack system gives the IPv6 wildcard IPv4 too and "
                   "refuses the second of them, unless the IPv6 socket is IPv6-only",
               AOut);
      }
      Seen.Add(B, V4 ? IPv4 : IPv6Wildcard);
    }
  }
}

void PrivilegedPort(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const TBound& B : AContext.Bound)
    // What is no address is never bound: not-an-address says so, and privileges would not help.
    if (B.Binding->IsAddress && B.Binding->Port > 0 && B.Binding->Port < 1024)
      Report(ARule, B, B.Shown() + ": a port under 1024 needs privileges to bind", AOut);
}

void AnyPort(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const TBound& B : AContext.Bound)
    if (B.Binding->Port == 0)
      Report(ARule, B, B.Shown() + ": port 0 lets the system pick a port, which no client can know",
             AOut);
}

const char* FamilyName(KvSocketHandle::TKvIPVersion AFamily) {
  return AFamily == KvSocketHandle::Kv_IPv6 ? "IPv6" : "IPv4";
}

void IPVersionMismatch(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const TBound& B : AContext.Bound)
    if (B.Binding->IsAddress && B.Binding->Family != B.Binding->IPVersion)
      Report(ARule, B,
             B.Shown() + ": " + B.Binding->ShownIP() + " is an " + FamilyName(B.Binding->Family) +
                 " address but its IPVersion is " +
                 (B.Binding->IPVersion == KvSocketHandle::Kv_IPv6 ? "Kv_IPv6" : "Kv_IPv4") +
                 ", so it can never be bound",
             AOut);
}

void NotAnAddress(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const TBound& B : AContext.Bound)
    if (!B.Binding->IsAddress)
      Report(ARule, B,
             B.Shown() + ": " + B.Binding->ShownIP() +
                 " is not an IP address, so it can never be bound, and the bindings editor "
                 "drops it",
             AOut);
}

// An empty IP binds the wildcard, but the bindings text writes the IP as it is, and an entry
// without an address is dropped when the text is read back.
void EmptyAddress(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const TBound& B : AContext.Bound) {
    if (!B.Binding->IP.empty()) continue;
    const String Entry = (B.Binding->IPVersion == KvSocketHandle::Kv_IPv6 ? "[]:" : ":") +
                         System::SysUtils::IntToStr(B.Binding->Port);
    Report(ARule, B,
           B.Shown() + " has an empty IP: it binds the wildcard, but the bindings text holds it " +
               "as " + Entry + ", which the bindings editor drops",
           AOut);
  }
}

void DanglingReference(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  std::set<String> Names;
  for (const TCheckedComponent& C : AContext.Form.Components)
    Names.insert(System::SysUtils::UpperCase(C.Name));
  // An object of a class the IDE does not know is no component here, but is one where the form
  // runs.
  for (const String& Name : AContext.Form.UnknownObjects)
    Names.insert(System::SysUtils::UpperCase(Name));
  for (const TCheckedComponent& C : AContext.Form.Components)
    for (const TCheckedReference& R : C.References) {
      // Module2.Log1 names a component of another module, which this form cannot tell about;
      // Module1.Log1, on the form Module1, names its own Log1.
      String Name = R.Target;
      const std::size_t Dot = Name.find('.');
      if (Dot != String::npos) {
        if (!System::SysUtils::SameText(Name.substr(0, Dot), AContext.Form.Name)) continue;
        Name.erase(0, Dot + 1);
      }
      // A component of that name added or renamed since the form was read: the reference finds
      // it when the form is read again.
      if (Names.contains(System::SysUtils::UpperCase(Name))) continue;
      AOut.push_back({ARule.Severity, ARule.Name, C.Name, R.Place,
                      C.Name + "." + R.Property + " names " +
                          System::QuotedText::Escaped(R.Target) + ", which the form lacks"});
    }
}

void NoHandler(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  for (const TCheckedComponent& C : AContext.Form.Components) {
    // The handler events that this component actually has. One assigned event among them is enough
    // to satisfy the rule.
    std::vector<String> Needed;
    for (const String& Event : HandlerEvents())
      if (std::find(C.Events.begin(), C.Events.end(), Event) != C.Events.end())
        Needed.push_back(Event);
    const bool Handled = std::any_of(Needed.begin(), Needed.end(), [&](const String& E) {
      return std::find(C.AssignedEvents.begin(), C.AssignedEvents.end(), E) !=
             C.AssignedEvents.end();
    });
    // A component is left alone if it has no bindings, offers none of these events, handles one of
    // them, or answers through commands.
    if (C.Bindings.empty() || Needed.empty() || Handled || C.AnswersCommands) continue;
    String Events;
    // Joins the names as a sentence would: one stands alone, two give "A or B", three give "A, B
    // or C".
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
      Report(ARule, B,
             B.Shown() + ": " + B.Binding->ShownIP() + " is not an address of this machine", AOut);
}

void InUse(const TContext& AContext, const TRule& ARule, TFindings& AOut) {
  using CheckMachine::TPortState;
  // Remembers each answer, so bindings with the same transport, address and port cause one trial
  // and are judged alike.
  std::map<std::tuple<TTransport, String, System::Word>, TPortState> Tried;
  for (const TBound& B : AContext.Bound) {
    // Port 0 would be given some unused port, so trying it would prove nothing.
    if (!B.Binding->IsAddress || B.Binding->Port == 0) continue;
    const auto Key = std::tuple(B.Component->Transport, B.Binding->Address, B.Binding->Port);
    auto It = Tried.find(Key);
    if (It == Tried.end())
      It = Tried
               .emplace(Key, AContext.Here->PortState(B.Component->Transport, B.Binding->Address,
                                                      B.Binding->Port))
               .first;
    if (It->second == TPortState::InUse)
      Report(ARule, B, B.Shown() + ": the port is already in use here", AOut);
    else if (It->second == TPortState::Untried)
      Report(ARule, B,
             B.Shown() +
                 ": whether the port is in use here could not be tried: binding it needs "
                 "privileges, and the system's socket tables could not be read",
             AOut);
  }
}

constexpr TRule Rules[] = {
    {"duplicate-binding", TSeverity::Error, &DuplicateBinding,
     "the same address and port twice, on one component or on two"},
    {"overlapping-binding", TSeverity::Error, &OverlappingBinding,
     "a wildcard and a specific address of the same family on one port"},
    {"dual-stack-overlap", TSeverity::Warning, &DualStackOverlap,
     "the IPv6 wildcard and an IPv4 binding on one port: a dual-stack system refuses the second "
     "unless the IPv6 socket is IPv6-only"},
    {"privileged-port", TSeverity::Warning, &PrivilegedPort,
     "a port from 1 to 1023, which needs privileges to bind"},
    {"any-port", TSeverity::Warning, &AnyPort,
     "port 0: the system picks a port, which no client can know"},
    {"ip-version-mismatch", TSeverity::Error, &IPVersionMismatch,
     "an address of the other family than the binding's IPVersion: it can never be bound"},
    {"not-an-address", TSeverity::Error, &NotAnAddress,
     "a binding whose IP is not an IP address: it can never be bound"},
    {"empty-address", TSeverity::Warning, &EmptyAddress,
     "a binding whose IP is empty, which the bindings editor drops"},
    {"dangling-reference", TSeverity::Error, &DanglingReference,
     "a component reference naming a component that the form lacks"},
    {"no-handler", TSeverity::Warning, &NoHandler,
     "a component with bindings and none of the events that do something with what arrives"},
    {"not-local", TSeverity::Error, &NotLocal,
     "with --here: a specific address that is not one of this machine's", true},
    {"in-use", TSeverity::Warning, &InUse, "with --here: a port already taken on this machine",
     true},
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

const std::vector<TRuleInfo>& RuleInfos() {
  static const std::vector<TRuleInfo> Infos = [] {
    std::vector<TRuleInfo> List;
    for (const TRule& R : Rules) List.push_back({R.Name, R.Severity, R.Description});
    return List;
  }();
  return Infos;
}

// The order here is the order in which the no-handler message names the events.
const std::vector<String>& HandlerEvents() {
  static const std::vector<String> Events{"OnConnect", "OnExecute", "OnUDPRead", "OnIPMCastRead"};
  return Events;
}

// Gathers the bindings, groups them by port, runs the rules that apply and sorts the outcome. A
// null AHere leaves out the rules that need a machine, and a name in AIgnored that matches no rule
// has no effect.
std::vector<TFinding> Check(const TCheckedForm& AForm, CheckMachine::TMachine* AHere,
                            const std::vector<String>& AIgnored) {
  TContext Context{AForm, {}, {}, AHere};
  // The transport is part of the key, so TCP port 53 and UDP port 53 are not compared with each
  // other.
  std::map<std::pair<TTransport, System::Word>, std::vector<TBound>> ByPort;
  for (const TCheckedComponent& C : AForm.Components)
    for (const TCheckedBinding& B : C.Bindings) {
      Context.Bound.push_back({&C, &B});
      if (B.Port != 0) ByPort[{C.Transport, B.Port}].push_back({&C, &B});
    }
  // A port with a single binding has nothing to clash with and is dropped. The groups are moved
  // out, so ByPort is not to be used after this loop.
  for (auto& [Port, Group] : ByPort)
    if (Group.size() > 1) Context.SharedPorts.push_back(std::move(Group));
  TFindings Findings;
  for (const TRule& R : Rules) {
    if (R.NeedsHere && !AHere) continue;
    if (std::find(AIgnored.begin(), AIgnored.end(), R.Name) != AIgnored.end()) continue;
    R.Run(Context, R, Findings);
  }
  // Rules append one after another, so only this sort brings the findings into file order.
  CheckFindings::SortByPlace(Findings);
  return Findings;
}

}  // namespace CheckRules
