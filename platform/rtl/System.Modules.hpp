// platform/rtl/System.Modules.hpp: the run-time library's module list (one record per loaded
// library, with its resources and a translated resource module), and resource-string loading.
#pragma once

#include <memory>

#include "System.ResourceImage.hpp"
#include "Winapi.Windows.hpp"

namespace System {

using HINSTANCE = Winapi::Windows::HINSTANCE;

// A resource string: the variable holding its module's instance handle, and its identifier in
// that module's string table. Both fields are pointer-sized on this 64-bit build.
struct TResStringRec {
  const HINSTANCE* Module;
  NativeInt Identifier;
};

// The string's current text, loaded each time (never cached): from the translated resource
// module when one is mapped and holds the identifier, else from the module's own table. An
// identifier with no string at all, or a module that is not registered, gives the empty text.
KV_EXPORT String LoadResString(const TResStringRec* AResStringRec);

}  // namespace System

namespace System::Modules {

// The handle of the loaded library that contains AAddress (its load address); null when the
// address lies in no library.
KV_EXPORT HINSTANCE ModuleHandleFromAddress(const void* AAddress);

// Enrols a loaded library: its file name (from the address of its resource section), its own
// resource image [AResourceStart, AResourceEnd), and, when a preferred language is set, the
// translated resource module "<file without .bpl>.<LANG>" beside it (its extension matched
// ignoring letter case), whose resources are then searched first. Never raises (it runs in the
// library's entry routine): a damaged own image or a damaged translated module is left out and its
// error kept for ResourceError.
KV_EXPORT void RegisterModule(HINSTANCE AInstance, const void* AResourceStart,
                              const void* AResourceEnd) noexcept;
// Removes the module's record and releases its translated resource module.
KV_EXPORT void UnregisterModule(HINSTANCE AInstance) noexcept;

// The handle to take resources from for AInstance: its translated resource module's when one is
// mapped, else AInstance itself.
KV_EXPORT HINSTANCE FindResourceHInstance(HINSTANCE AInstance);

// The language of the translated resource modules to map from now on: letters, digits, "-" and
// "_", at most 15 characters ("DE" maps "dclKivoCore230.DE"); empty for none. Raises
// SysUtils::EConvertError on another name.
KV_EXPORT void SetPreferredLanguage(const String& ALanguage);
KV_EXPORT String PreferredLanguage();
// The language of the user's locale, as the platform picks a translated resource module by it:
// the leading letters of LC_ALL, LC_MESSAGES or LANG (the first one set), in capitals
// ("de_DE.UTF-8" gives "DE"); empty for the C and POSIX locales and when none is set.
KV_EXPORT String LocaleLanguage();

// What went wrong while enrolling the module, one line naming the file; empty when nothing did.
// The host reports it after loading a package (the package then runs on its own texts).
KV_EXPORT String ResourceError(HINSTANCE AInstance);
KV_EXPORT String ResourceError(const String& AModuleFileName);
// Why the module's own resource image was left out (it is damaged: its resources, or a string
// table block), one line naming the file; empty when it was read. A package loader refuses such
// a module, which would otherwise run with every text empty.
KV_EXPORT String OwnResourceError(HINSTANCE AInstance);

// The file a registered module was loaded from; the translated resource module mapped onto it
// (empty when none).
KV_EXPORT String ModuleFileName(HINSTANCE AInstance);
KV_EXPORT String ResourceModuleFileName(HINSTANCE AInstance);

// The resource of a registered module, from its own resources only, or of a translated resource
// module, by the handle FindResourceHInstance gives it. Null when there is none. Winapi.Windows
// answers through it.
KV_EXPORT const ResourceImage::TResourceEntry* FindModuleResource(
    HINSTANCE AInstance, const ResourceImage::TResId& AType, const ResourceImage::TResId& AName,
    Word ALanguage);

}  // namespace System::Modules
