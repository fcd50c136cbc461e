// platform/vcl/VclUnitEntries.hpp: the unit entries of vcl230.bpl, with their init counters,
// for the unit tables of the packages that use these units.
#pragma once

#include "System.Packages.hpp"

namespace UnitEntries {

KV_EXPORT extern const System::Packages::TUnitEntry VclGraphicsUnit;  // Vcl.Graphics
KV_EXPORT extern const System::Packages::TUnitEntry VclControlsUnit;  // Vcl.Controls
KV_EXPORT extern const System::Packages::TUnitEntry VclStdCtrlsUnit;  // Vcl.StdCtrls
KV_EXPORT extern const System::Packages::TUnitEntry VclExtCtrlsUnit;  // Vcl.ExtCtrls
KV_EXPORT extern const System::Packages::TUnitEntry VclActnListUnit;  // Vcl.ActnList
KV_EXPORT extern const System::Packages::TUnitEntry VclFormsUnit;     // Vcl.Forms

}  // namespace UnitEntries
