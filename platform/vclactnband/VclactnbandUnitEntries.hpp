// platform/vclactnband/VclactnbandUnitEntries.hpp: the unit entries of the action bands package
// (vclactnband230.bpl), with their init counters; a package's unit table lists them so that its
// Initialize initialises these units in order.
#pragma once

#include "System.Packages.hpp"

namespace UnitEntries {

KV_EXPORT extern const System::Packages::TUnitEntry VclActnManUnit;    // Vcl.ActnMan
KV_EXPORT extern const System::Packages::TUnitEntry VclActnMenusUnit;  // Vcl.ActnMenus

}  // namespace UnitEntries
