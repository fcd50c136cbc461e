// platform/designide/DesignideUnitEntries.hpp: the unit entries of the IDE's design-time interface
// (designide230.bpl), with their init counters; a package's unit table lists them so that its
// Initialize initialises these units in order.
#pragma once

#include "System.Packages.hpp"

namespace UnitEntries {

KV_EXPORT extern const System::Packages::TUnitEntry DesignIntfUnit;     // DesignIntf
KV_EXPORT extern const System::Packages::TUnitEntry DesignEditorsUnit;  // DesignEditors
KV_EXPORT extern const System::Packages::TUnitEntry ToolsAPIUnit;       // ToolsAPI

}  // namespace UnitEntries
