// platform/designide/FormIdentifiers.hpp: the identifiers a designed form declares, its
// components' names and its event handlers' names, which share one space ignoring letter case:
// what a new one must keep, and the handler a name already stands for.
#pragma once

#include <optional>

#include "System.Classes.hpp"

namespace FormIdentifiers {

using System::String;
using System::Classes::TComponent;

// The longest identifier the form's source may declare.
inline constexpr std::size_t MaxIdentifierLength = 255;

// Why AName cannot be declared as an identifier (not one, a reserved word of the language, or
// longer than MaxIdentifierLength), or empty when it can.
KV_EXPORT String IdentifierFault(const String& AName);

// A handler on the form: its name as first written and the type of the events it serves.
struct THandler {
  String Name;
  System::PTypeInfo Type = nullptr;
};

// The handler of ARoot or one of its components named AName ignoring letter case, if any.
KV_EXPORT std::optional<THandler> FindHandler(const TComponent& ARoot, const String& AName);

// Why AName cannot name a handler of AType on ARoot (see IdentifierFault; the name of the form,
// of one of its components or `Name`; a handler of events of another type), or empty when it can.
KV_EXPORT String HandlerNameFault(const TComponent& ARoot, const String& AName,
                                  System::PTypeInfo AType);

// Why AName cannot become the name of a component of ARoot for want of an identifier of its own
// (see IdentifierFault; the name of a handler on the form), or empty when it can.
KV_EXPORT String ComponentNameFault(const TComponent& ARoot, const String& AName);

}  // namespace FormIdentifiers
