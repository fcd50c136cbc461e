// package/SysInit.hpp: the package's module handle, recorded by its entry routine, and the
// bounds of the resource section linked into the package.
#pragma once

#include "System.Modules.hpp"

namespace SysInit {

// The package's instance handle while it is loaded; null before its entry routine and after.
KV_EXPORT extern System::HINSTANCE HInstance;

}  // namespace SysInit

// The package's resource image, placed in the ".kvres" section by the resource build.
extern "C" {
__attribute__((visibility("hidden"))) extern const System::Byte KvResourcesStart[];
__attribute__((visibility("hidden"))) extern const System::Byte KvResourcesEnd[];
}
