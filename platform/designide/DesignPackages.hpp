// platform/designide/DesignPackages.hpp: the IDE's package loader: loads a design-time package,
// initialises its units, calls each unit's Register, and undoes all of it on unload.
#pragma once

#include <memory>
#include <vector>

#include "System.PackageInfo.hpp"
#include "System.Packages.hpp"
#include "System.SysUtils.hpp"

namespace DesignPackages {

using System::String;

// A package that cannot be loaded, initialised, registered or unloaded; the message names the
// file and what failed.
class KV_EXPORT EPackageError : public System::SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EPackageError() override;
};

// One loaded package. Everything it registers is tagged with it and dropped when it unloads.
class KV_EXPORT TDesignPackage {
 public:
  // Reads the package information from the file (without loading it), loads the library, runs
  // its Initialize and the Register of each of its units that has one. A package whose own
  // resources (a string table block among them) are damaged is refused before Initialize.
  // On any failure the units initialised so far are finalised in reverse order, the
  // registrations are dropped, the library is unloaded, and EPackageError is raised.
  static std::unique_ptr<TDesignPackage> Load(const String& AFileName);
  TDesignPackage(const TDesignPackage&) = delete;
  TDesignPackage& operator=(const TDesignPackage&) = delete;
  // Unloads the package when Unload has not run; errors are dropped here.
  ~TDesignPackage();

  // Runs Finalize, drops the registrations and unloads the library; raises EPackageError after
  // all of that when Finalize failed.
  void Unload();

  const String& FileName() const { return FFileName; }
  bool Loaded() const { return FHandle != nullptr; }
  // The library's information table (valid while loaded).
  const System::Packages::TPackageInfoTable& InfoTable() const { return *FInfoTable; }
  // The units whose Register ran, in the order called.
  const std::vector<String>& RegisteredUnits() const { return FRegisteredUnits; }
  // The package information read from the file before it was loaded.
  const System::PackageInfo::TPackageInfo& Info() const { return FInfo; }
  // Why the module's resources (a translated resource module) were refused when it enrolled, one
  // line naming the file; empty when nothing was. The package then runs on its own texts.
  const String& ResourceError() const { return FResourceError; }
  // The translated resource module mapped onto the package; empty when none is.
  const String& ResourceModuleFile() const { return FResourceModuleFile; }

 private:
  explicit TDesignPackage(String AFileName);
  void Open();
  // Unloads a library that Open loaded but will not use, before any of its code ran, and raises.
  [[noreturn]] void RefuseOpened(const String& AWhy);
  void InitializeAndRegister();
  // Finalize, drop the registrations, unload; the error of a failed Finalize as text, else
  // empty.
  String Close();

  String FFileName;
  System::PackageInfo::TPackageInfo FInfo;
  String FResourceError;
  String FResourceModuleFile;
  void* FHandle = nullptr;
  const System::Packages::TPackageInfoTable* FInfoTable = nullptr;
  System::Packages::TPackageInitProc FInitialize = nullptr;
  System::Packages::TPackageInitProc FFinalize = nullptr;
  std::vector<String> FRegisteredUnits;
};

// The ELF symbol of a unit's Register procedure: "KvCoreDsnRegister" gives the symbol of
// KvCoreDsnRegister::Register(), "A.B" that of A::B::Register().
KV_EXPORT String RegisterSymbolName(const String& AUnitName);

// The IDE's own hold on the units of its design interface (DesignIntf, DesignEditors, ToolsAPI):
// initialised while it lives, so that a package's Finalize never finalises them under the IDE.
class KV_EXPORT TDesignInterfaceHold {
 public:
  TDesignInterfaceHold();
  TDesignInterfaceHold(const TDesignInterfaceHold&) = delete;
  TDesignInterfaceHold& operator=(const TDesignInterfaceHold&) = delete;
  ~TDesignInterfaceHold();
};

}  // namespace DesignPackages
