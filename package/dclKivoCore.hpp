// package/dclKivoCore.hpp: the package's main unit: its entry points, exported under these names
// and as Initialize, Finalize and GetPackageInfoTable (the ELF name of "@GetPackageInfoTable").
#pragma once

#include "System.Packages.hpp"

namespace dclKivoCore {

// Initialises the units of the package's unit table, in order.
KV_EXPORT void Initialize();
// Finalises the units that Initialize initialised, in reverse order.
KV_EXPORT void Finalize();
// The unit entries in unit order, the type table and the names of the contained units.
KV_EXPORT const System::Packages::TPackageInfoTable* GetPackageInfoTable();

}  // namespace dclKivoCore
