// host/CmdTour.cpp: kivo-ide without a command: a short tour of the package: its information,
// then load, the registered units and the demo form, then unload.
#include <ostream>

#include "HostCommand.hpp"

namespace HostCommands {

extern const TCommand CmdInfo;

namespace {

int RunTour(HostSession::THostSession& ASession, const std::vector<System::String>& AArgs) {
  std::ostream& Out = ASession.Out();
  CmdInfo.Run(ASession, AArgs);

  Out << "\nLoading " << ASession.PackageFile() << "\n";
  DesignPackages::TDesignPackage& Package = ASession.Package();
  Out << "Initialised " << *Package.InfoTable().InitializedCount << " units\n";
  for (const System::String& Unit : Package.RegisteredUnits()) Out << "Registered " << Unit << "\n";

  Out << "\nDemo form " << ASession.Form().Name() << ":\n";
  System::Classes::TComponent& Form = ASession.Form();
  for (int I = 0; I < Form.ComponentCount(); ++I)
    Out << "  " << Form.Components(I)->Name() << ": " << Form.Components(I)->ClassName() << "\n";
  ASession.SelectComponent("KvTCPServer1");
  Out << "  KvTCPServer1.Bindings = " << ASession.Inspector().GetValue("Bindings") << "\n";

  Out << "\nUnloading " << ASession.PackageFile() << "\n";
  ASession.UnloadPackage();
  Out << "Unloaded\n";
  return 0;
}

}  // namespace

extern const TCommand CmdTour{
    .Name = "",
    .Arguments = "",
    .Summary = "a short tour of the package on the demo form",
    .MinArguments = 0,
    .MaxArguments = 0,
    .Run = &RunTour,
};

}  // namespace HostCommands
