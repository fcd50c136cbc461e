// platform/designide/DesignIntf.cpp: the registration calls, recorded on behalf of the package
// that is registering.
#include "DesignIntf.hpp"

#include "DesignRegistry.hpp"

namespace DesignIntf {

// Passes each registration on to DesignRegistry with its arguments unchanged and keeps no state
// here. Both destructors are defined out of line so that the virtual tables and type information
// of IDesigner and EPropertyError are emitted in this module.
IDesigner::~IDesigner() = default;

System::String IDesigner::GetRootClassName() const {
  // A designer without a root gives an empty name, so an override is needed only where the source
  // names the class differently.
  const System::Classes::TComponent* Root = GetRoot();
  return Root ? Root->ClassName() : System::String();
}
EPropertyError::~EPropertyError() = default;

void RegisterPropertyEditor(PTypeInfo APropertyType, TClass AComponentClass,
                            const String& APropertyName, TClass AEditorClass) {
  DesignRegistry::AddPropertyEditor(APropertyType, AComponentClass, APropertyName, AEditorClass);
}

void RegisterComponentEditor(TClass AComponentClass, TClass AEditorClass) {
  DesignRegistry::AddComponentEditor(AComponentClass, AEditorClass);
}

void RegisterSelectionEditor(TClass AComponentClass, TClass AEditorClass) {
  DesignRegistry::AddSelectionEditor(AComponentClass, AEditorClass);
}

void RegisterComponents(const String& APage, const std::vector<TClass>& AClasses) {
  DesignRegistry::AddComponents(APage, AClasses);
}

}  // namespace DesignIntf
