// platform/designide/DesignIntf.hpp: the IDE's design interface: property attributes, the
// designer of a form, and the calls through which a package registers its editors and components.
#pragma once

#include <vector>

#include "System.Classes.hpp"

namespace DesignIntf {

using System::PTypeInfo;
using System::String;
using System::TClass;

enum TPropertyAttribute {
  paValueList,
  paSubProperties,
  paDialog,
  paMultiSelect,
  paAutoUpdate,
  paSortList,
  paReadOnly,
  paRevertable,
  paFullWidthName,
  paVolatileSubProperties,
  paVCL,
  paNotNestable
};

// A set of property attributes.
class TPropertyAttributes {
 public:
  constexpr TPropertyAttributes() = default;
  constexpr TPropertyAttributes(std::initializer_list<TPropertyAttribute> AItems) {
    for (TPropertyAttribute A : AItems) FBits |= Bit(A);
  }
  constexpr bool Contains(TPropertyAttribute A) const { return (FBits & Bit(A)) != 0; }
  constexpr TPropertyAttributes operator+(TPropertyAttribute A) const {
    TPropertyAttributes R = *this;
    R.FBits |= Bit(A);
    return R;
  }
  constexpr TPropertyAttributes operator-(TPropertyAttribute A) const {
    TPropertyAttributes R = *this;
    R.FBits &= ~Bit(A);
    return R;
  }
  constexpr bool operator==(const TPropertyAttributes&) const = default;

 private:
  static constexpr unsigned Bit(TPropertyAttribute A) { return 1u << static_cast<unsigned>(A); }
  unsigned FBits = 0;
};

// The components (or other persistent objects) selected in a designer, the first one first.
using TDesignerSelection = std::vector<System::Classes::TPersistent*>;

// The designer of one form: its root component, the selection, and the mark that the form has
// changed. Marking only records the change; the IDE acts on it once the editor's call returns.
class KV_EXPORT IDesigner {
 public:
  IDesigner() = default;
  IDesigner(const IDesigner&) = delete;
  IDesigner& operator=(const IDesigner&) = delete;
  virtual ~IDesigner();
  virtual System::Classes::TComponent* GetRoot() const = 0;
  virtual const TDesignerSelection& GetSelections() const = 0;
  virtual void SetSelections(const TDesignerSelection& ASelection) = 0;
  virtual void Modified() = 0;
  // The class of the form being designed, as its source names it; the root's own class name
  // unless the designer knows better.
  virtual System::String GetRootClassName() const;
};

// Raised for a property that a component does not have or a value it does not take.
class KV_EXPORT EPropertyError : public System::SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EPropertyError() override;
};

// Registers an editor class for properties of APropertyType (and, for a class type, of its
// descendants), on components of AComponentClass and its descendants (null: every class), named
// APropertyName (empty: every name). Editor classes are classes of DesignEditors whose type
// information has a factory; the owner passed to it is null.
KV_EXPORT void RegisterPropertyEditor(PTypeInfo APropertyType, TClass AComponentClass,
                                      const String& APropertyName, TClass AEditorClass);
// Registers a component editor for AComponentClass and its descendants.
KV_EXPORT void RegisterComponentEditor(TClass AComponentClass, TClass AEditorClass);
// Registers a selection editor for AComponentClass and its descendants.
KV_EXPORT void RegisterSelectionEditor(TClass AComponentClass, TClass AEditorClass);
// Puts component classes on a page of the component palette, after those already there.
KV_EXPORT void RegisterComponents(const String& APage, const std::vector<TClass>& AClasses);

}  // namespace DesignIntf
