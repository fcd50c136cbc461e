// host/cli/DemoForm.hpp: the built-in demo form: a data module designed as a person would design
// it, by dropping the package's components and typing their properties into the inspector.
#pragma once

#include <memory>

#include "FormDesigner.hpp"

namespace DemoForm {

// The data module "DataModule1", in design mode, without components yet.
std::unique_ptr<System::Classes::TComponent> CreateDemoRoot();
// Drops the demo's components on the designer's root and sets their properties: KvTCPServer1
// (bindings 0.0.0.0:80,[::]:80, default port 80, an OnExecute handler), KvUDPServer1,
// KvTCPClient1 (an OnConnected handler) and, when the palette has it, KvAntiFreeze1. The form
// counts as unchanged afterwards. Raises when a component class is not registered.
void DesignDemoForm(FormDesigner::TFormDesigner& ADesigner);

}  // namespace DemoForm
