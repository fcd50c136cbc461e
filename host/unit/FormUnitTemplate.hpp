// host/unit/FormUnitTemplate.hpp: a new form and its unit, as the designer makes them: the unit
// named after the file, the form after its ancestor with the next free number, never after the
// unit, so that the unit's variable does not clash with the unit's own name.
#pragma once

#include <vector>

#include "System.SysUtils.hpp"

namespace FormUnitTemplate {

using System::String;

struct TNewForm {
  String FormName;  // DataModule1, Form2
  String FormText;  // the form file: `object DataModule1: TDataModule1` ... `end`
  String UnitText;  // unit UNIT; ... {$R *.dfm} ... end.
};

// The form of ancestor AAncestor (TDataModule or TForm) whose unit is AUnitName; ATaken holds
// the form names already in use beside it (letter case ignored), which the number passes over.
// Raises for an ancestor it does not make or a unit name that is no Pascal identifier.
TNewForm NewForm(const String& AUnitName, const String& AAncestor,
                 const std::vector<String>& ATaken);

}  // namespace FormUnitTemplate
