// platform/rtl/System.hpp: the language's base unit: basic types, TObject and class references.
#pragma once

#include <cstdint>
#include <string>

#include "Exports.hpp"

namespace System {

using String = std::string;  // UTF-8 text
using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using Word = std::uint16_t;
using Byte = std::uint8_t;
using Int64 = std::int64_t;
using Boolean = bool;
using WideChar = char16_t;  // one typed character
using NativeInt = std::intptr_t;

struct TTypeInfo;  // defined in System.TypInfo
using PTypeInfo = const TTypeInfo*;
using TClass = PTypeInfo;  // a class reference is the class's type information

// Root of every class. Objects are neither copied nor moved: they are referred to by pointer.
class KV_EXPORT TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();

  static TClass ClassInfo();
  virtual TClass ClassType() const;
  String ClassName() const;
  bool InheritsFrom(TClass AClass) const;
};

// Type information of the built-in types that published properties and event parameters use.
KV_EXPORT PTypeInfo TypeInfoInteger();
KV_EXPORT PTypeInfo TypeInfoWord();
KV_EXPORT PTypeInfo TypeInfoCardinal();
KV_EXPORT PTypeInfo TypeInfoNativeInt();
KV_EXPORT PTypeInfo TypeInfoBoolean();
KV_EXPORT PTypeInfo TypeInfoString();

}  // namespace System

// Declares a class's type information inside its class body: ClassInfo() and ClassType().
#define KV_CLASS(Class)                \
 public:                               \
  static ::System::TClass ClassInfo(); \
  ::System::TClass ClassType() const override;
