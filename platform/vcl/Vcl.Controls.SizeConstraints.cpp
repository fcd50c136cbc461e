// platform/vcl/Vcl.Controls.SizeConstraints.cpp: the size limits and how a size is clamped.
#include "Vcl.Controls.SizeConstraints.hpp"

#include <algorithm>

namespace Vcl::Controls {

using namespace System::TypInfo;

namespace {
// Stores size limits and clamps sizes against them. The setters share Set, which raises OnChange
// only when a stored limit really changes. No size is kept here, so the owner has to apply its
// bounds again when OnChange runs.
constexpr System::TTypeInfo SizeConstraintsInfo{.Kind = tkClass,
                                                .Name = "TSizeConstraints",
                                                .UnitName = "Vcl.Controls",
                                                .Parent = &System::Classes::TPersistent::ClassInfo};

// The minimum is applied last and so wins over a smaller maximum: 90 with minimum 100 and maximum
// 80 becomes 80, then 100.
int Clamp(int AValue, int AMin, int AMax) {
  if (AMax > 0) AValue = std::min(AValue, AMax);
  if (AMin > 0) AValue = std::max(AValue, AMin);
  return AValue;
}
}  // namespace

KV_CLASS_IMPL(TSizeConstraints, SizeConstraintsInfo)

TSizeConstraints::TSizeConstraints() = default;
TSizeConstraints::~TSizeConstraints() = default;

void TSizeConstraints::Set(int& AField, int AValue) {
  // A negative limit is stored as 0, so -5 removes the limit.
  AValue = std::max(AValue, 0);
  if (AField == AValue) return;
  AField = AValue;
  // Comes after the store, so that a handler clamping its size already meets the new limit.
  OnChange(this);
}

void TSizeConstraints::SetMaxWidth(int AValue) { Set(FMaxWidth, AValue); }
void TSizeConstraints::SetMaxHeight(int AValue) { Set(FMaxHeight, AValue); }
void TSizeConstraints::SetMinWidth(int AValue) { Set(FMinWidth, AValue); }
void TSizeConstraints::SetMinHeight(int AValue) { Set(FMinHeight, AValue); }

int TSizeConstraints::ConstrainWidth(int AWidth) const {
  return Clamp(AWidth, FMinWidth, FMaxWidth);
}

int TSizeConstraints::ConstrainHeight(int AHeight) const {
  return Clamp(AHeight, FMinHeight, FMaxHeight);
}

}  // namespace Vcl::Controls
