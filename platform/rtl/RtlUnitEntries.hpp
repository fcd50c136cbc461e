// platform/rtl/RtlUnitEntries.hpp: the unit entries of rtl230.bpl, with their init counters,
// for the unit tables of the packages that use these units.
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
