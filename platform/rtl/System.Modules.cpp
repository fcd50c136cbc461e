// platform/rtl/System.Modules.cpp: the module list, translated resource modules and LoadResString.
#include "System.Modules.hpp"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <type_traits>

#include "System.QuotedText.hpp"

namespace System {

namespace {

using ResourceImage::TResourceImage;

// A loaded library's record. Records are linked from ModuleList, a plain pointer, so that the
// list needs no destructor of its own: a library's detach may run after this library's statics
// are gone.
struct TLibModule {
  HINSTANCE Instance = nullptr;
  // The path dladdr reports. It stays empty when dladdr finds none, and then no translation is
  // looked for.
  String FileName;
  // Null when the resource section is empty or was refused; in the second case OwnError holds the
  // reason.
  std::unique_ptr<TResourceImage> Resources;
  String ResourceModuleFile;
  std::unique_ptr<TResourceImage> ResourceModule;
  String OwnError;          // the module's own resource image is damaged and left out
  String TranslationError;  // the translated resource module is damaged and left out
  TLibModule* Next = nullptr;

  // The address of the image object serves as the translation's handle. It is null without a
  // translation and stops being valid once the record is destroyed.
  HINSTANCE ResInstance() const { return reinterpret_cast<HINSTANCE>(ResourceModule.get()); }
};

// Newest module first. The list and its records are read and changed under ModuleLock.
TLibModule* ModuleList = nullptr;
// Also guards Preferred. It is not recursive, so a function that takes it must not be called while
// it is held.
std::mutex ModuleLock;
static_assert(std::is_trivially_destructible_v<std::mutex>,
              "a detach after this library's statics are gone still locks the list");
constexpr std::size_t MaxLanguageLength = 15;
char Preferred[MaxLanguageLength + 1] = {};

// The caller holds ModuleLock and keeps it while using the result, since UnregisterModule destroys
// records.
TLibModule* FindRecord(HINSTANCE AInstance) {
  for (TLibModule* M = ModuleList; M; M = M->Next)
    if (M->Instance == AInstance) return M;
  return nullptr;
}

// For language "DE", "core.bpl" gives "core.DE", while "core.so" keeps its extension and gives
// "core.so.DE".
String TranslationFileOf(const String& AFileName, const String& ALanguage) {
  String Stem = AFileName;
  if (Stem.size() > 4 && SysUtils::SameText(Stem.substr(Stem.size() - 4), ".bpl"))
    Stem.resize(Stem.size() - 4);
  return Stem + "." + ALanguage;
}

// Lets two spellings of one path, such as a relative name or a symbolic link, compare equal. When
// the file system reports an error, the name is used as given.
String CanonicalPath(const String& AFileName) {
  std::error_code Error;
  std::filesystem::path Path = std::filesystem::weakly_canonical(AFileName, Error);
  return Error ? AFileName : Path.string();
}

std::unique_ptr<TResourceImage> OwnImage(const void* AStart, const void* AEnd,
                                         const String& AFileName) {
  const auto* Start = static_cast<const Byte*>(AStart);
  const auto* End = static_cast<const Byte*>(AEnd);
  if (!Start || End <= Start) return nullptr;
  auto Image = std::make_unique<TResourceImage>(
      std::span<const Byte>(Start, static_cast<std::size_t>(End - Start)),
      AFileName + " (resource section)");
  // An exception here reaches RegisterModule, which then keeps the error text and no image.
  Image->CheckStringTables();
  return Image;
}

// The translated module beside the file for the language, its extension matched ignoring
// letter case ("de" finds dclKivoCore230.DE); empty when there is none.
String FindTranslationFile(const String& AFileName, const String& ALanguage) {
  const std::filesystem::path Wanted = TranslationFileOf(AFileName, ALanguage);
  std::error_code Error;
  if (std::filesystem::exists(Wanted, Error)) return Wanted.string();
  // A bare file name has an empty parent path, so the current folder is searched in its place.
  const std::filesystem::path Folder =
      Wanted.parent_path().empty() ? std::filesystem::path(".") : Wanted.parent_path();
  // The error code overloads keep an unreadable folder from raising: the loop ends and the result
  // is empty. If several names differ only in case, the first one the folder yields is taken.
  for (std::filesystem::directory_iterator It(Folder, Error), End; !Error && It != End;
       It.increment(Error))
    if (SysUtils::SameText(It->path().filename().string(), Wanted.filename().string()))
      return (Wanted.parent_path() / It->path().filename()).string();
  return {};
}

// Runs on a record not yet in the list, so it needs no lock. A failure is kept as text in the
// record and the module goes on with its own resources.
void MapTranslation(TLibModule& AModule, const String& ALanguage) {
  const String File = FindTranslationFile(AModule.FileName, ALanguage);
  if (File.empty()) return;
  try {
    auto Image = ResourceImage::ReadModuleResources(File);
    // Checked before the move, so that a damaged image never becomes the record's ResourceModule.
    Image->CheckStringTables();
    AModule.ResourceModule = std::move(Image);
    AModule.ResourceModuleFile = File;
  } catch (const std::exception& E) {
    AModule.TranslationError =
        "translated resource module refused, keeping the package's own texts: " + String(E.what());
  }
}

}  // namespace

String LoadResString(const TResStringRec* AResStringRec) {
  if (!AResStringRec || !AResStringRec->Module) return {};
  // Checked before the cast to Word, which would turn 0x10001 into 1 and fetch another string.
  if (AResStringRec->Identifier < 0 || AResStringRec->Identifier > 0xFFFF) return {};
  const auto Id = static_cast<Word>(AResStringRec->Identifier);
  std::lock_guard Lock(ModuleLock);
  const TLibModule* Module = FindRecord(*AResStringRec->Module);
  if (!Module) return {};
  // The fallback works string by string: an identifier the translation lacks is looked up in the
  // module's own image.
  if (Module->ResourceModule)
    if (auto Text = Module->ResourceModule->FindString(Id)) return *Text;
  if (Module->Resources)
    if (auto Text = Module->Resources->FindString(Id)) return *Text;
  return {};
}

}  // namespace System

