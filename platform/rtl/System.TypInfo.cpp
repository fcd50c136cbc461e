// platform/rtl/System.TypInfo.cpp: look-ups over the constant type information tables.
#include "System.TypInfo.hpp"

#include "System.SysUtils.hpp"

namespace System::TypInfo {

// Answers look-ups by walking the constant tables: property searches climb from a class to its
// root through ParentClass, and enumeration searches scan Names by index. Results point into those
// tables, so callers free nothing. A null class yields an empty list or null.
std::vector<const TPropInfo*> GetPropList(TClass AClass) {
  std::vector<TClass> Chain;
  for (TClass C = AClass; C; C = C->ParentClass()) Chain.push_back(C);
  std::vector<const TPropInfo*> Result;
  // Reversing the chain puts the root's properties first.
  for (auto It = Chain.rbegin(); It != Chain.rend(); ++It)
    for (int I = 0; I < (*It)->PropCount; ++I) Result.push_back(&(*It)->Props[I]);
  return Result;
}

const TPropInfo* GetPropInfo(TClass AClass, const String& APropName) {
  // Starting at the class itself lets a redeclared property hide the inherited one.
  for (TClass C = AClass; C; C = C->ParentClass())
    for (int I = 0; I < C->PropCount; ++I)
      if (SysUtils::SameText(C->Props[I].Name, APropName)) return &C->Props[I];
  return nullptr;
}

String GetEnumName(PTypeInfo AType, int AValue) {
  // Out-of-range values become their decimal text, so 7 in a two-name type gives "7".
  if (AValue < 0 || AValue >= AType->NameCount) return SysUtils::IntToStr(AValue);
  return AType->Names[AValue];
}

int GetEnumValue(PTypeInfo AType, const String& AName) {
  for (int I = 0; I < AType->NameCount; ++I)
    if (SysUtils::SameText(AType->Names[I], AName)) return I;
  return -1;
}

TObject* GetObjectProp(const TObject& AInstance, const TPropInfo& AProp) {
  if (!AProp.GetOrd) return nullptr;
  return reinterpret_cast<TObject*>(static_cast<NativeInt>(AProp.GetOrd(&AInstance)));
}

}  // namespace System::TypInfo
