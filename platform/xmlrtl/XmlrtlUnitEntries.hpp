// platform/xmlrtl/XmlrtlUnitEntries.hpp: the unit entries of xmlrtl230.bpl, with their init
// counters, for the unit tables of the packages that use these units.
#pragma once

#include "System.Packages.hpp"

namespace UnitEntries {

KV_EXPORT extern const System::Packages::TUnitEntry XmlXMLIntfUnit;  // Xml.XMLIntf
KV_EXPORT extern const System::Packages::TUnitEntry XmlXMLDocUnit;   // Xml.XMLDoc

}  // namespace UnitEntries
