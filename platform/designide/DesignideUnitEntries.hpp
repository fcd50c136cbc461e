// platform/designide/DesignideUnitEntries.hpp: the unit entries of designide230.bpl, with their
// init counters, for the unit tables of the packages that use these units.
#pragma once

#include "System.Packages.hpp"

namespace UnitEntries {

KV_EXPORT extern const System::Packages::TUnitEntry DesignIntfUnit;     // DesignIntf
KV_EXPORT extern const System::Packages::TUnitEntry DesignEditorsUnit;  // DesignEditors
KV_EXPORT extern const System::Packages::TUnitEntry ToolsAPIUnit;       // ToolsAPI

}  // namespace UnitEntries
