// The package frame: the file's dependencies and exports; load, unload and load again leave
// nothing behind; a package whose Initialize or Register fails leaves nothing behind either.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <set>

#include "DesignPackages.hpp"
#include "DesignRegistry.hpp"
#include "DesignideUnitEntries.hpp"
#include "KivoSystemUnitEntries.hpp"
#include "KvSocketHandle.hpp"
#include "RtlUnitEntries.hpp"

using DesignPackages::EPackageError;
using DesignPackages::TDesignPackage;
using System::String;

namespace {

// Loads real package files through TDesignPackage and checks that unloading or a failure undoes
// every trace of them. A hook writes the start and end of each unit to Trace, the design registry
// shows what Register added, and dlopen tells whether the file is still in the process; readelf
// gives the file's dependencies and symbols. Trace, the registry and KV_FIXTURE_FAIL are shared by
// the whole process, so each test has to leave them as it found them. The paths are relative, so
// the tests must run in the directory that holds the packages.
constexpr const char* PackageFile = "./dclKivoCore230.bpl";
constexpr const char* FixtureFile = "./kvfixture230.bpl";

// Outside any object because the hook is a plain function and has no other place to write to.
std::vector<String> Trace;
void RecordUnit(const char* AName, bool AInitializing) {
  Trace.push_back(String(AInitializing ? "init " : "fini ") + AName);
}

// Records the units' work while it lives.
struct TUnitTraceScope {
  TUnitTraceScope() {
    Trace.clear();
    System::Packages::SetUnitTrace(&RecordUnit);
  }
  ~TUnitTraceScope() { System::Packages::SetUnitTrace(nullptr); }
};

// RTLD_NOLOAD loads nothing and gives a handle only for a file already in the process. That handle
// counts as one more use, so it is closed again; otherwise the check itself would keep the file
// loaded.
bool StillLoaded(const char* AFile) {
  void* Handle = dlopen(AFile, RTLD_NOW | RTLD_NOLOAD);
  if (Handle) dlclose(Handle);
  return Handle != nullptr;
}

// Gives the output line by line, each with its line break still on it; no lines if the command
// could not be started.
std::vector<String> ReadelfLines(const String& AOptions, const String& AFile) {
  std::vector<String> Lines;
  FILE* Pipe = popen(("readelf " + AOptions + " " + AFile).c_str(), "r");
  if (!Pipe) return Lines;
  char Line[4096];
  while (fgets(Line, sizeof(Line), Pipe)) Lines.emplace_back(Line);
  pclose(Pipe);
  return Lines;
}

// The result is allocated with malloc and must be freed here; it is null on failure, which free
// accepts. A name that cannot be demangled is returned as it is.
String Demangled(const String& ASymbol) {
  int Status = 0;
  char* Name = abi::__cxa_demangle(ASymbol.c_str(), nullptr, nullptr, &Status);
  const String Result = Status == 0 && Name ? String(Name) : ASymbol;
  std::free(Name);
  return Result;
}

// A symbol of namespace std or __gnu_cxx by its mangled name: a function or object, a static
// of a function, a guard variable, a vtable or type information. (The type information of a
// function type that merely returns a std type, which a sanitizer build adds, is not.)
bool IsTheCxxLibrarys(const String& ASymbol) {
  // The optional parts before St stand for statics of functions (Z), their guards (GVZ), and
  // vtables and type information (TV, TI, TS). "_ZNKSt..." matches, "_ZN11dclKivoCore..." does
  // not. A function type has an F before the St, which keeps its type information out.
  static const std::regex Library("_Z(Z|GVZ|T[VIS])?N?K?(St|9__gnu_cxx).*");
  return std::regex_match(ASymbol, Library);
}

// Serves as a probe: it must find an editor while the package is loaded and nothing once it is
// unloaded.
System::TClass PropertyEditorOfBindings() {
  return DesignRegistry::FindPropertyEditor(KvSocketHandle::TKvSocketHandles::ClassInfo(), nullptr,
                                            "Bindings");
}

}  // namespace

TEST(PackageFile, ItsDependenciesStartWithItsRequiresList) {
  std::vector<String> Needed;
  for (const String& Line : ReadelfLines("-d", PackageFile)) {
    const auto Open = Line.find("(NEEDED)");
    if (Open == String::npos) continue;
    const auto Start = Line.find('[') + 1;
    const String Library = Line.substr(Start, Line.find(']') - Start);
    // A sanitizer build puts its run-time libraries first; they are not the package's.
    if (Library.find("san.so") != String::npos) continue;
    Needed.push_back(Library);
  }
  const auto Info = System::PackageInfo::ReadPackageInfoFromFile(PackageFile);
  ASSERT_EQ(Info.Requires,
            (std::vector<String>{"KivoCore230.bpl", "KivoSystem230.bpl", "designide230.bpl"}));
  // The three required packages and the four checked below make at least 7, and the check also
  // keeps begin() + 3 within the vector.
  ASSERT_GE(Needed.size(), 7u);
  // The required packages must come first and in the order of the list. The rest go into a set,
  // since their order does not matter.
  EXPECT_EQ(std::vector<String>(Needed.begin(), Needed.begin() + 3), Info.Requires);
  const std::set<String> Platform(Needed.begin() + 3, Needed.end());
  for (const char* Library : {"vcl230.bpl", "vclactnband230.bpl", "xmlrtl230.bpl", "rtl230.bpl"})
    EXPECT_TRUE(Platform.count(Library)) << Library;
  for (const String& Line : ReadelfLines("-d", PackageFile)) {
    if (Line.find("(SONAME)") == String::npos) continue;
    EXPECT_NE(Line.find("[dclKivoCore230.bpl]"), String::npos) << Line;
  }
}

