// host/formfile/ComponentName.hpp: the names of a designed form's components: the rule a new name
// keeps, and how a component without a name (read so from a form file) is addressed.
#pragma once

#include "FormFileSession.hpp"
#include "System.Classes.hpp"

namespace ComponentName {

using System::String;
using System::Classes::TComponent;

// Raises System::SysUtils::Exception naming the rule when ANewName may not become AComponent's
// name on AForm (AComponent may be AForm itself): a name is an identifier, and unique on the form
// ignoring letter case, the form's own name included.
void CheckNewName(const TComponent& AForm, const TComponent& AComponent, const String& ANewName);

// Raises as CheckNewName does when ANewName is the name of an object in AFile that no component
// of the form stands for: one of a class the package does not know, or one inside it.
void CheckNotInFile(FormFileSession::TFormFileSession& AFile, const String& ANewName);

// How the commands address the form's AIndex-th component (from 0): its name, or `#N` (its place
// from 1 among the form's components) for one without a name.
String Address(const TComponent& AForm, int AIndex);

// The form's component that an address `#N` names, or null for any other text.
TComponent* FindByPlace(const TComponent& AForm, const String& AAddress);

}  // namespace ComponentName
