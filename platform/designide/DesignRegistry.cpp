// platform/designide/DesignRegistry.cpp: the registries behind DesignIntf's Register calls and
// the look-ups that the inspector, the designer and the palette make.
#include "DesignRegistry.hpp"

#include <algorithm>
#include <climits>

namespace DesignRegistry {

using System::SysUtils::SameText;

namespace {

// Keeps four lists of registrations in the order made and answers look-ups by scanning them. The
// Add functions stamp each entry with the tag set by the innermost open TRegistrationScope, the
// editor look-ups rank fitting entries by their distance up the class chain, and DropPackage
// removes entries by tag. Overlapping registrations are not overwritten, so dropping a package
// lets an earlier registration that it had outranked win again. A package's scope must therefore
// be open while it registers, or its entries will not go when it does.
struct TPropertyEditorEntry {
  PTypeInfo PropertyType;
  // Null admits a property on components of every class.
  TClass ComponentClass;
  // Empty admits every property name.
  String PropertyName;
  TClass EditorClass;
  TPackageTag Package;
};

struct TClassEditorEntry {
  TClass ComponentClass;
  TClass EditorClass;
  TPackageTag Package;
};

struct TPaletteEntry {
  String Page;
  TClass ComponentClass;
  TPackageTag Package;
};

struct TRegistries {
  std::vector<TPropertyEditorEntry> PropertyEditors;
  std::vector<TClassEditorEntry> ComponentEditors;
  std::vector<TClassEditorEntry> SelectionEditors;
  std::vector<TPaletteEntry> Palette;
};

// Built at first use: no work in static constructors or destructors of this library.
TRegistries& Registries() {
  // The object is never deleted, so the lists stay usable while other static objects are destroyed
  // at exit.
  static auto* Instance = new TRegistries;
  return *Instance;
}

TPackageTag Current = nullptr;

// How many steps up from AClass to AAncestor; -1 when AClass does not descend from it.
int Distance(TClass AClass, TClass AAncestor) {
  int Steps = 0;
  // The class itself gives 0, its parent 1 and so on; a null AClass gives -1 at once.
  for (TClass C = AClass; C; C = C->ParentClass(), ++Steps)
    if (C == AAncestor) return Steps;
  return -1;
}

int TypeDistance(PTypeInfo AType, PTypeInfo ARegistered) {
  if (AType == ARegistered) return 0;
  // Only class types have degrees of nearness; types of other kinds fit only when both pointers
  // are the same.
  if (AType->Kind == System::TypInfo::tkClass && ARegistered->Kind == System::TypInfo::tkClass)
    return Distance(AType, ARegistered);
  return -1;
}

TClass FindClassEditor(const std::vector<TClassEditorEntry>& AEntries, TClass AComponentClass) {
  TClass Best = nullptr;
  int BestDistance = INT_MAX;
  for (const TClassEditorEntry& E : AEntries) {
    const int D = Distance(AComponentClass, E.ComponentClass);
    // The <= lets a later entry replace an earlier one at the same distance: of entries at
    // distances 2, 1 and 1, the third wins.
    if (D >= 0 && D <= BestDistance) {
      Best = E.EditorClass;
      BestDistance = D;
    }
  }
  return Best;
}

template <class T>
void DropFrom(std::vector<T>& AEntries, TPackageTag APackage) {
  // The entries that stay keep their order, on which both the tie-breaks and the palette's order
  // rest.
  std::erase_if(AEntries, [&](const T& E) { return E.Package == APackage; });
}

template <class T>
int CountIn(const std::vector<T>& AEntries, TPackageTag APackage) {
  return static_cast<int>(std::count_if(AEntries.begin(), AEntries.end(),
                                        [&](const T& E) { return E.Package == APackage; }));
}

}  // namespace

TRegistrationScope::TRegistrationScope(TPackageTag APackage) : FPrevious(Current) {
  Current = APackage;
}
// Restoring the outer tag lets scopes nest, provided they end in the reverse order of their
// opening, as local variables do.
TRegistrationScope::~TRegistrationScope() { Current = FPrevious; }

TPackageTag CurrentPackage() { return Current; }

void AddPropertyEditor(PTypeInfo APropertyType, TClass AComponentClass, const String& APropertyName,
                       TClass AEditorClass) {
  Registries().PropertyEditors.push_back(
      {APropertyType, AComponentClass, APropertyName, AEditorClass, Current});
}

void AddComponentEditor(TClass AComponentClass, TClass AEditorClass) {
  Registries().ComponentEditors.push_back({AComponentClass, AEditorClass, Current});
}

void AddSelectionEditor(TClass AComponentClass, TClass AEditorClass) {
  Registries().SelectionEditors.push_back({AComponentClass, AEditorClass, Current});
}

void AddComponents(const String& APage, const std::vector<TClass>& AClasses) {
  for (TClass C : AClasses) Registries().Palette.push_back({APage, C, Current});
}

TClass FindPropertyEditor(PTypeInfo APropertyType, TClass AComponentClass,
                          const String& APropertyName) {
  TClass Best = nullptr;
  // Lower is more specific: type distance, then component class distance, then name.
  struct TRank {
    int Type, Component, Name;
    // The fields are compared in the order declared, so reordering them would change which editor
    // wins.
    auto operator<=>(const TRank&) const = default;
  } BestRank{INT_MAX, INT_MAX, INT_MAX};
  for (const TPropertyEditorEntry& E : Registries().PropertyEditors) {
    const int T = TypeDistance(APropertyType, E.PropertyType);
    if (T < 0) continue;
    // Worse than any real class distance, yet still better than the INT_MAX that BestRank starts
    // with.
    int C = INT_MAX - 1;
    if (E.ComponentClass) {
      C = AComponentClass ? Distance(AComponentClass, E.ComponentClass) : -1;
      if (C < 0) continue;
    }
    if (!E.PropertyName.empty() && !SameText(E.PropertyName, APropertyName)) continue;
    // An exact type registered for every class and name, {0, INT_MAX - 1, 1}, beats a parent type
    // registered for this very class and property, {1, 0, 0}, because the type decides first.
    const TRank Rank{T, C, E.PropertyName.empty() ? 1 : 0};
    if (Rank <= BestRank) {
      Best = E.EditorClass;
      BestRank = Rank;
    }
  }
  return Best;
}

TClass FindComponentEditor(TClass AComponentClass) {
  return FindClassEditor(Registries().ComponentEditors, AComponentClass);
}

TClass FindSelectionEditor(TClass AComponentClass) {
  return FindClassEditor(Registries().SelectionEditors, AComponentClass);
}

std::vector<TPalettePage> PalettePages() {
  std::vector<TPalettePage> Pages;
  for (const TPaletteEntry& E : Registries().Palette) {
    auto Page = std::find_if(Pages.begin(), Pages.end(),
                             [&](const TPalettePage& P) { return P.Name == E.Page; });
    // The insertion may move the vector's storage, so Page must take the iterator that insert
    // returns.
    if (Page == Pages.end()) Page = Pages.insert(Pages.end(), TPalettePage{E.Page, {}});
    Page->Classes.push_back(E.ComponentClass);
  }
  return Pages;
}

TClass FindComponentClass(const String& AClassName) {
  // Here the first registration of a name wins, unlike the editor look-ups, where the later of
  // equals does.
  for (const TPaletteEntry& E : Registries().Palette)
    if (SameText(E.ComponentClass->Name, AClassName)) return E.ComponentClass;
  return nullptr;
}

void DropPackage(TPackageTag APackage) {
  TRegistries& R = Registries();
  DropFrom(R.PropertyEditors, APackage);
  DropFrom(R.ComponentEditors, APackage);
  DropFrom(R.SelectionEditors, APackage);
  DropFrom(R.Palette, APackage);
}

int RegistrationCount(TPackageTag APackage) {
  const TRegistries& R = Registries();
  // Palette entries count by class: one AddComponents call with three classes adds 3.
  return CountIn(R.PropertyEditors, APackage) + CountIn(R.ComponentEditors, APackage) +
         CountIn(R.SelectionEditors, APackage) + CountIn(R.Palette, APackage);
}

}  // namespace DesignRegistry
