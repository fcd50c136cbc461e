// platform/xmlrtl/XmlrtlUnitEntries.cpp: the unit entries of xmlrtl230.bpl; these units do no work
// at initialisation or finalisation, only their counters move.
#include "XmlrtlUnitEntries.hpp"

namespace UnitEntries {

namespace {
int XmlXMLIntfUnitCount = 0;
int XmlXMLDocUnitCount = 0;
}  // namespace

const System::Packages::TUnitEntry XmlXMLIntfUnit{.Name = "Xml.XMLIntf",
                                                  .InitCount = &XmlXMLIntfUnitCount};
const System::Packages::TUnitEntry XmlXMLDocUnit{.Name = "Xml.XMLDoc",
                                                 .InitCount = &XmlXMLDocUnitCount};

}  // namespace UnitEntries
