// platform/rtl/System.Rtti.hpp: the object view of the type information: a context that hands out
// types, their published properties, event (method) types with parameters and result, and values.
#pragma once

#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "System.SysUtils.hpp"
#include "System.TypInfo.hpp"

namespace System::Rtti {

class TRttiContext;
class TRttiProperty;
class TRttiType;

// A value read through type information: an ordinal, a text, or nothing. A method value holds
// the name of the handler assigned at design time.
class KV_EXPORT TValue {
 public:
  TValue() = default;
  static TValue FromOrdinal(PTypeInfo AType, Int64 AValue);
  static TValue FromString(PTypeInfo AType, const String& AValue);

  PTypeInfo TypeInfo() const { return FTypeInfo; }
  TypInfo::TTypeKind Kind() const;
  // True for no value, a nil object or pointer, and an event with no handler assigned.
  bool IsEmpty() const;
  Int64 AsOrdinal() const;  // raises EInvalidCast unless the value is ordinal
  String AsString() const;  // raises EInvalidCast unless the value is a text

 private:
  PTypeInfo FTypeInfo = nullptr;
  std::variant<std::monostate, Int64, String> FData;
};

class KV_EXPORT EInvalidCast : public SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EInvalidCast() override;
};

// A type as the context sees it. The context owns every type it hands out.
class KV_EXPORT TRttiType {
 public:
  TRttiType(TRttiContext& AContext, PTypeInfo AHandle);
  TRttiType(const TRttiType&) = delete;
  TRttiType& operator=(const TRttiType&) = delete;
  virtual ~TRttiType();

  PTypeInfo Handle() const { return FHandle; }
  String Name() const;           // "TComponent"
  String UnitName() const;       // "System.Classes"
  String QualifiedName() const;  // "System.Classes.TComponent"
  TypInfo::TTypeKind TypeKind() const;
  // The published properties of a class, inherited ones first, each class's in declaration
  // order; empty for other kinds.
  std::vector<TRttiProperty*> GetProperties() const;

 protected:
  TRttiContext& Context() const { return FContext; }

 private:
  TRttiContext& FContext;
  PTypeInfo FHandle;
};

class KV_EXPORT TRttiProperty {
 public:
  TRttiProperty(TRttiContext& AContext, const TypInfo::TPropInfo* AInfo);
  const TypInfo::TPropInfo* PropInfo() const { return FInfo; }
  String Name() const { return FInfo->Name; }
  TRttiType* PropertyType() const;
  bool IsReadable() const { return FInfo->GetOrd || FInfo->GetStr; }
  bool IsWritable() const { return FInfo->SetOrd || FInfo->SetStr; }
  // Raises EInvalidOperation for a property without a reader.
  TValue GetValue(const TObject* AInstance) const;

 private:
  TRttiContext& FContext;
  const TypInfo::TPropInfo* FInfo;
};

class KV_EXPORT TRttiParameter {
 public:
  TRttiParameter(TRttiContext& AContext, const TypInfo::TParamInfo* AInfo);
  String Name() const { return FInfo->Name; }
  // The parameter's type; null for an untyped parameter.
  TRttiType* ParamType() const;
  TypInfo::TParamModifier Modifier() const { return FInfo->Modifier; }

 private:
  TRttiContext& FContext;
  const TypInfo::TParamInfo* FInfo;
};

// An event type: a procedure or function of object.
class KV_EXPORT TRttiMethodType : public TRttiType {
 public:
  using TRttiType::TRttiType;
  ~TRttiMethodType() override;
  std::vector<TRttiParameter*> GetParameters() const;  // in declaration order
  TRttiType* ReturnType() const;                       // null for a procedure
};

// Hands out the type objects of the type information and owns them until it ends. Each context
// built is counted, so that a caller's use of contexts can be observed.
class KV_EXPORT TRttiContext {
 public:
  TRttiContext();
  TRttiContext(const TRttiContext&) = delete;
  TRttiContext& operator=(const TRttiContext&) = delete;
  ~TRttiContext();

  // The type of the given type information (a TRttiMethodType for an event type); null for null.
  TRttiType* GetType(PTypeInfo AType);
  TRttiProperty* GetProperty(const TypInfo::TPropInfo* AInfo);
  TRttiParameter* GetParameter(const TypInfo::TParamInfo* AInfo);

  // How many contexts this process has built so far.
  static int CreatedCount();

 private:
  std::map<PTypeInfo, std::unique_ptr<TRttiType>> FTypes;
  std::map<const TypInfo::TPropInfo*, std::unique_ptr<TRttiProperty>> FProperties;
  std::map<const TypInfo::TParamInfo*, std::unique_ptr<TRttiParameter>> FParameters;
};

}  // namespace System::Rtti
