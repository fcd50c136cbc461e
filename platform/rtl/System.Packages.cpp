// platform/rtl/System.Packages.cpp: per-unit init counters and the ordered initialisation and
// finalisation of a package's units.
#include "System.Packages.hpp"

#include <exception>

namespace System::Packages {

namespace {
TUnitTrace UnitTrace = nullptr;
}  // namespace

void SetUnitTrace(TUnitTrace ATrace) { UnitTrace = ATrace; }

void InitializeUnit(const TUnitEntry& AUnit) {
  // The counter goes up before the work runs, so a call for the same unit from inside its own Init
  // returns here.
  if ((*AUnit.InitCount)++ != 0) return;
  if (UnitTrace) UnitTrace(AUnit.Name, true);
  if (!AUnit.Init) return;
  try {
    AUnit.Init();
  } catch (...) {
    --*AUnit.InitCount;  // a unit whose initialisation failed is not initialised
    throw;
  }
}

void FinalizeUnit(const TUnitEntry& AUnit) {
  if (*AUnit.InitCount <= 0) return;
  if (--*AUnit.InitCount != 0) return;
  if (UnitTrace) UnitTrace(AUnit.Name, false);
  // The counter is already zero here, so a Fini that raises still leaves the unit uninitialised.
  if (AUnit.Fini) AUnit.Fini();
}

void InitializePackage(const TPackageInfoTable& APackage) {
  while (*APackage.InitializedCount < APackage.UnitCount) {
    InitializeUnit(*APackage.Units[*APackage.InitializedCount]);
    // Counted only after success, so a unit that raised is not finalised later, and another call
    // starts again with it.
    ++*APackage.InitializedCount;
  }
}

void FinalizePackage(const TPackageInfoTable& APackage) {
  std::exception_ptr FirstError;
  while (*APackage.InitializedCount > 0) {
    // Lowered before the unit's work, so a unit that raises is not tried again and the loop always
    // moves on.
    --*APackage.InitializedCount;
    try {
      FinalizeUnit(*APackage.Units[*APackage.InitializedCount]);
    } catch (...) {
      if (!FirstError) FirstError = std::current_exception();
    }
  }
  if (FirstError) std::rethrow_exception(FirstError);
}

String ExportSymbolName(const String& AExportName) {
  // Only the first "@" is dropped; "@@X" gives "@X".
  if (!AExportName.empty() && AExportName.front() == '@') return AExportName.substr(1);
  return AExportName;
}

}  // namespace System::Packages
