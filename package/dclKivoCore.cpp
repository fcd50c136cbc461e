// package/dclKivoCore.cpp: the package's unit table in its initialisation order, its contained
// units, its type table and its exported entry points.
#include "dclKivoCore.hpp"

#include "DesignideUnitEntries.hpp"
#include "KivoCoreUnitEntries.hpp"
#include "KivoSystemUnitEntries.hpp"
#include "KvAboutVCL.hpp"
#include "KvAntiFreeze.hpp"
#include "KvCoreDsnRegister.hpp"
#include "RtlUnitEntries.hpp"
#include "VclUnitEntries.hpp"
#include "VclactnbandUnitEntries.hpp"
#include "XmlrtlUnitEntries.hpp"

namespace dclKivoCore {

using System::Packages::TUnitEntry;

namespace {

// The package's own units other than KvCoreDsnRegister, the one with work of its own: none of
// them does work at initialisation or finalisation.
int SysInitCount = 0;
int KvDsnCoreResourceStringsCount = 0;
int KvDsnPropEdBindingVCLCount = 0;
int KvAboutVCLCount = 0;
int KvAntiFreezeCount = 0;
int KvRegisterCoreCount = 0;
int dclKivoCoreCount = 0;
const TUnitEntry SysInitUnit{.Name = "SysInit", .InitCount = &SysInitCount};
const TUnitEntry KvDsnCoreResourceStringsUnit{.Name = "KvDsnCoreResourceStrings",
                                              .InitCount = &KvDsnCoreResourceStringsCount};
const TUnitEntry KvDsnPropEdBindingVCLUnit{.Name = "KvDsnPropEdBindingVCL",
                                           .InitCount = &KvDsnPropEdBindingVCLCount};
const TUnitEntry KvAboutVCLUnit{.Name = "KvAboutVCL", .InitCount = &KvAboutVCLCount};
const TUnitEntry KvAntiFreezeUnit{.Name = "KvAntiFreeze", .InitCount = &KvAntiFreezeCount};
const TUnitEntry KvRegisterCoreUnit{.Name = "KvRegisterCore", .InitCount = &KvRegisterCoreCount};
const TUnitEntry dclKivoCoreUnit{.Name = "dclKivoCore", .InitCount = &dclKivoCoreCount};

// Each unit after the units it uses; the units of the required and platform packages start as
// the package's own units reach them, so the component units of KivoCore, which only
// KvRegisterCore uses, start after KvCoreDsnRegister.
const TUnitEntry* const Units[] = {
    &UnitEntries::SystemUnit,
    &SysInitUnit,
    &UnitEntries::SystemSysUtilsUnit,
    &UnitEntries::SystemTypInfoUnit,
    &UnitEntries::SystemClassesUnit,
    &UnitEntries::SystemPackagesUnit,
    &UnitEntries::WinapiWindowsUnit,
    &UnitEntries::SystemModulesUnit,
    &UnitEntries::WinapiMessagesUnit,
    &UnitEntries::WinapiShellAPIUnit,
    &UnitEntries::SystemRttiUnit,
    &UnitEntries::VclGraphicsUnit,
    &UnitEntries::VclControlsUnit,
    &UnitEntries::VclStdCtrlsUnit,
    &UnitEntries::VclExtCtrlsUnit,
    &UnitEntries::VclActnListUnit,
    &UnitEntries::VclFormsUnit,
    &UnitEntries::VclActnManUnit,
    &UnitEntries::VclActnMenusUnit,
    &UnitEntries::XmlXMLIntfUnit,
    &UnitEntries::XmlXMLDocUnit,
    &UnitEntries::DesignIntfUnit,
    &UnitEntries::DesignEditorsUnit,
    &UnitEntries::ToolsAPIUnit,
    &UnitEntries::KvGlobalUnit,
    &UnitEntries::KvExceptionUnit,
    &UnitEntries::KvStackUnit,
    &UnitEntries::KvSocketHandleUnit,
    &UnitEntries::KvBaseComponentUnit,
    &KvDsnCoreResourceStringsUnit,
    &KvDsnPropEdBindingVCLUnit,
    &KvAboutVCLUnit,
    &UnitEntries::KvCoreDsnRegisterUnit,
    &UnitEntries::KvAntiFreezeBaseUnit,
    &KvAntiFreezeUnit,
    &UnitEntries::KvComponentUnit,
    &UnitEntries::KvTCPConnectionUnit,
    &UnitEntries::KvTCPClientUnit,
    &UnitEntries::KvUDPBaseUnit,
    &UnitEntries::KvUDPClientUnit,
    &UnitEntries::KvContextUnit,
    &UnitEntries::KvCmdTCPClientUnit,
    &UnitEntries::KvIPMCastBaseUnit,
    &UnitEntries::KvServerBindingsUnit,
    &UnitEntries::KvIPMCastClientUnit,
    &UnitEntries::KvIcmpClientUnit,
    &UnitEntries::KvTraceRouteUnit,
    &UnitEntries::KvUDPServerUnit,
    &UnitEntries::KvCustomTCPServerUnit,
    &UnitEntries::KvTCPServerUnit,
    &UnitEntries::KvCmdTCPServerUnit,
    &UnitEntries::KvSimpleServerUnit,
    &UnitEntries::KvIPMCastServerUnit,
    &UnitEntries::KvIOHandlerUnit,
    &UnitEntries::KvIOHandlerStackUnit,
    &UnitEntries::KvIOHandlerStreamUnit,
    &UnitEntries::KvServerIOHandlerUnit,
    &UnitEntries::KvServerIOHandlerStackUnit,
    &UnitEntries::KvInterceptUnit,
    &UnitEntries::KvInterceptSimLogUnit,
    &UnitEntries::KvInterceptThrottlerUnit,
    &UnitEntries::KvLogBaseUnit,
    &UnitEntries::KvLogDebugUnit,
    &UnitEntries::KvLogEventUnit,
    &UnitEntries::KvLogFileUnit,
    &UnitEntries::KvLogStreamUnit,
    &UnitEntries::KvSocksUnit,
    &UnitEntries::KvSchedulerUnit,
    &UnitEntries::KvSchedulerOfThreadUnit,
    &UnitEntries::KvSchedulerOfThreadDefaultUnit,
    &UnitEntries::KvSchedulerOfThreadPoolUnit,
    &UnitEntries::KvThreadComponentUnit,
    &KvRegisterCoreUnit,
    &dclKivoCoreUnit,
};

// The contained units other than the main unit, in the package's order.
const char* const UnitNames[] = {
    "KvRegisterCore",        "KvAntiFreeze",      "SysInit",   "KvDsnCoreResourceStrings",
    "KvDsnPropEdBindingVCL", "KvCoreDsnRegister", "KvAboutVCL"};

// The public classes the package declares (the selection editor is private to its unit).
constexpr System::TypInfo::TTypeInfoFn TypeTable[] = {
    &KvAntiFreeze::TKvAntiFreeze::ClassInfo,
    &KvCoreDsnRegister::TKvPropEdBinding::ClassInfo,
    &KvCoreDsnRegister::TKvBaseComponentEditor::ClassInfo,
    &KvAboutVCL::TfrmAbout::ClassInfo,
};

int InitializedCount = 0;

const System::Packages::TPackageInfoTable InfoTable{
    .Units = Units,
    .UnitCount = static_cast<int>(std::size(Units)),
    .TypeTable = TypeTable,
    .TypeCount = static_cast<int>(std::size(TypeTable)),
    .UnitNames = UnitNames,
    .UnitNameCount = static_cast<int>(std::size(UnitNames)),
    .InitializedCount = &InitializedCount,
};

}  // namespace

void Initialize() { System::Packages::InitializePackage(InfoTable); }
void Finalize() { System::Packages::FinalizePackage(InfoTable); }
const System::Packages::TPackageInfoTable* GetPackageInfoTable() { return &InfoTable; }

}  // namespace dclKivoCore

// The entry points under the names the IDE's loader looks up.
extern "C" {
KV_EXPORT void Initialize() { dclKivoCore::Initialize(); }
KV_EXPORT void Finalize() { dclKivoCore::Finalize(); }
KV_EXPORT const System::Packages::TPackageInfoTable* GetPackageInfoTable() {
  return dclKivoCore::GetPackageInfoTable();
}
}
