// platform/designide/FormIdentifiers.cpp: the identifiers a designed form declares and the rules
// a new one keeps.
#include "FormIdentifiers.hpp"

#include <algorithm>
#include <iterator>

#include "System.QuotedText.hpp"
#include "System.TypInfo.hpp"

namespace FormIdentifiers {

using System::SysUtils::SameText;

namespace {

// Decides whether a name may be declared on a designed form, answering with the reason for a
// refusal or with an empty string. IdentifierFault judges the name by itself; HandlerNameFault and
// ComponentNameFault run it first and then look for clashes with what the form already declares.
// Handlers are found by reading the event properties of the root and its components, so nothing is
// cached and each answer reflects the form at the time of the call. This table holds the words
// that are refused whatever their letter case.
constexpr const char* ReservedWords[] = {"and",
                                         "array",
                                         "as",
                                         "asm",
                                         "begin",
                                         "case",
                                         "class",
                                         "const",
                                         "constructor",
                                         "destructor",
                                         "dispinterface",
                                         "div",
                                         "do",
                                         "downto",
                                         "else",
                                         "end",
                                         "except",
                                         "exports",
                                         "file",
                                         "finalization",
                                         "finally",
                                         "for",
                                         "function",
                                         "goto",
                                         "if",
                                         "implementation",
                                         "in",
                                         "inherited",
                                         "initialization",
                                         "inline",
                                         "interface",
                                         "is",
                                         "label",
                                         "library",
                                         "mod",
                                         "nil",
                                         "not",
                                         "object",
                                         "of",
                                         "or",
                                         "packed",
                                         "procedure",
                                         "program",
                                         "property",
                                         "raise",
                                         "record",
                                         "repeat",
                                         "resourcestring",
                                         "set",
                                         "shl",
                                         "shr",
                                         "string",
                                         "then",
                                         "threadvar",
                                         "to",
                                         "try",
                                         "type",
                                         "unit",
                                         "until",
                                         "uses",
                                         "var",
                                         "while",
                                         "with",
                                         "xor"};

bool IsReservedWord(const String& AName) {
  // SameText ignores case, so "Begin" and "BEGIN" are refused as well as "begin".
  return std::any_of(std::begin(ReservedWords), std::end(ReservedWords),
                     [&](const char* Word) { return SameText(AName, Word); });
}

std::optional<THandler> FindHandlerOf(const TComponent& AComponent, const String& AName) {
  for (const System::TypInfo::TPropInfo* P : System::TypInfo::GetPropList(AComponent.ClassType())) {
    // Only event properties can hold a handler, and one without a text getter has no name to read.
    if (P->PropType()->Kind != System::TypInfo::tkMethod || !P->GetStr) continue;
    const String Name = P->GetStr(&AComponent);
    // The name comes back as the property holds it, not as the caller typed it: a search for
    // "button1click" can return "Button1Click". Events with no handler give an empty text and are
    // passed over.
    if (!Name.empty() && SameText(Name, AName)) return THandler{Name, P->PropType()};
  }
  return std::nullopt;
}

}  // namespace

String IdentifierFault(const String& AName) {
  const String Quoted = System::QuotedText::Quote(AName);
  // The form of the name is tested first, so the later tests see only well-formed identifiers.
  if (!System::SysUtils::IsValidIdent(AName))
    return Quoted +
           " is not an identifier: it starts with a letter or _ and holds only letters, "
           "digits and _";
  if (IsReservedWord(AName)) return Quoted + " is a reserved word";
  // The limit itself is allowed: 255 characters pass and 256 are refused. The message gives the
  // length rather than the long name.
  if (AName.size() > MaxIdentifierLength)
    return "an identifier is at most " + std::to_string(MaxIdentifierLength) +
           " characters long; this one has " + std::to_string(AName.size());
  return {};
}

std::optional<THandler> FindHandler(const TComponent& ARoot, const String& AName) {
  // The root is searched before its components, and these in index order. The first match ends the
  // search, so a handler shared by several events is reported with the type of the first one
  // found.
  if (auto Found = FindHandlerOf(ARoot, AName)) return Found;
  for (int I = 0; I < ARoot.ComponentCount(); ++I)
    if (auto Found = FindHandlerOf(*ARoot.Components(I), AName)) return Found;
  return std::nullopt;
}

String HandlerNameFault(const TComponent& ARoot, const String& AName, System::PTypeInfo AType) {
  // This must come before the clash tests: it turns away an empty name, which would otherwise
  // match the empty name of an unnamed root.
  if (String Fault = IdentifierFault(AName); !Fault.empty()) return Fault;
  if (SameText(AName, "Name")) return "Name is the property of every component's name";
  // The root is compared separately because the look-up below searches the components it holds,
  // not the root itself.
  if (SameText(AName, ARoot.Name())) return AName + " is the form's name";
  if (const TComponent* Other = ARoot.FindComponent(AName))
    return AName + " is the name of the component " + Other->Name();
  const std::optional<THandler> Handler = FindHandler(ARoot, AName);
  // An existing handler of the same type is no fault, so one handler can serve several events: a
  // second click event may name Button1Click, while an event of another type may not. Types are
  // compared by pointer, so two distinct types with like parameters still count as different.
  if (Handler && Handler->Type != AType)
    return Handler->Name + " handles " + String(Handler->Type->Name) + " events";
  return {};
}

String ComponentNameFault(const TComponent& ARoot, const String& AName) {
  if (String Fault = IdentifierFault(AName); !Fault.empty()) return Fault;
  // A handler of any type blocks the name, since a component has no event type that could match.
  // Names of other components are not compared here, so an empty answer does not show that the
  // name is unique among them.
  if (const std::optional<THandler> Handler = FindHandler(ARoot, AName))
    return AName + " is the name of the handler " + Handler->Name +
           ": components and handlers share the form's identifiers, ignoring letter case";
  return {};
}

}  // namespace FormIdentifiers
