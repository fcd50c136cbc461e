// The design-time package as the IDE loads it, once for the whole test program, what the
// package registered while it loaded, and the palette it is to fill.
#pragma once

#include <memory>
#include <vector>

#include "DesignPackages.hpp"

namespace PaletteTests {

// The package file beside the test program.
System::String PackageFile();
// The package loaded for the tests; loaded at first use (again after a test unloaded it),
// unloaded when the program ends.
DesignPackages::TDesignPackage& Package();

// The palette as it stood each time the package registered its selection editor: the number of
// pages and of components on them, one record a registration, in the order they came.
struct TSelectionEditorRegistration {
  int Pages = -1;
  int Components = -1;
};
const std::vector<TSelectionEditorRegistration>& SelectionEditorRegistrations();

// A palette page: its name and its component classes, in palette order.
struct TExpectedPage {
  System::String Name;
  std::vector<System::String> Classes;
  bool operator==(const TExpectedPage&) const = default;
};
// The five pages the package registers, in order, with their English names.
const std::vector<TExpectedPage>& ExpectedPalette();

}  // namespace PaletteTests
