// package/KvRegisterCore.hpp: the package's palette registrations and the unit's Register
// procedure.
#pragma once

#include "System.hpp"

namespace KvRegisterCore {

// Called by the IDE once the package is initialised.
KV_EXPORT void Register();

}  // namespace KvRegisterCore
