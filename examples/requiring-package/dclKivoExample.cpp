// examples/requiring-package/dclKivoExample.cpp: the example package's main unit: its unit table
// and the entry points that the IDE calls.
#include "System.Packages.hpp"

namespace {

using System::Packages::TUnitEntry;

// The tables below are const, so the counts that may change live here and are reached through
// pointers; both start at zero.
int RegisterUnitCount = 0;
int InitializedCount = 0;
const TUnitEntry RegisterUnit{.Name = "KvExampleRegister", .InitCount = &RegisterUnitCount};
const TUnitEntry* const Units[] = {&RegisterUnit};
const char* const UnitNames[] = {"KvExampleRegister"};
// UnitCount and UnitNameCount are written by hand: a second unit needs an entry in both Units and
// UnitNames, and both counts raised to 2.
const System::Packages::TPackageInfoTable InfoTable{.Units = Units,
                                                    .UnitCount = 1,
                                                    .TypeTable = nullptr,
                                                    .TypeCount = 0,
                                                    .UnitNames = UnitNames,
                                                    .UnitNameCount = 1,
                                                    .InitializedCount = &InitializedCount};

}  // namespace

extern "C" {
// C linkage keeps the exported name unmangled, so it can be looked up as plain Initialize.
KV_EXPORT void Initialize() { System::Packages::InitializePackage(InfoTable); }
KV_EXPORT void Finalize() { System::Packages::FinalizePackage(InfoTable); }
KV_EXPORT const System::Packages::TPackageInfoTable* GetPackageInfoTable() { return &InfoTable; }
}
