// host/unit/FormUnitKeeper.hpp: keeps a form's Pascal unit in step with the form: a field for each
// named component, a declaration and a body for each handler an event names, the uses clause
// holding the units those need; empty handlers no event names go, renames follow. Nothing else
// in the text changes, byte for byte.
#pragma once

#include <vector>

#include "System.TypInfo.hpp"

namespace FormUnitKeeper {

using System::String;

struct TRename {
  String Old;
  String New;
};

struct TField {
  String Name;
  String ClassName;
};

struct THandler {
  String Name;
  // The event's type; null when the event's class is not known here: such a handler is kept,
  // never written.
  System::PTypeInfo Event;
};

// What the unit is to hold, as the form now stands.
struct TFormDesign {
  String ClassName;                // the form's class: TDataModule1
  std::vector<TField> Fields;      // its named components, in the form's order
  std::vector<String> Deleted;     // components it had when last kept, and has no more
  std::vector<THandler> Handlers;  // each handler that an event names, once, in the form's order
  std::vector<String> Units;       // the units its source must use, in the order first named
  std::vector<TRename> ComponentRenames;  // since last kept, in the order made
  std::vector<TRename> HandlerRenames;
};

struct TKept {
  String Text;    // the unit kept in step; as it was when it is left alone
  String Reason;  // why the unit was left alone ("line 12: ..."); empty when it was kept
};

// Never raises for a unit it cannot follow: the reason says why.
TKept KeepUnit(const String& AText, const TFormDesign& ADesign);

}  // namespace FormUnitKeeper
