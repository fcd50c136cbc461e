// host/formfile/ComponentName.cpp: the rule of a component's name on a designed form, and the
// address of a component without one.
#include "ComponentName.hpp"

#include <charconv>

#include "System.QuotedText.hpp"

namespace ComponentName {

using System::SysUtils::Exception;
using System::SysUtils::SameText;

// Two checks guard a new component name, and two functions turn a component into an address and
// back. CheckNewName judges the name against the form and its components; CheckNotInFile relies on
// that and looks for objects in the file that no component stands for. Both raise to refuse the
// name. No identifier starts with #, so an address #N never clashes with a name that CheckNewName
// accepts.
void CheckNewName(const TComponent& AForm, const TComponent& AComponent, const String& ANewName) {
  if (ANewName.empty())
    throw Exception("A component's name cannot be empty: it is an identifier, unique on the form");
  if (!System::SysUtils::IsValidIdent(ANewName))
    throw Exception(System::QuotedText::Quote(ANewName) +
                    " is not an identifier: a component's name starts with a letter or _ and "
                    "holds only letters, digits and _");
  if (&AComponent != &AForm && SameText(AForm.Name(), ANewName))
    throw Exception(ANewName +
                    " is the form's name: a component's name is unique on the form, "
                    "the form's own name included, ignoring letter case");
  // The component itself may turn up here: renaming Button1 to BUTTON1 finds Button1 and is
  // allowed.
  const TComponent* Other = AForm.FindComponent(ANewName);
  if (Other && Other != &AComponent)
    throw Exception(ANewName + " is the name of " + Other->Name() +
                    " already: a component's name is unique on the form, ignoring letter case");
}

void CheckNotInFile(FormFileSession::TFormFileSession& AFile, const String& ANewName) {
  const FormFile::TFormObject* Object = AFile.Find(ANewName);
  if (!Object) return;
  for (const auto& [Component, Bound] : AFile.Binding().Objects())
    if (Bound == Object) return;  // a component stands for it: the name check above holds
  throw Exception(ANewName + " is the name of an object of class " + Object->ClassName +
                  " in the form file already: a component's name is unique on the form, "
                  "ignoring letter case");
}

String Address(const TComponent& AForm, int AIndex) {
  const String& Name = AForm.Components(AIndex)->Name();
  return Name.empty() ? "#" + std::to_string(AIndex + 1) : Name;
}

TComponent* FindByPlace(const TComponent& AForm, const String& AAddress) {
  if (AAddress.size() < 2 || AAddress[0] != '#') return nullptr;
  int Place = 0;
  const char* End = AAddress.data() + AAddress.size();
  // Parsing stops at the first character that is no digit and reports overflow: "#3x" fails on
  // Stop, "#99999999999" on Error, "#0" and "#-1" on the range, while "#3" gives index 2.
  const auto [Stop, Error] = std::from_chars(AAddress.data() + 1, End, Place);
  if (Error != std::errc() || Stop != End || Place < 1 || Place > AForm.ComponentCount())
    return nullptr;
  return AForm.Components(Place - 1);
}

}  // namespace ComponentName
