// The design-time package as the IDE loads it, once for the whole test program, and what the
// package registered while it loaded.
#pragma once

#include <memory>

#include "DesignPackages.hpp"

namespace PaletteTests {

// The package file beside the test program.
System::String PackageFile();
// The package loaded for the tests; loaded at first use (again after a test unloaded it),
// unloaded when the program ends.
DesignPackages::TDesignPackage& Package();

// The palette as it stood when the package registered its selection editor: the number of pages
// and of components on them (-1 before any such registration).
struct TSelectionEditorRegistration {
  int Pages = -1;
  int Components = -1;
};
const TSelectionEditorRegistration& LastSelectionEditorRegistration();

}  // namespace PaletteTests