TEST(PackageFile, ItExportsItsEntryPointsAndPublicSymbolsOnly) {
  std::set<String> Exported;
  for (const String& Line : ReadelfLines("--dyn-syms -W", PackageFile)) {
    // UND marks symbols the file takes from other libraries, which are not its exports.
    if (Line.find(" UND ") != String::npos) continue;
    const auto Last = Line.find_last_of(' ');
    // The name is the last column; the length stops one short of the end to drop the line break.
    if (Last != String::npos) Exported.insert(Line.substr(Last + 1, Line.size() - Last - 2));
  }
  for (const char* Symbol :
       {"Initialize", "Finalize", "GetPackageInfoTable", "_ZN11dclKivoCore10InitializeEv",
        "_ZN11dclKivoCore8FinalizeEv", "_ZN11dclKivoCore19GetPackageInfoTableEv",
        "_ZN17KvCoreDsnRegister8RegisterEv", "_ZN14KvRegisterCore8RegisterEv"})
    EXPECT_TRUE(Exported.count(Symbol)) << Symbol;
  for (const String& Symbol : Exported) {
    // Nothing of the C++ library's: no template instance, and no static of one (the digit
    // table of std::to_chars), that another library could bind to.
    EXPECT_FALSE(IsTheCxxLibrarys(Symbol)) << Demangled(Symbol);
    EXPECT_EQ(Symbol.find("HandleText"), String::npos) << Symbol;
    EXPECT_EQ(Symbol.find("IsValidBindingIP"), String::npos) << Symbol;
    EXPECT_EQ(Symbol.find("_12_GLOBAL__N_"), String::npos) << Symbol;  // anonymous namespaces
  }
}

TEST(PackageLoader, LoadUnloadAndLoadAgainLeaveNothingBehind) {
  // Made before the first load, so that the three design units already have a count of 1 and show
  // what a second user does to it.
  const DesignPackages::TDesignInterfaceHold IdeHold;  // as the IDE holds its own units
  const TUnitTraceScope Tracing;
  // The second round starts from what the first left, so a count or a registration that was not
  // undone shows up there.
  for (int Round = 1; Round <= 2; ++Round) {
    SCOPED_TRACE("load " + std::to_string(Round));
    Trace.clear();
    auto Package = TDesignPackage::Load(PackageFile);
    const auto& Table = Package->InfoTable();
    EXPECT_EQ(*Table.InitializedCount, Table.UnitCount);
    std::vector<String> Expected;
    for (int I = 0; I < Table.UnitCount; ++I) {
      const String Name = Table.Units[I]->Name;
      const bool HeldByIde = Name == "DesignIntf" || Name == "DesignEditors" || Name == "ToolsAPI";
      // A unit the IDE holds goes from 1 to 2 and does not initialise again, which is why it is
      // also missing from the expected trace. The others go from 0 to 1.
      EXPECT_EQ(*Table.Units[I]->InitCount, HeldByIde ? 2 : 1) << Name;
      if (!HeldByIde) Expected.push_back("init " + Name);
    }
    EXPECT_EQ(Trace, Expected);
    EXPECT_EQ(Package->RegisteredUnits(),
              (std::vector<String>{"KvRegisterCore", "KvCoreDsnRegister"}));
    EXPECT_NE(PropertyEditorOfBindings(), nullptr);
    // Registrations are counted by the package's address. The object lives on after Unload, so the
    // same tag can be asked about again.
    const DesignRegistry::TPackageTag Tag = Package.get();
    EXPECT_GT(DesignRegistry::RegistrationCount(Tag), 0);

    Trace.clear();
    Package->Unload();
    std::vector<String> Reversed;
    // Units finish in the reverse of the order they started in; substr(5) cuts off "init ".
    for (auto It = Expected.rbegin(); It != Expected.rend(); ++It)
      Reversed.push_back("fini " + It->substr(5));
    EXPECT_EQ(Trace, Reversed);
    EXPECT_EQ(DesignRegistry::RegistrationCount(Tag), 0);
    EXPECT_EQ(PropertyEditorOfBindings(), nullptr);
    EXPECT_FALSE(StillLoaded(PackageFile));
    // These counts can be read with the package gone, and must be back at 0 because nothing else
    // holds the units.
    for (const auto* Unit : {&UnitEntries::SystemClassesUnit, &UnitEntries::KvSocketHandleUnit,
                             &UnitEntries::KvGlobalUnit})
      EXPECT_EQ(*Unit->InitCount, 0) << Unit->Name;
    EXPECT_EQ(*UnitEntries::DesignIntfUnit.InitCount, 1);  // the IDE's own hold stands
  }
  EXPECT_TRUE(DesignRegistry::PalettePages().empty());
}

