// tests/unit/PascalDeclarations.hpp: small Pascal units declaring the classes and event types that
// a form's unit uses, written from the run-time type information, and Free Pascal run on a unit
// against them: a wrong parameter list or a missing unit in a kept unit fails to compile.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "FormUnitKeeper.hpp"

namespace PascalDeclarations {

// The data module that the host designs forms on, as the host declares it.
System::PTypeInfo DataModuleType();

// Writes into ADir one unit for each unit (but System, the compiler's own) that declares a type
// that ATypes reach: the types themselves, classes' parents, event types' parameters and results.
void WriteUnits(const std::filesystem::path& ADir, const std::vector<System::PTypeInfo>& ATypes);

// A unit Check1 that uses AUnit and assigns each handler of its variable AForm to a variable of
// the handler's event type: it compiles only when the handler's header matches the type.
std::string HandlerCheck(const std::string& AUnit, const std::string& AForm,
                         const std::vector<FormUnitKeeper::THandler>& AHandlers);

struct TCompiled {
  int Status;
  std::string Output;
};
// Runs `fpc -Mobjfpc` on AUnit, finding the declaration units in its folder; the objects go to a
// folder of their own there.
TCompiled Compile(const std::filesystem::path& AUnit);

}  // namespace PascalDeclarations
