// platform/xmlrtl/XmlrtlUnitEntries.hpp: the unit entries of the XML run-time package
// (xmlrtl230.bpl), with their init counters; a package's unit table lists them so that its
// Initialize initialises these units in order.
#pragma once

#include "System.Packages.hpp"

namespace UnitEntries {

KV_EXPORT extern const System::Packages::TUnitEntry XmlXMLIntfUnit;  // Xml.XMLIntf
KV_EXPORT extern const System::Packages::TUnitEntry XmlXMLDocUnit;   // Xml.XMLDoc

}  // namespace UnitEntries
