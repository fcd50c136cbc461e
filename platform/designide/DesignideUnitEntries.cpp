// platform/designide/DesignideUnitEntries.cpp: the unit entries of designide230.bpl; these units do
// no work at initialisation or finalisation, only their counters move.
#include "DesignideUnitEntries.hpp"

namespace UnitEntries {

namespace {
int DesignIntfUnitCount = 0;
int DesignEditorsUnitCount = 0;
int ToolsAPIUnitCount = 0;
}  // namespace

const System::Packages::TUnitEntry DesignIntfUnit{.Name = "DesignIntf",
                                                  .InitCount = &DesignIntfUnitCount};
const System::Packages::TUnitEntry DesignEditorsUnit{.Name = "DesignEditors",
                                                     .InitCount = &DesignEditorsUnitCount};
const System::Packages::TUnitEntry ToolsAPIUnit{.Name = "ToolsAPI",
                                                .InitCount = &ToolsAPIUnitCount};

}  // namespace UnitEntries
