// platform/vcl/VclUnitEntries.cpp: the unit entries of vcl230.bpl; these units do no work
// at initialisation or finalisation, only their counters move.
#include "VclUnitEntries.hpp"

namespace UnitEntries {

namespace {
// Defines one entry for each of six units, pairing its name with the address of a counter private
// to this file. The counters start at zero and are reached from outside through the entries.
int VclGraphicsUnitCount = 0;
int VclControlsUnitCount = 0;
int VclStdCtrlsUnitCount = 0;
int VclExtCtrlsUnitCount = 0;
int VclActnListUnitCount = 0;
int VclFormsUnitCount = 0;
}  // namespace

// The entry is const but the counter it points to is not, so the count can change while the entry
// stays fixed. The counter has static storage, which keeps the address valid for as long as the
// module is loaded.
const System::Packages::TUnitEntry VclGraphicsUnit{.Name = "Vcl.Graphics",
                                                   .InitCount = &VclGraphicsUnitCount};
const System::Packages::TUnitEntry VclControlsUnit{.Name = "Vcl.Controls",
                                                   .InitCount = &VclControlsUnitCount};
const System::Packages::TUnitEntry VclStdCtrlsUnit{.Name = "Vcl.StdCtrls",
                                                   .InitCount = &VclStdCtrlsUnitCount};
const System::Packages::TUnitEntry VclExtCtrlsUnit{.Name = "Vcl.ExtCtrls",
                                                   .InitCount = &VclExtCtrlsUnitCount};
const System::Packages::TUnitEntry VclActnListUnit{.Name = "Vcl.ActnList",
                                                   .InitCount = &VclActnListUnitCount};
const System::Packages::TUnitEntry VclFormsUnit{.Name = "Vcl.Forms",
                                                .InitCount = &VclFormsUnitCount};

}  // namespace UnitEntries
