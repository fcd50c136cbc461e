// platform/vclactnband/VclactnbandUnitEntries.hpp: the unit entries of vclactnband230.bpl, with
// their init counters, for the unit tables of the packages that use these units.
#pragma once

#include "System.Packages.hpp"

namespace UnitEntries {

KV_EXPORT extern const System::Packages::TUnitEntry VclActnManUnit;    // Vcl.ActnMan
KV_EXPORT extern const System::Packages::TUnitEntry VclActnMenusUnit;  // Vcl.ActnMenus

}  // namespace UnitEntries
