// platform/rtl/RtlUnitEntries.hpp: the unit entries of the run-time library (rtl230.bpl), with
// their init counters; a package's unit table lists them so that its Initialize initialises these
// units in order.
#pragma once

#include "System.Packages.hpp"

namespace UnitEntries {

KV_EXPORT extern const System::Packages::TUnitEntry SystemUnit;          // System
KV_EXPORT extern const System::Packages::TUnitEntry SystemSysUtilsUnit;  // System.SysUtils
KV_EXPORT extern const System::Packages::TUnitEntry SystemTypInfoUnit;   // System.TypInfo
KV_EXPORT extern const System::Packages::TUnitEntry SystemClassesUnit;   // System.Classes
KV_EXPORT extern const System::Packages::TUnitEntry SystemPackagesUnit;  // System.Packages
KV_EXPORT extern const System::Packages::TUnitEntry WinapiWindowsUnit;   // Winapi.Windows
KV_EXPORT extern const System::Packages::TUnitEntry SystemModulesUnit;   // System.Modules
KV_EXPORT extern const System::Packages::TUnitEntry WinapiMessagesUnit;  // Winapi.Messages
KV_EXPORT extern const System::Packages::TUnitEntry WinapiShellAPIUnit;  // Winapi.ShellAPI
KV_EXPORT extern const System::Packages::TUnitEntry SystemRttiUnit;      // System.Rtti

}  // namespace UnitEntries
