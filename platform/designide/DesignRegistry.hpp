// platform/designide/DesignRegistry.hpp: the IDE's registries of property, component and
// selection editors and of palette components, each entry tagged with the package that made it.
#pragma once

#include <vector>

#include "System.Classes.hpp"

namespace DesignRegistry {

using System::PTypeInfo;
using System::String;
using System::TClass;

// Identifies the package on whose behalf a registration is made; null stands for the IDE itself.
using TPackageTag = const void*;

// While it lives, registrations are made on behalf of APackage (the loader opens one around a
// package's Initialize and its Register calls).
class KV_EXPORT TRegistrationScope {
 public:
  explicit TRegistrationScope(TPackageTag APackage);
  TRegistrationScope(const TRegistrationScope&) = delete;
  TRegistrationScope& operator=(const TRegistrationScope&) = delete;
  ~TRegistrationScope();

 private:
  TPackageTag FPrevious;
};

KV_EXPORT TPackageTag CurrentPackage();

KV_EXPORT void AddPropertyEditor(PTypeInfo APropertyType, TClass AComponentClass,
                                 const String& APropertyName, TClass AEditorClass);
KV_EXPORT void AddComponentEditor(TClass AComponentClass, TClass AEditorClass);
KV_EXPORT void AddSelectionEditor(TClass AComponentClass, TClass AEditorClass);
KV_EXPORT void AddComponents(const String& APage, const std::vector<TClass>& AClasses);

// The editor class registered for a property, the most specific registration winning: the
// nearest property type first, then the nearest component class (a registration for every class
// comes last), then a registration by name before one for every name; among equals, the later
// one. Null when none fits.
KV_EXPORT TClass FindPropertyEditor(PTypeInfo APropertyType, TClass AComponentClass,
                                    const String& APropertyName);
// The editor registered for the nearest ancestor of AComponentClass (the later among equals), or
// null.
KV_EXPORT TClass FindComponentEditor(TClass AComponentClass);
KV_EXPORT TClass FindSelectionEditor(TClass AComponentClass);

struct TPalettePage {
  String Name;
  std::vector<TClass> Classes;
};
// The palette's pages in the order first named, each with its classes in registration order.
KV_EXPORT std::vector<TPalettePage> PalettePages();
// A registered component class by its name (ignoring case), or null.
KV_EXPORT TClass FindComponentClass(const String& AClassName);

// Drops every registration that APackage made (when it unloads).
KV_EXPORT void DropPackage(TPackageTag APackage);
// The number of registrations of every kind that APackage has made and that still stand.
KV_EXPORT int RegistrationCount(TPackageTag APackage);

}  // namespace DesignRegistry