TEST(PackageLoader, ADamagedOrForeignFileIsRefusedWithItsName) {
  struct Case {
    const char* File;
    const char* Names;
  };
  // One file does not exist; the other is a library the package depends on, not a design package.
  // The message must name the file either way.
  for (const Case& C :
       {Case{"./missing230.bpl", "missing230.bpl"}, Case{"./rtl230.bpl", "rtl230.bpl"}}) {
    try {
      TDesignPackage::Load(C.File);
      ADD_FAILURE() << C.File << " loaded";
    } catch (const EPackageError& E) {
      EXPECT_NE(String(E.what()).find(C.Names), String::npos) << E.what();
    }
  }
}

TEST(PackageLoader, AFailingInitializeOrRegisterUndoesEverything) {
  const TUnitTraceScope Tracing;
  struct Case {
    const char* Fail;
    std::vector<String> Trace;
    const char* Message;
  };
  // A unit is recorded before its work runs, so the failing one shows "init" in both cases. If its
  // Initialize fails, it gets no "fini" and only the two before it are undone; if Register fails,
  // all three had started and all three are undone.
  const Case Cases[] = {
      {"init",
       {"init FixtureFirst", "init FixtureSecond", "init FixtureFailing", "fini FixtureSecond",
        "fini FixtureFirst"},
       "Cannot initialise package ./kvfixture230.bpl: FixtureFailing failed"},
      {"register",
       {"init FixtureFirst", "init FixtureSecond", "init FixtureFailing", "fini FixtureFailing",
        "fini FixtureSecond", "fini FixtureFirst"},
       "Cannot register package ./kvfixture230.bpl, unit FixtureFailing: Register failed"},
  };
  for (const Case& C : Cases) {
    Trace.clear();
    // Set before Load, which is when the fixture fails, and removed after the catch so that later
    // loads succeed.
    setenv("KV_FIXTURE_FAIL", C.Fail, 1);
    try {
      TDesignPackage::Load(FixtureFile);
      ADD_FAILURE() << C.Fail << ": loaded";
    } catch (const EPackageError& E) {
      EXPECT_STREQ(E.what(), C.Message);
    }
    unsetenv("KV_FIXTURE_FAIL");
    EXPECT_EQ(Trace, C.Trace) << C.Fail;
    EXPECT_TRUE(DesignRegistry::PalettePages().empty()) << C.Fail;
    EXPECT_FALSE(StillLoaded(FixtureFile)) << C.Fail;
  }
  // Without a failure the fixture loads and registers.
  auto Package = TDesignPackage::Load(FixtureFile);
  // Of the fixture's three units only this one registers anything, and it adds a single palette
  // page.
  EXPECT_EQ(Package->RegisteredUnits(), (std::vector<String>{"FixtureFailing"}));
  EXPECT_EQ(DesignRegistry::PalettePages().size(), 1u);
}

TEST(PackageLoader, AFailingFinalizeStillUndoesEverythingAndSaysSo) {
  auto Package = TDesignPackage::Load(FixtureFile);
  // Starts after the load, so only the work of unloading is recorded.
  const TUnitTraceScope Tracing;
  setenv("KV_FIXTURE_FAIL", "fini", 1);
  try {
    Package->Unload();
    ADD_FAILURE() << "unloaded without an error";
  } catch (const EPackageError& E) {
    // The error comes out only after the rest is done: the other units are finished, the registry
    // is empty and the file is gone from the process, as the checks below require.
    EXPECT_STREQ(E.what(),
                 "Cannot finalise package ./kvfixture230.bpl: FixtureFailing could not finish");
  }
  unsetenv("KV_FIXTURE_FAIL");
  EXPECT_EQ(Trace, (std::vector<String>{"fini FixtureFailing", "fini FixtureSecond",
                                        "fini FixtureFirst"}));
  EXPECT_FALSE(Package->Loaded());
  EXPECT_TRUE(DesignRegistry::PalettePages().empty());
  EXPECT_FALSE(StillLoaded(FixtureFile));
}

// The name follows the C++ mangling used on Linux, with each part preceded by its length:
// KvCoreDsnRegister has 17 characters. A dot in a unit's name separates nested namespaces, so
// Vcl.Forms gives 3Vcl5Forms.
TEST(PackageLoader, RegisterIsFoundByTheUnitsName) {
  EXPECT_EQ(DesignPackages::RegisterSymbolName("KvCoreDsnRegister"),
            "_ZN17KvCoreDsnRegister8RegisterEv");
  EXPECT_EQ(DesignPackages::RegisterSymbolName("Vcl.Forms"), "_ZN3Vcl5Forms8RegisterEv");
}
