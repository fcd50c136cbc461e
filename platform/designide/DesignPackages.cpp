// platform/designide/DesignPackages.cpp: the package loader over the system's dynamic loader.
#include "DesignPackages.hpp"

#include <dlfcn.h>

#include <exception>

#include "DesignRegistry.hpp"
#include "DesignideUnitEntries.hpp"
#include "System.Modules.hpp"

namespace DesignPackages {

using System::Packages::ExportSymbolName;
using System::Packages::TGetPackageInfoTableProc;
using System::Packages::TPackageInitProc;

// Takes a package through reading, opening, initialising and registering, and back out through
// Close, the one way down once Initialize may have run. FHandle carries the state: non-null means
// loaded, and each path that unloads the library sets it back to null, so nothing is closed twice.
// Failures leave as EPackageError with text copied before the library goes.
EPackageError::~EPackageError() = default;

namespace {

// The units of the design interface, in the order the IDE initialises them.
const System::Packages::TUnitEntry* const DesignInterfaceUnits[] = {
    &UnitEntries::DesignIntfUnit, &UnitEntries::DesignEditorsUnit, &UnitEntries::ToolsAPIUnit};

// Rethrowing is the way to get at the type of a stored exception; what is not a std::exception has
// no text to offer.
String ErrorText(std::exception_ptr AError) {
  try {
    std::rethrow_exception(AError);
  } catch (const std::exception& E) {
    return E.what();
  } catch (...) {
    return "unknown error";
  }
}

// Null when the library lacks the export, which Open checks for all three entry points.
void* Symbol(void* AHandle, const String& AExportName) {
  return dlsym(AHandle, ExportSymbolName(AExportName).c_str());
}

}  // namespace

String RegisterSymbolName(const String& AUnitName) {
  // Builds the Itanium C++ mangling, each name part preceded by its length. "A.B" adds "1A" with
  // Start moving to 2, then "1B" with Start moving to 4, past the size of 3, giving
  // "_ZN1A1B8RegisterEv".
  String Symbol = "_ZN";
  std::size_t Start = 0;
  while (Start <= AUnitName.size()) {
    std::size_t Dot = AUnitName.find('.', Start);
    if (Dot == String::npos) Dot = AUnitName.size();
    Symbol += std::to_string(Dot - Start) + AUnitName.substr(Start, Dot - Start);
    Start = Dot + 1;
  }
  return Symbol + "8RegisterEv";
}

TDesignPackage::TDesignPackage(String AFileName) : FFileName(std::move(AFileName)) {}

TDesignPackage::~TDesignPackage() {
  if (Loaded()) Close();  // a destructor has no one to report a failed Finalize to
}

std::unique_ptr<TDesignPackage> TDesignPackage::Load(const String& AFileName) {
  // Owned from the start, so a throw from a later step destroys the object; its destructor then
  // finds FHandle null and does nothing.
  std::unique_ptr<TDesignPackage> Package(new TDesignPackage(AFileName));
  try {
    Package->FInfo = System::PackageInfo::ReadPackageInfoFromFile(AFileName);
  } catch (const std::exception& E) {
    throw EPackageError("Cannot load package " + AFileName + ": " + E.what());
  }
  Package->Open();
  Package->InitializeAndRegister();
  return Package;
}

void TDesignPackage::Open() {
  // A name without a slash would be searched on the library path instead of opened as a file.
  const String Path = FFileName.find('/') == String::npos ? "./" + FFileName : FFileName;
  // RTLD_NOW makes an unresolved function fail here and not in the middle of Initialize;
  // RTLD_LOCAL keeps the package's symbols from resolving references in libraries loaded later.
  FHandle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!FHandle) throw EPackageError("Cannot load package " + FFileName + ": " + dlerror());
  FInitialize = reinterpret_cast<TPackageInitProc>(Symbol(FHandle, "Initialize"));
  FFinalize = reinterpret_cast<TPackageInitProc>(Symbol(FHandle, "Finalize"));
  auto GetInfo =
      reinterpret_cast<TGetPackageInfoTableProc>(Symbol(FHandle, "@GetPackageInfoTable"));
  if (!FInitialize || !FFinalize || !GetInfo)
    RefuseOpened("it does not export Initialize, Finalize and @GetPackageInfoTable");
  FInfoTable = GetInfo();
  const System::HINSTANCE Module = System::Modules::ModuleHandleFromAddress(FInfoTable);
  // A package whose own resources are damaged would run with every text empty.
  if (const String Damaged = System::Modules::OwnResourceError(Module); !Damaged.empty())
    RefuseOpened(Damaged);
  FResourceError = System::Modules::ResourceError(Module);
  FResourceModuleFile = System::Modules::ResourceModuleFileName(Module);
}

void TDesignPackage::RefuseOpened(const String& AWhy) {
  // The table lies in the library's memory, so the pointer must not outlive dlclose.
  FInfoTable = nullptr;
  dlclose(FHandle);
  FHandle = nullptr;
  throw EPackageError("Cannot load package " + FFileName + ": " + AWhy);
}

void TDesignPackage::InitializeAndRegister() {
  // The error is turned into text inside the handler: once the library is unloaded, nothing of
  // what it raised may be touched.
  String Failure;
  try {
    DesignRegistry::TRegistrationScope Scope(this);
    // Set before each step, so that the handler can tell which one failed.
    Failure = "Cannot initialise package " + FFileName;
    FInitialize();
    for (int I = 0; I < FInfoTable->UnitNameCount; ++I) {
      const String Unit = FInfoTable->UnitNames[I];
      auto Register =
          reinterpret_cast<void (*)()>(dlsym(FHandle, RegisterSymbolName(Unit).c_str()));
      // Register is optional for a unit.
      if (!Register) continue;
      Failure = "Cannot register package " + FFileName + ", unit " + Unit;
      Register();
      FRegisteredUnits.push_back(Unit);
    }
    return;
  } catch (...) {
    Failure += ": " + ErrorText(std::current_exception());
  }
  // Runs after the handler has released the exception, and its own error is ignored in favour of
  // the first failure.
  Close();
  throw EPackageError(Failure);
}

void TDesignPackage::Unload() {
  if (!Loaded()) return;
  // The package is gone by the time the error is raised, so a second Unload does nothing.
  const String Error = Close();
  if (!Error.empty()) throw EPackageError("Cannot finalise package " + FFileName + ": " + Error);
}

String TDesignPackage::Close() {
  String Error;
  try {
    DesignRegistry::TRegistrationScope Scope(this);
    FFinalize();
  } catch (...) {
    Error = ErrorText(std::current_exception());
  }
  // Comes after Finalize, which may still register, and before dlclose, since registered classes
  // can lie in the library.
  DesignRegistry::DropPackage(this);
  FRegisteredUnits.clear();
  FInfoTable = nullptr;
  dlclose(FHandle);
  FHandle = nullptr;
  return Error;
}

TDesignInterfaceHold::TDesignInterfaceHold() {
  for (const auto* Unit : DesignInterfaceUnits) System::Packages::InitializeUnit(*Unit);
}

TDesignInterfaceHold::~TDesignInterfaceHold() {
  // Reverse order, so that a unit is finalised before those initialised ahead of it.
  for (auto It = std::rbegin(DesignInterfaceUnits); It != std::rend(DesignInterfaceUnits); ++It)
    System::Packages::FinalizeUnit(**It);
}

}  // namespace DesignPackages
