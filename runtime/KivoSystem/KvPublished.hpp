// runtime/KivoSystem/KvPublished.hpp: builders for the library's type tables: component factories,
// and property accessors made from a class's reader and writer or from an event member.
#pragma once

#include <functional>

#include "System.Classes.hpp"

namespace KvPublished {

using System::Int64;
using System::String;
using System::TObject;
using System::TypInfo::TPropInfo;
using System::TypInfo::TTypeInfoFn;

// The factory of a component class: a new C owned by AOwner (a TComponent or null).
template <class C>
TObject* NewComponent(TObject* AOwner) {
  return new C(static_cast<System::Classes::TComponent*>(AOwner));
}

// An ordinal property (integer, enumeration, Boolean) read and written through C's members.
template <class C, auto Get, auto Set>
constexpr TPropInfo OrdProp(const char* AName, TTypeInfoFn AType, Int64 ADefault) {
  using TValue = decltype((std::declval<const C&>().*Get)());
  return {.Name = AName,
          .PropType = AType,
          .GetOrd = [](const TObject* O) -> Int64 {
            return static_cast<Int64>(std::invoke(Get, static_cast<const C*>(O)));
          },
          .SetOrd = [](TObject* O,
                       Int64 V) { std::invoke(Set, static_cast<C*>(O), static_cast<TValue>(V)); },
          .Default = ADefault,
          .HasDefault = true};
}

// A text property.
template <class C, auto Get, auto Set>
constexpr TPropInfo StrProp(const char* AName) {
  return {.Name = AName,
          .PropType = &System::TypeInfoString,
          .GetStr = [](const TObject* O) -> String {
            return std::invoke(Get, static_cast<const C*>(O));
          },
          .SetStr = [](TObject* O, const String& V) { std::invoke(Set, static_cast<C*>(O), V); }};
}

// An event: at design time it holds the name of its handler, which GetStr/SetStr read and write.
template <class C, auto Member>
constexpr TPropInfo EventProp(const char* AName, TTypeInfoFn AType) {
  return {.Name = AName,
          .PropType = AType,
          .GetStr = [](const TObject* O) -> String {
            return (static_cast<const C*>(O)->*Member).HandlerName();
          },
          .SetStr = [](TObject* O,
                       const String& V) { (static_cast<C*>(O)->*Member).SetHandlerName(V); }};
}

// A property holding an object that C owns, Get returning its address: reading gives that
// address, setting copies the given object's content into it (Assign).
template <class C, auto Get>
constexpr TPropInfo ObjectProp(const char* AName, TTypeInfoFn AType) {
  return {.Name = AName,
          .PropType = AType,
          .GetOrd = [](const TObject* O) -> Int64 {
            return reinterpret_cast<System::NativeInt>(std::invoke(Get, static_cast<const C*>(O)));
          },
          .SetOrd =
              [](TObject* O, Int64 V) {
                std::invoke(Get, static_cast<C*>(O))
                    ->Assign(reinterpret_cast<const System::Classes::TPersistent*>(
                        static_cast<System::NativeInt>(V)));
              }};
}

// A reference to another component, Member being C's System::Classes::TComponentReference: reading
// gives the target's address, setting takes a component of the reference's class or none (0);
// the text is the name of a component that the designed form lacks.
template <class C, auto Member>
constexpr TPropInfo ReferenceProp(const char* AName, TTypeInfoFn AType) {
  using TTarget = std::remove_pointer_t<decltype((std::declval<const C&>().*Member).Get())>;
  return {.Name = AName,
          .PropType = AType,
          .GetOrd = [](const TObject* O) -> Int64 {
            return reinterpret_cast<System::NativeInt>((static_cast<const C*>(O)->*Member).Get());
          },
          .SetOrd =
              [](TObject* O, Int64 V) {
                auto* Object = reinterpret_cast<TObject*>(static_cast<System::NativeInt>(V));
                auto* Target = dynamic_cast<TTarget*>(Object);
                if (Object && !Target)
                  throw System::SysUtils::EConvertError(Object->ClassName() + " is not a " +
                                                        TTarget::ClassInfo()->Name);
                (static_cast<C*>(O)->*Member).Set(Target);
              },
          .GetStr = [](const TObject* O) -> String {
            return (static_cast<const C*>(O)->*Member).MissingName();
          },
          .SetStr = [](TObject* O,
                       const String& V) { (static_cast<C*>(O)->*Member).SetMissingName(V); }};
}

}  // namespace KvPublished
