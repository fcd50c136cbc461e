// platform/rtl/Winapi.Windows.hpp: the Windows module and resource calls, over the run-time
// library's module list (System.Modules): handles, resource types, FindResource and LoadResource.
#pragma once

#include <cstdint>

#include "System.ResourceImage.hpp"

namespace Winapi::Windows {

using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using LPCWSTR = const char16_t*;

// A module handle: the load address of a loaded library, or the handle that the run-time library
// gives a translated resource module mapped onto one. Opaque; compare, never dereference.
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;

// A found resource: valid while its module stays registered.
struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = const void*;

// A resource type or name given by ordinal travels in the pointer itself, below 65536.
inline LPCWSTR MAKEINTRESOURCEW(WORD AId) {
  return reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(AId));
}
inline bool IS_INTRESOURCE(LPCWSTR AName) {
  return reinterpret_cast<std::uintptr_t>(AName) < 0x10000;
}
#define MAKEINTRESOURCE(i) ::Winapi::Windows::MAKEINTRESOURCEW(i)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_VERSION MAKEINTRESOURCE(16)

using System::ResourceImage::LANG_NEUTRAL;

// Finds a resource of a registered module by name and type (names ignore ASCII case), in the
// module itself: a translated resource module mapped onto it is searched only through its own
// handle (System::Modules::FindResourceHInstance). The language preference: the neutral language,
// else the first the module has. Null when nothing is found, also for a null or unknown handle
// (nothing is found in the host program).
KV_EXPORT HRSRC FindResourceW(HMODULE AModule, LPCWSTR AName, LPCWSTR AType);
// As FindResourceW, preferring ALanguage, then the neutral language, then any.
KV_EXPORT HRSRC FindResourceExW(HMODULE AModule, LPCWSTR AType, LPCWSTR AName, WORD ALanguage);
// The resource's data: LockResource gives its first byte, SizeofResource its size in bytes.
KV_EXPORT HGLOBAL LoadResource(HMODULE AModule, HRSRC AResInfo);
KV_EXPORT const void* LockResource(HGLOBAL AResData);
KV_EXPORT DWORD SizeofResource(HMODULE AModule, HRSRC AResInfo);

}  // namespace Winapi::Windows
