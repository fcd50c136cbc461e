// platform/vclactnband/VclactnbandUnitEntries.cpp: the unit entries of vclactnband230.bpl; these
// units do no work at initialisation or finalisation, only their counters move.
#include "VclactnbandUnitEntries.hpp"

namespace UnitEntries {

namespace {
int VclActnManUnitCount = 0;
int VclActnMenusUnitCount = 0;
}  // namespace

const System::Packages::TUnitEntry VclActnManUnit{.Name = "Vcl.ActnMan",
                                                  .InitCount = &VclActnManUnitCount};
const System::Packages::TUnitEntry VclActnMenusUnit{.Name = "Vcl.ActnMenus",
                                                    .InitCount = &VclActnMenusUnitCount};

}  // namespace UnitEntries