namespace System::Modules {

HINSTANCE ModuleHandleFromAddress(const void* AAddress) {
  Dl_info Info{};
  if (!dladdr(AAddress, &Info)) return nullptr;
  return static_cast<HINSTANCE>(Info.dli_fbase);
}

void RegisterModule(HINSTANCE AInstance, const void* AResourceStart,
                    const void* AResourceEnd) noexcept {
  try {
    auto Module = std::make_unique<TLibModule>();
    Module->Instance = AInstance;
    Dl_info Info{};
    if (dladdr(AResourceStart, &Info) && Info.dli_fname) Module->FileName = Info.dli_fname;
    // An inner try, so that a damaged image still leaves the module enrolled, with its error on
    // record.
    try {
      Module->Resources = OwnImage(AResourceStart, AResourceEnd, Module->FileName);
    } catch (const std::exception& E) {
      Module->OwnError = E.what();
    }
    // Called before the lock below, because PreferredLanguage takes ModuleLock itself. The
    // language is read once per module, so a later SetPreferredLanguage does not affect modules
    // already enrolled.
    const String Language = PreferredLanguage();
    // A module without a usable image of its own gets no translation, so a record with an OwnError
    // has no TranslationError.
    if (!Language.empty() && Module->Resources && !Module->FileName.empty())
      MapTranslation(*Module, Language);
    std::lock_guard Lock(ModuleLock);
    Module->Next = ModuleList;
    ModuleList = Module.release();
  } catch (...) {
    // Out of memory while enrolling: the module runs without resources.
  }
}

void UnregisterModule(HINSTANCE AInstance) noexcept {
  // Declared outside the locked block, so that the record and its images are destroyed after the
  // lock is released.
  std::unique_ptr<TLibModule> Removed;
  {
    std::lock_guard Lock(ModuleLock);
    // Link points at the pointer that leads to the record, so the head and later records are
    // unlinked the same way.
    for (TLibModule** Link = &ModuleList; *Link; Link = &(*Link)->Next) {
      if ((*Link)->Instance != AInstance) continue;
      Removed.reset(*Link);
      *Link = Removed->Next;
      break;
    }
  }
}

// Gives the translation's handle when there is one, otherwise AInstance unchanged, even for an
// unknown module. FindModuleResource accepts both kinds.
HINSTANCE FindResourceHInstance(HINSTANCE AInstance) {
  std::lock_guard Lock(ModuleLock);
  const TLibModule* Module = FindRecord(AInstance);
  return Module && Module->ResourceModule ? Module->ResInstance() : AInstance;
}

void SetPreferredLanguage(const String& ALanguage) {
  // An empty name passes and turns translations off for modules enrolled later. Dots and slashes
  // fail, so the name can't lead into another folder when it becomes a file extension.
  bool Valid = ALanguage.size() <= MaxLanguageLength;
  for (char C : ALanguage)
    Valid = Valid && ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') ||
                      C == '-' || C == '_');
  if (!Valid)
    throw SysUtils::EConvertError(System::QuotedText::Quote(ALanguage) +
                                  " is not a valid language name");
  std::lock_guard Lock(ModuleLock);
  // Clears the old name first: "DE" copied over "PT-BR" would otherwise read "DE-BR". The last
  // byte stays zero and ends the longest name.
  std::memset(Preferred, 0, sizeof Preferred);
  std::memcpy(Preferred, ALanguage.data(), ALanguage.size());
}

