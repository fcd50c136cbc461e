// platform/rtl/System.Rtti.cpp: the context's type objects over the constant type information.
#include "System.Rtti.hpp"

namespace System::Rtti {

using namespace System::TypInfo;

namespace {
// Goes up with each context built and does not go down when one is destroyed: two built and one
// destroyed still read 2.
int ContextsCreated = 0;

// Selects the kinds whose values travel as an Int64. Class, pointer and class references are among
// them, carried as numbers, while tkMethod falls to the default because its value is a text.
bool IsOrdinalKind(TTypeKind AKind) {
  switch (AKind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkSet:
    case tkClass:
    case tkWChar:
    case tkInt64:
    case tkPointer:
    case tkClassRef:
      return true;
    default:
      return false;
  }
}
}  // namespace

EInvalidCast::~EInvalidCast() = default;

// TValue

TValue TValue::FromOrdinal(PTypeInfo AType, Int64 AValue) {
  TValue Result;
  Result.FTypeInfo = AType;
  Result.FData = AValue;
  return Result;
}

TValue TValue::FromString(PTypeInfo AType, const String& AValue) {
  TValue Result;
  Result.FTypeInfo = AType;
  Result.FData = AValue;
  return Result;
}

TTypeKind TValue::Kind() const { return FTypeInfo ? FTypeInfo->Kind : tkUnknown; }

// Zero and the empty text count as values: a tkInteger holding 0 is not empty, whereas a tkClass
// holding 0 is.
bool TValue::IsEmpty() const {
  // This test has to come first, since AsOrdinal and AsString below raise EInvalidCast when no
  // data is stored.
  if (!FTypeInfo || std::holds_alternative<std::monostate>(FData)) return true;
  switch (FTypeInfo->Kind) {
    case tkClass:
    case tkPointer:
    case tkClassRef:
      return AsOrdinal() == 0;
    case tkMethod:
      return AsString().empty();
    default:
      return false;
  }
}

// Looks at the stored alternative, not at the type's kind, and converts nothing: a value holding
// the text "12" raises.
Int64 TValue::AsOrdinal() const {
  if (const auto* V = std::get_if<Int64>(&FData)) return *V;
  throw EInvalidCast("Invalid class typecast");
}

String TValue::AsString() const {
  if (const auto* V = std::get_if<String>(&FData)) return *V;
  throw EInvalidCast("Invalid class typecast");
}

// TRttiType

TRttiType::TRttiType(TRttiContext& AContext, PTypeInfo AHandle)
    : FContext(AContext), FHandle(AHandle) {}
TRttiType::~TRttiType() = default;

String TRttiType::Name() const { return FHandle->Name; }
String TRttiType::UnitName() const { return FHandle->UnitName ? FHandle->UnitName : ""; }
String TRttiType::QualifiedName() const { return FHandle->QualifiedName(); }
TTypeKind TRttiType::TypeKind() const { return FHandle->Kind; }

std::vector<TRttiProperty*> TRttiType::GetProperties() const {
  std::vector<TRttiProperty*> Result;
  if (FHandle->Kind != tkClass) return Result;
  // The vector is new on each call, but its pointers come from the context's cache, so repeated
  // calls yield the same objects.
  for (const TPropInfo* Info : GetPropList(FHandle)) Result.push_back(FContext.GetProperty(Info));
  return Result;
}

// TRttiProperty

TRttiProperty::TRttiProperty(TRttiContext& AContext, const TPropInfo* AInfo)
    : FContext(AContext), FInfo(AInfo) {}

TRttiType* TRttiProperty::PropertyType() const {
  return FContext.GetType(FInfo->PropType ? FInfo->PropType() : nullptr);
}

TValue TRttiProperty::GetValue(const TObject* AInstance) const {
  const PTypeInfo Type = FInfo->PropType ? FInfo->PropType() : nullptr;
  // The type's kind picks the reader. A property without type information counts as non-ordinal
  // and is read through GetStr.
  const bool Ordinal = Type && IsOrdinalKind(Type->Kind);
  if (Ordinal && FInfo->GetOrd) return TValue::FromOrdinal(Type, FInfo->GetOrd(AInstance));
  if (!Ordinal && FInfo->GetStr) return TValue::FromString(Type, FInfo->GetStr(AInstance));
  throw SysUtils::EInvalidOperation("Property " + Name() + " cannot be read");
}

// TRttiParameter

TRttiParameter::TRttiParameter(TRttiContext& AContext, const TParamInfo* AInfo)
    : FContext(AContext), FInfo(AInfo) {}

TRttiType* TRttiParameter::ParamType() const {
  return FContext.GetType(FInfo->ParamType ? FInfo->ParamType() : nullptr);
}

// TRttiMethodType

TRttiMethodType::~TRttiMethodType() = default;

std::vector<TRttiParameter*> TRttiMethodType::GetParameters() const {
  std::vector<TRttiParameter*> Result;
  for (int I = 0; I < Handle()->ParamCount; ++I)
    Result.push_back(Context().GetParameter(&Handle()->Params[I]));
  return Result;
}

TRttiType* TRttiMethodType::ReturnType() const {
  return Context().GetType(Handle()->Result ? Handle()->Result() : nullptr);
}

// TRttiContext

TRttiContext::TRttiContext() { ++ContextsCreated; }
// Destroys the cached objects, so pointers obtained from this context must not be used afterwards.
TRttiContext::~TRttiContext() = default;

int TRttiContext::CreatedCount() { return ContextsCreated; }

TRttiType* TRttiContext::GetType(PTypeInfo AType) {
  if (!AType) return nullptr;
  // The lookup inserts a null slot for a new key. If construction below throws, the slot stays
  // null and the next call tries again.
  auto& Slot = FTypes[AType];
  if (!Slot) {
    // The kind fixes the object's class, so a caller may downcast to TRttiMethodType exactly when
    // the kind is tkMethod.
    if (AType->Kind == tkMethod)
      Slot = std::make_unique<TRttiMethodType>(*this, AType);
    else
      Slot = std::make_unique<TRttiType>(*this, AType);
  }
  return Slot.get();
}

// Unlike GetType, this has no null check: AInfo must point to a property record that outlives the
// context.
TRttiProperty* TRttiContext::GetProperty(const TPropInfo* AInfo) {
  auto& Slot = FProperties[AInfo];
  if (!Slot) Slot = std::make_unique<TRttiProperty>(*this, AInfo);
  return Slot.get();
}

TRttiParameter* TRttiContext::GetParameter(const TParamInfo* AInfo) {
  auto& Slot = FParameters[AInfo];
  if (!Slot) Slot = std::make_unique<TRttiParameter>(*this, AInfo);
  return Slot.get();
}

}  // namespace System::Rtti
