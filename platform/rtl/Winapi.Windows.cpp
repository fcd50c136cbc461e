// platform/rtl/Winapi.Windows.cpp: the resource calls, answered from the module list's images.
#include "Winapi.Windows.hpp"

#include "System.Modules.hpp"

namespace Winapi::Windows {

namespace {

using System::ResourceImage::TResId;
using System::ResourceImage::TResourceEntry;

// Serves resource calls by passing pointers off as handles: an HRSRC is the address of a
// TResourceEntry, and an HGLOBAL is the address of its bytes. Callers find an entry, then load and
// lock it or ask its size. Nothing is copied.
TResId ResIdOf(LPCWSTR AName) {
  // Tested first, because a numeric id carried in the pointer must not be read as a string.
  if (IS_INTRESOURCE(AName))
    return TResId(static_cast<System::Word>(reinterpret_cast<std::uintptr_t>(AName)));
  return TResId(std::u16string(AName));
}

const TResourceEntry* EntryOf(HRSRC AResInfo) {
  return reinterpret_cast<const TResourceEntry*>(AResInfo);
}

}  // namespace

HRSRC FindResourceExW(HMODULE AModule, LPCWSTR AType, LPCWSTR AName, WORD ALanguage) {
  // A null type or name would otherwise pass as numeric id 0.
  if (!AModule || !AType || !AName) return nullptr;
  const TResourceEntry* Entry =
      System::Modules::FindModuleResource(AModule, ResIdOf(AType), ResIdOf(AName), ALanguage);
  return reinterpret_cast<HRSRC>(const_cast<TResourceEntry*>(Entry));
}

HRSRC FindResourceW(HMODULE AModule, LPCWSTR AName, LPCWSTR AType) {
  return FindResourceExW(AModule, AType, AName, LANG_NEUTRAL);
}

HGLOBAL LoadResource(HMODULE AModule, HRSRC AResInfo) {
  return AResInfo ? EntryOf(AResInfo)->Data.data() : nullptr;
}

const void* LockResource(HGLOBAL AResData) { return AResData; }

DWORD SizeofResource(HMODULE AModule, HRSRC AResInfo) {
  return AResInfo ? static_cast<DWORD>(EntryOf(AResInfo)->Data.size()) : 0;
}

}  // namespace Winapi::Windows
