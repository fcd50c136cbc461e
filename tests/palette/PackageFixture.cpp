// Loads the package once for the palette and uses tests, and watches its selection-editor
// registration: the test program defines the IDE's RegisterSelectionEditor itself (exported, so
// the package binds to it), notes the palette's state and passes the call on to the IDE's own.
#include "PackageFixture.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "DesignIntf.hpp"
#include "DesignRegistry.hpp"

namespace PaletteTests {

namespace {
// Filled by RegisterSelectionEditor below while a package loads. It is not cleared on a reload, so
// each further load appends its own records.
std::vector<TSelectionEditorRegistration> Registrations;
std::unique_ptr<DesignPackages::TDesignPackage> LoadedPackage;

// GoogleTest calls TearDown after the last test and before static objects are destroyed, so the
// package goes while the static interface hold in Package() still exists.
class TUnloadAtExit : public ::testing::Environment {
 public:
  void TearDown() override { LoadedPackage.reset(); }
};
// Registered during static initialisation, since an environment must be known before the tests
// run. GoogleTest takes ownership of the object, so nothing here deletes it.
const auto* const UnloadAtExit = ::testing::AddGlobalTestEnvironment(new TUnloadAtExit);
}  // namespace

System::String PackageFile() {
  char Path[4096];
  // readlink adds no terminating zero, so the length it returns sets the end of the text. On
  // failure it returns -1, which is taken as length 0.
  const ssize_t Length = readlink("/proc/self/exe", Path, sizeof(Path) - 1);
  const System::String Program(Path, Length > 0 ? static_cast<std::size_t>(Length) : 0);
  return Program.substr(0, Program.rfind('/')) + "/dclKivoCore230.bpl";
}

DesignPackages::TDesignPackage& Package() {
  // Built on the first call, ahead of the first load, and kept until the program exits, so reloads
  // share it.
  static DesignPackages::TDesignInterfaceHold Hold;
  // Covers both the first use and a package that a test has unloaded. A reload destroys the old
  // object, so a reference from an earlier call must not be used after it.
  if (!LoadedPackage || !LoadedPackage->Loaded())
    LoadedPackage = DesignPackages::TDesignPackage::Load(PackageFile());
  return *LoadedPackage;
}

const std::vector<TSelectionEditorRegistration>& SelectionEditorRegistrations() {
  return Registrations;
}

const std::vector<TExpectedPage>& ExpectedPalette() {
  static const std::vector<TExpectedPage> Pages = {
      {"Kivo Clients",
       {"TKvTCPClient", "TKvUDPClient", "TKvCmdTCPClient", "TKvIPMCastClient", "TKvIcmpClient",
        "TKvTraceRoute"}},
      {"Kivo Servers",
       {"TKvUDPServer", "TKvCmdTCPServer", "TKvSimpleServer", "TKvTCPServer", "TKvIPMCastServer"}},
      {"Kivo I/O Handlers", {"TKvIOHandlerStack", "TKvIOHandlerStream", "TKvServerIOHandlerStack"}},
      {"Kivo Intercepts",
       {"TKvConnectionIntercept", "TKvInterceptSimLog", "TKvInterceptThrottler", "TKvLogDebug",
        "TKvLogEvent", "TKvLogFile", "TKvLogStream"}},
      {"Kivo Misc",
       {"TKvSocksInfo", "TKvAntiFreeze", "TKvSchedulerOfThreadDefault", "TKvSchedulerOfThreadPool",
        "TKvThreadComponent"}},
  };
  return Pages;
}

}  // namespace PaletteTests

namespace DesignIntf {

// Default visibility exports the symbol, which lets the package's call bind here first. The state
// is noted before the call is passed on, so it shows the palette as it was when the package asked.
__attribute__((visibility("default"))) void RegisterSelectionEditor(TClass AComponentClass,
                                                                    TClass AEditorClass) {
  int Components = 0;
  const auto Pages = DesignRegistry::PalettePages();
  for (const auto& Page : Pages) Components += static_cast<int>(Page.Classes.size());
  PaletteTests::Registrations.push_back({static_cast<int>(Pages.size()), Components});
  using TRegister = void (*)(TClass, TClass);
  // RTLD_NEXT skips this definition and finds the next one in the search order; a plain call by
  // name would come straight back here. The text is the mangled name with both parameter types, so
  // it must change along with the signature.
  const auto IdeRegister = reinterpret_cast<TRegister>(
      dlsym(RTLD_NEXT, "_ZN10DesignIntf23RegisterSelectionEditorEPKN6System9TTypeInfoES3_"));
  // On a null result the assertion returns from this function, so the call below never goes
  // through a null pointer.
  ASSERT_NE(IdeRegister, nullptr);
  IdeRegister(AComponentClass, AEditorClass);
}

}  // namespace DesignIntf
