// platform/vcl/VclUnitEntries.hpp: the unit entries of the visual class library (vcl230.bpl), with
// their init counters; a package's unit table lists them so that its Initialize initialises these
// units in order.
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