String LocaleLanguage() {
  const char* Locale = nullptr;
  // The first variable that is set and not empty decides alone: LC_ALL=C gives no language even
  // when LANG is de_DE.
  for (const char* Variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* Value = std::getenv(Variable); Value && *Value) {
      Locale = Value;
      break;
    }
  if (!Locale) return {};
  // The language is the locale's leading letters: "de" of "de_DE.UTF-8" or "de@euro".
  String Language;
  // Clearing bit 0x20 makes an ASCII letter upper case: 'd' (0x64) becomes 'D' (0x44).
  for (const char* C = Locale; (*C >= 'a' && *C <= 'z') || (*C >= 'A' && *C <= 'Z'); ++C)
    Language += static_cast<char>(*C & ~0x20);
  // One character was added per letter, so the size is the index of the first character after
  // them. "de1" stops at '1' and is refused.
  const char End = Locale[Language.size()];
  if (End != '\0' && End != '_' && End != '.' && End != '@') return {};
  if (Language == "C" || Language == "POSIX" || Language.size() > MaxLanguageLength) return {};
  return Language;
}

String PreferredLanguage() {
  std::lock_guard Lock(ModuleLock);
  return Preferred;
}

String ResourceError(HINSTANCE AInstance) {
  std::lock_guard Lock(ModuleLock);
  const TLibModule* Module = FindRecord(AInstance);
  if (!Module) return {};
  return Module->OwnError.empty() ? Module->TranslationError : Module->OwnError;
}

String OwnResourceError(HINSTANCE AInstance) {
  std::lock_guard Lock(ModuleLock);
  const TLibModule* Module = FindRecord(AInstance);
  return Module ? Module->OwnError : String();
}

String ResourceError(const String& AModuleFileName) {
  // Worked out once, before the lock; each record's path is resolved inside the loop.
  const String Wanted = CanonicalPath(AModuleFileName);
  std::lock_guard Lock(ModuleLock);
  for (const TLibModule* M = ModuleList; M; M = M->Next)
    if (CanonicalPath(M->FileName) == Wanted)
      return M->OwnError.empty() ? M->TranslationError : M->OwnError;
  return {};
}

String ModuleFileName(HINSTANCE AInstance) {
  std::lock_guard Lock(ModuleLock);
  const TLibModule* Module = FindRecord(AInstance);
  return Module ? Module->FileName : String();
}

String ResourceModuleFileName(HINSTANCE AInstance) {
  std::lock_guard Lock(ModuleLock);
  const TLibModule* Module = FindRecord(AInstance);
  return Module ? Module->ResourceModuleFile : String();
}

const ResourceImage::TResourceEntry* FindModuleResource(HINSTANCE AInstance,
                                                        const ResourceImage::TResId& AType,
                                                        const ResourceImage::TResId& AName,
                                                        Word ALanguage) {
  std::lock_guard Lock(ModuleLock);
  for (const TLibModule* M = ModuleList; M; M = M->Next) {
    // A translation's handle searches that translation alone, without the fallback of
    // LoadResString. The null test keeps a null AInstance from matching a module that has no
    // translation.
    if (M->ResourceModule && M->ResInstance() == AInstance)
      return M->ResourceModule->Find(AType, AName, ALanguage);
    if (M->Instance != AInstance) continue;
    return M->Resources ? M->Resources->Find(AType, AName, ALanguage) : nullptr;
  }
  return nullptr;
}

}  // namespace System::Modules
