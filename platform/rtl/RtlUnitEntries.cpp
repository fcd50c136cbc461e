// platform/rtl/RtlUnitEntries.cpp: the unit entries of rtl230.bpl; these units do no work
// at initialisation or finalisation, only their counters move.
#include "RtlUnitEntries.hpp"

namespace UnitEntries {

namespace {
// Pairs ten counters, hidden in this source and starting at 0, with ten constant entries that each
// carry a unit's name and its counter's address. Code that holds an entry can move the counter
// through that pointer, although the entry itself is constant.
int SystemUnitCount = 0;
int SystemSysUtilsUnitCount = 0;
int SystemTypInfoUnitCount = 0;
int SystemClassesUnitCount = 0;
int SystemPackagesUnitCount = 0;
int WinapiWindowsUnitCount = 0;
int SystemModulesUnitCount = 0;
int WinapiMessagesUnitCount = 0;
int WinapiShellAPIUnitCount = 0;
int SystemRttiUnitCount = 0;
}  // namespace

// A const object at namespace scope would be local to this source; the extern declarations in the
// included header give these entries external linkage, so other packages can refer to them. Since
// an entry holds its counter's address, packages that refer to the same entry share one count. A
// new unit needs its counter, its entry here and its declaration in the header.
const System::Packages::TUnitEntry SystemUnit{.Name = "System", .InitCount = &SystemUnitCount};
const System::Packages::TUnitEntry SystemSysUtilsUnit{.Name = "System.SysUtils",
                                                      .InitCount = &SystemSysUtilsUnitCount};
const System::Packages::TUnitEntry SystemTypInfoUnit{.Name = "System.TypInfo",
                                                     .InitCount = &SystemTypInfoUnitCount};
const System::Packages::TUnitEntry SystemClassesUnit{.Name = "System.Classes",
                                                     .InitCount = &SystemClassesUnitCount};
const System::Packages::TUnitEntry SystemPackagesUnit{.Name = "System.Packages",
                                                      .InitCount = &SystemPackagesUnitCount};
const System::Packages::TUnitEntry WinapiWindowsUnit{.Name = "Winapi.Windows",
                                                     .InitCount = &WinapiWindowsUnitCount};
const System::Packages::TUnitEntry SystemModulesUnit{.Name = "System.Modules",
                                                     .InitCount = &SystemModulesUnitCount};
const System::Packages::TUnitEntry WinapiMessagesUnit{.Name = "Winapi.Messages",
                                                      .InitCount = &WinapiMessagesUnitCount};
const System::Packages::TUnitEntry WinapiShellAPIUnit{.Name = "Winapi.ShellAPI",
                                                      .InitCount = &WinapiShellAPIUnitCount};
const System::Packages::TUnitEntry SystemRttiUnit{.Name = "System.Rtti",
                                                  .InitCount = &SystemRttiUnitCount};

}  // namespace UnitEntries
