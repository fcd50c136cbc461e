// platform/rtl/System.TypInfo.hpp: type information: classes with their published properties,
// event (method) types with their parameters, enumerations and sets. All tables are constant data.
#pragma once

#include <vector>

#include "System.hpp"

namespace System::TypInfo {

enum TTypeKind : std::uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
  tkUString,
  tkClassRef,
  tkPointer,
  tkProcedure
};

using TTypeInfoFn = PTypeInfo (*)();

// How a parameter is passed: by value, or as a var, const or out parameter.
enum class TParamModifier : std::uint8_t { None, Var, Const, Out };

// A parameter of an event type. ParamType is null for an untyped parameter.
struct TParamInfo {
  const char* Name;
  TTypeInfoFn ParamType;
  TParamModifier Modifier = TParamModifier::None;
};

// A published property. Ordinal kinds (integers, enumerations, Booleans, sets as bit masks, and
// class properties as the object's address) go through GetOrd/SetOrd; strings and the handler
// name that an event holds at design time go through GetStr/SetStr. A missing setter means
// read-only; setting a class property assigns the given object's content, except for a reference
// to a component (a class property whose type is a component class), which SetOrd points at the
// given component or at none (0). At design time a reference's GetStr/SetStr hold the name of a
// component that the form lacks, as the form names it.
struct TPropInfo {
  const char* Name;
  TTypeInfoFn PropType;
  Int64 (*GetOrd)(const TObject*) = nullptr;
  void (*SetOrd)(TObject*, Int64) = nullptr;
  String (*GetStr)(const TObject*) = nullptr;
  void (*SetStr)(TObject*, const String&) = nullptr;
  Int64 Default = 0;
  bool HasDefault = false;
};

}  // namespace System::TypInfo

namespace System {

struct TTypeInfo {
  TypInfo::TTypeKind Kind;
  const char* Name;      // simple name: "TComponent"
  const char* UnitName;  // declaring unit: "System.Classes"

  // tkClass: the parent class, a factory (null for abstract classes), the published properties
  // this class declares. The factory's owner is a TComponent for components and a TCollection
  // for collection items.
  TypInfo::TTypeInfoFn Parent = nullptr;
  TObject* (*Create)(TObject* AOwner) = nullptr;
  const TypInfo::TPropInfo* Props = nullptr;
  int PropCount = 0;

  // tkMethod: the parameters in declaration order and the result type (null for a procedure).
  const TypInfo::TParamInfo* Params = nullptr;
  int ParamCount = 0;
  TypInfo::TTypeInfoFn Result = nullptr;

  // tkEnumeration and tkSet: the names of the values (of the element type, for a set).
  const char* const* Names = nullptr;
  int NameCount = 0;

  KV_EXPORT String QualifiedName() const;  // "System.Classes.TComponent"
  KV_EXPORT bool InheritsFrom(PTypeInfo AClass) const;
  KV_EXPORT PTypeInfo ParentClass() const;
};

}  // namespace System

namespace System::TypInfo {

// Published properties of a class, inherited ones first, in declaration order.
KV_EXPORT std::vector<const TPropInfo*> GetPropList(TClass AClass);
// The published property of that name (ignoring case), or null.
KV_EXPORT const TPropInfo* GetPropInfo(TClass AClass, const String& APropName);
// The name of an enumeration value, and the value of a name (-1 when unknown, ignoring case).
KV_EXPORT String GetEnumName(PTypeInfo AType, int AValue);
KV_EXPORT int GetEnumValue(PTypeInfo AType, const String& AName);
// The object that a class property of AInstance holds (null when none, or the property cannot
// be read).
KV_EXPORT TObject* GetObjectProp(const TObject& AInstance, const TPropInfo& AProp);

}  // namespace System::TypInfo

// Defines a class's ClassInfo() and ClassType() from a TTypeInfo constant in its source file.
#define KV_CLASS_IMPL(Class, Info)                        \
  ::System::TClass Class::ClassInfo() { return &(Info); } \
  ::System::TClass Class::ClassType() const { return Class::ClassInfo(); }
