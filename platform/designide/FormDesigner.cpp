// platform/designide/FormDesigner.cpp: the designer of one form.
#include "FormDesigner.hpp"

#include "NearestName.hpp"
#include "System.QuotedText.hpp"

namespace FormDesigner {

using System::Classes::TComponent;

// Holds the root and the current selection of one form, and turns a typed name into a selected
// component. The root is kept as a plain pointer and not deleted here, so it must outlive the
// designer.
TFormDesigner::TFormDesigner(TComponent* ARoot) : FRoot(ARoot) {}
TFormDesigner::~TFormDesigner() = default;

System::String TFormDesigner::GetRootClassName() const {
  return FRootClassName.empty() ? IDesigner::GetRootClassName() : FRootClassName;
}

void TFormDesigner::SetSelections(const DesignIntf::TDesignerSelection& ASelection) {
  FSelection = ASelection;
}

TComponent* TFormDesigner::SelectComponent(const System::String& AName) {
  TComponent* Component = FRoot->FindComponent(AName);
  // The root is tried second, so a component of the same name would win over it.
  if (!Component && System::SysUtils::SameText(FRoot->Name(), AName)) Component = FRoot;
  if (!Component) {
    const System::String Form = FRoot->Name().empty() ? FRoot->ClassName() : FRoot->Name();
    std::vector<System::String> Names;
    for (int I = 0; I < FRoot->ComponentCount(); ++I) Names.push_back(FRoot->Components(I)->Name());
    throw DesignIntf::EPropertyError("Unknown component " + System::QuotedText::Quote(AName) +
                                     " on " + Form + NearestName::NearestHint(AName, Names));
  }
  // Reached only on success: an unknown name raises first and leaves the old selection in place.
  FSelection = {Component};
  return Component;
}

}  // namespace FormDesigner
