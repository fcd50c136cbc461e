// platform/rtl/System.cpp: TObject and the type information of the built-in types.
#include "System.hpp"

#include "System.TypInfo.hpp"

namespace System {

namespace {
using namespace TypInfo;
constexpr TTypeInfo TObjectInfo{.Kind = tkClass, .Name = "TObject", .UnitName = "System"};
constexpr TTypeInfo IntegerInfo{.Kind = tkInteger, .Name = "Integer", .UnitName = "System"};
constexpr TTypeInfo WordInfo{.Kind = tkInteger, .Name = "Word", .UnitName = "System"};
constexpr TTypeInfo CardinalInfo{.Kind = tkInteger, .Name = "Cardinal", .UnitName = "System"};
// As wide as a pointer: 64 bits in this build.
constexpr TTypeInfo NativeIntInfo{.Kind = tkInt64, .Name = "NativeInt", .UnitName = "System"};
// Indexed by ordinal value: False is 0 and True is 1.
constexpr const char* BooleanNames[] = {"False", "True"};
constexpr TTypeInfo BooleanInfo{.Kind = tkEnumeration,
                                .Name = "Boolean",
                                .UnitName = "System",
                                .Names = BooleanNames,
                                .NameCount = 2};
constexpr TTypeInfo StringInfo{.Kind = tkUString, .Name = "string", .UnitName = "System"};
}  // namespace

TObject::~TObject() = default;
TClass TObject::ClassInfo() { return &TObjectInfo; }
TClass TObject::ClassType() const { return &TObjectInfo; }
String TObject::ClassName() const { return ClassType()->Name; }
bool TObject::InheritsFrom(TClass AClass) const { return ClassType()->InheritsFrom(AClass); }

PTypeInfo TypeInfoInteger() { return &IntegerInfo; }
PTypeInfo TypeInfoWord() { return &WordInfo; }
PTypeInfo TypeInfoCardinal() { return &CardinalInfo; }
PTypeInfo TypeInfoNativeInt() { return &NativeIntInfo; }
PTypeInfo TypeInfoBoolean() { return &BooleanInfo; }
PTypeInfo TypeInfoString() { return &StringInfo; }

String TTypeInfo::QualifiedName() const {
  // A null or empty unit name gives the bare name, without a leading dot.
  return UnitName && *UnitName ? String(UnitName) + "." + Name : String(Name);
}

PTypeInfo TTypeInfo::ParentClass() const { return Parent ? Parent() : nullptr; }

// Compares addresses, not names. A class inherits from itself, and a null AClass gives false
// because the loop stops before comparing null.
bool TTypeInfo::InheritsFrom(PTypeInfo AClass) const {
  for (PTypeInfo C = this; C; C = C->ParentClass())
    if (C == AClass) return true;
  return false;
}

}  // namespace System
