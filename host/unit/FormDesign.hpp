// host/unit/FormDesign.hpp: what a designed form asks of its unit, read from the form's tree
// (names and classes, objects of unknown classes too), its components' events through the type
// information, and the units the selection editors name.
#pragma once

#include <functional>

#include "DesignIntf.hpp"
#include "FormFile.hpp"
#include "FormUnitKeeper.hpp"

namespace FormDesign {

using System::String;

// The form's fields, handlers and units (renames and deletes are the unit file's to add).
FormUnitKeeper::TFormDesign DesignOf(const FormFile::TFormObject& ARoot,
                                     System::Classes::TComponent& AForm,
                                     DesignIntf::IDesigner& ADesigner);

// The names of the form's named objects, nested ones too, in the form's order.
std::vector<String> ComponentNames(const FormFile::TFormObject& ARoot);

// A component renamed from AOld to ANew renames each handler of its default names (AOld and the
// event's name without "On") to ANew's, wherever the form names it, unless the form already has
// a handler of the new name or ATaken says the unit's class has a member of it. Returns the
// handlers renamed.
std::vector<FormUnitKeeper::TRename> RenameDefaultHandlers(
    System::Classes::TComponent& AForm, System::Classes::TComponent& AComponent, const String& AOld,
    const std::function<bool(const String&)>& ATaken);

}  // namespace FormDesign
