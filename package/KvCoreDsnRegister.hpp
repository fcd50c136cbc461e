// package/KvCoreDsnRegister.hpp: the package's IDE side: the bindings property editor, the About
// verb of every library component, the library's About box entry, and the unit's Register.
#pragma once

#include "DesignEditors.hpp"
#include "System.Packages.hpp"
#include "ToolsAPI.hpp"

namespace KvCoreDsnRegister {

// Edits a TKvSocketHandles property as one line of binding list text (0.0.0.0:80,[::]:80), with
// a dialog button beside it.
class KV_EXPORT TKvPropEdBinding : public DesignEditors::TClassProperty {
  KV_CLASS(TKvPropEdBinding)
 public:
  // Opens the Binding Editor on the bindings; OK writes the dialog's bindings back.
  void Edit() override;
  DesignIntf::TPropertyAttributes GetAttributes() override;
  System::String GetValue() override;
  // Replaces the bindings of the first selected component by the valid entries of AValue.
  void SetValue(const System::String& AValue) override;
};

// The editor of every library component: one context-menu verb that shows the About dialog.
class KV_EXPORT TKvBaseComponentEditor : public DesignEditors::TDefaultEditor {
  KV_CLASS(TKvBaseComponentEditor)
 public:
  void ExecuteVerb(int AIndex) override;
  System::String GetVerb(int AIndex) override;
  int GetVerbCount() override;
};

// The IDE About box's service, held from the unit's initialisation to its finalisation (null
// when the IDE offers none), and the index of the library's entry there (-1: none).
KV_EXPORT extern ToolsAPI::IAboutBoxServices* AboutBoxServices;
KV_EXPORT extern System::Integer AboutEntryIndex;

// Called by the IDE once the package is initialised.
KV_EXPORT void Register();

}  // namespace KvCoreDsnRegister

namespace UnitEntries {
// The unit's entry in the package's unit table: its initialisation and finalisation.
extern const System::Packages::TUnitEntry KvCoreDsnRegisterUnit;
}  // namespace UnitEntries
