// host/cli/DemoForm.cpp: the demo form's components and their design-time values.
#include "DemoForm.hpp"

#include "DataModule.hpp"
#include "DesignRegistry.hpp"
#include "ObjectInspector.hpp"

namespace DemoForm {

using System::String;
using System::Classes::TComponent;

namespace {

// Builds the demo form in two steps: CreateDemoRoot makes the bare data module, and DesignDemoForm
// fills the root of the designer it is given. Drop creates a component from its registered class
// name, and Type selects it and enters its values through an object inspector, in the order
// listed. Both steps of the filling share the designer, whose selection and modified state are
// reset at the end.
struct TDemoValue {
  const char* Property;
  const char* Text;
};

// Creates a component of a registered class on the root, as the palette does.
TComponent* Drop(FormDesigner::TFormDesigner& ADesigner, const String& AClassName,
                 const String& AName) {
  const System::TClass Class = DesignRegistry::FindComponentClass(AClassName);
  if (!Class) throw DesignIntf::EPropertyError("Class " + AClassName + " is not registered");
  TComponent* Component = System::Classes::CreateComponent(Class, ADesigner.GetRoot());
  Component->SetName(AName);
  return Component;
}

void Type(FormDesigner::TFormDesigner& ADesigner, TComponent* AComponent,
          std::initializer_list<TDemoValue> AValues) {
  // SetValue names only a property, so the component must be selected first.
  ADesigner.SetSelections({AComponent});
  const ObjectInspector::TObjectInspector Inspector(ADesigner);
  for (const TDemoValue& V : AValues) Inspector.SetValue(V.Property, V.Text);
}

}  // namespace

std::unique_ptr<TComponent> CreateDemoRoot() {
  auto Root = std::make_unique<DataModule::TDataModule>(nullptr);
  Root->SetName("DataModule1");
  Root->SetDesigning(true);
  return Root;
}

void DesignDemoForm(FormDesigner::TFormDesigner& ADesigner) {
  Type(ADesigner, Drop(ADesigner, "TKvTCPServer", "KvTCPServer1"),
       {{"DefaultPort", "80"},
        {"Bindings", "0.0.0.0:80,[::]:80"},
        {"OnExecute", "KvTCPServer1Execute"}});
  Drop(ADesigner, "TKvUDPServer", "KvUDPServer1");
  Type(ADesigner, Drop(ADesigner, "TKvTCPClient", "KvTCPClient1"),
       {{"OnConnected", "KvTCPClient1Connected"}});
  // Drop throws for a class that is not registered, so this optional component is looked up
  // beforehand; the three above are required.
  if (DesignRegistry::FindComponentClass("TKvAntiFreeze"))
    Drop(ADesigner, "TKvAntiFreeze", "KvAntiFreeze1");
  // Comes last, since Type leaves its component selected and its edits would count as changes to
  // the form.
  ADesigner.SetSelections({});
  ADesigner.ClearModified();
}

}  // namespace DemoForm
