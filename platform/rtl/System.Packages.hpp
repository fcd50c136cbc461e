// platform/rtl/System.Packages.hpp: unit entries with their init counters, and the package
// information table through which a package's units are initialised and finalised in order.
#pragma once

#include "System.TypInfo.hpp"
#include "System.hpp"

namespace System::Packages {

using TUnitProc = void (*)();

// One unit of a library: its qualified name, the counter of initialisations not yet undone, and
// its work at the first initialisation and at the last finalisation (null: no work). Entries are
// constant data beside the unit; only the counter changes.
struct TUnitEntry {
  const char* Name;
  int* InitCount;
  TUnitProc Init = nullptr;
  TUnitProc Fini = nullptr;
};

// Initialises a unit: its work runs only when no earlier initialisation is still standing.
KV_EXPORT void InitializeUnit(const TUnitEntry& AUnit);
// Undoes one initialisation: the work runs when the last one is undone; a unit that is not
// initialised is left alone.
KV_EXPORT void FinalizeUnit(const TUnitEntry& AUnit);

// A package's information table: the unit entries in the package's unit order, its type table,
// the names of the units it contains other than its main unit, and how many of its units its
// Initialize has initialised so far (so that Finalize, also after a failed Initialize, undoes
// exactly those, in reverse order).
struct TPackageInfoTable {
  const TUnitEntry* const* Units;
  int UnitCount;
  const TypInfo::TTypeInfoFn* TypeTable;
  int TypeCount;
  const char* const* UnitNames;
  int UnitNameCount;
  int* InitializedCount;
};

// Initialises the table's units in order. When one raises, the units initialised so far stay
// counted in InitializedCount and the error passes on.
KV_EXPORT void InitializePackage(const TPackageInfoTable& APackage);
// Finalises the units that InitializePackage initialised, in reverse order. Every unit is
// finalised even when one raises; the first error then passes on.
KV_EXPORT void FinalizePackage(const TPackageInfoTable& APackage);

// Observes the units' work: called with the unit's name and true when its initialisation work
// runs, false when its finalisation work runs (for the IDE's log and for tests). Null: none.
using TUnitTrace = void (*)(const char* AUnitName, bool AInitializing);
KV_EXPORT void SetUnitTrace(TUnitTrace ATrace);

// The symbol under which a library exports an entry point of the given export name: the ELF
// toolchain takes a leading "@" for a version tag, so "@GetPackageInfoTable" is exported as
// "GetPackageInfoTable".
KV_EXPORT String ExportSymbolName(const String& AExportName);

// The signatures of a package's three entry points.
using TPackageInitProc = void (*)();
using TGetPackageInfoTableProc = const TPackageInfoTable* (*)();

}  // namespace System::Packages
