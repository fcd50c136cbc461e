// package/SysInit.cpp: the package's entry routine. On this platform an ELF constructor and
// destructor pair: attach records the instance handle and enrols the module with the run-time
// library (which maps a translated resource module onto it); detach removes it. No unit code.
#include "SysInit.hpp"

namespace SysInit {

System::HINSTANCE HInstance = nullptr;

}  // namespace SysInit

namespace {

__attribute__((constructor)) void ModuleAttach() {
  SysInit::HInstance = System::Modules::ModuleHandleFromAddress(KvResourcesStart);
  System::Modules::RegisterModule(SysInit::HInstance, KvResourcesStart, KvResourcesEnd);
}

__attribute__((destructor)) void ModuleDetach() {
  System::Modules::UnregisterModule(SysInit::HInstance);
  SysInit::HInstance = nullptr;
}

}  // namespace
