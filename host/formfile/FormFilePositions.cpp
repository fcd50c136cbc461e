// host/formfile/FormFilePositions.cpp: reading, storing and finding design positions.
#include "FormFilePositions.hpp"

#include <algorithm>
#include <cmath>

namespace FormFilePositions {

using namespace FormFile;
using System::String;

namespace {

std::optional<int> IntegerOf(const TFormObject& AObject, const char* AName) {
  const TFormProperty* P = AObject.FindProperty(AName);
  if (!P || P->Removed || P->Value.Kind != TValueKind::Integer) return std::nullopt;
  return static_cast<int>(P->Value.Int);
}

void SetInteger(TFormObject& AObject, const String& AName, int AValue) {
  TFormValue Value;
  Value.Kind = TValueKind::Integer;
  Value.Int = AValue;
  Value.Text = System::SysUtils::IntToStr(AValue);
  AObject.SetProperty(AName, std::move(Value));
}

bool Overlaps(TPosition A, TPosition B) {
  return A.Left < B.Left + PlaceWidth && B.Left < A.Left + PlaceWidth &&
         A.Top < B.Top + PlaceHeight && B.Top < A.Top + PlaceHeight;
}

}  // namespace

std::optional<TPosition> PositionOf(const TFormObject& AObject) {
  const std::optional<int> Left = IntegerOf(AObject, "Left");
  const std::optional<int> Top = IntegerOf(AObject, "Top");
  if (!Left && !Top) return std::nullopt;
  return TPosition{Left.value_or(0), Top.value_or(0)};
}

void SetPosition(TFormObject& AObject, TPosition APosition) {
  if (PositionOf(AObject) == APosition) return;
  SetInteger(AObject, "Left", APosition.Left);
  SetInteger(AObject, "Top", APosition.Top);
}

TSize FormSize(const TFormObject& ARoot) {
  return {IntegerOf(ARoot, "Width").value_or(DefaultSize.Width),
          IntegerOf(ARoot, "Height").value_or(DefaultSize.Height)};
}

void SetFormSide(TFormObject& ARoot, const String& AName, int AValue) {
  SetInteger(ARoot, AName, AValue);
}

TPosition Snapped(TPosition APosition) {
  const auto Snap = [](int A) {
    return std::max(0, static_cast<int>(std::lround(A / double(GridStep))) * GridStep);
  };
  return {Snap(APosition.Left), Snap(APosition.Top)};
}

TPosition NextFreePlace(const TFormObject& ARoot, int AFormWidth) {
  std::vector<TPosition> Taken;
  for (const TFormObject& Child : ARoot.Children)
    if (!Child.Removed)
      if (const std::optional<TPosition> P = PositionOf(Child)) Taken.push_back(*P);
  const int Right = std::max(AFormWidth - PlaceWidth, GridStep);
  for (int Top = GridStep;; Top += GridStep)
    for (int Left = GridStep; Left <= Right; Left += GridStep) {
      const TPosition Place{Left, Top};
      if (std::none_of(Taken.begin(), Taken.end(),
                       [&](TPosition T) { return Overlaps(Place, T); }))
        return Place;
    }
}

}  // namespace FormFilePositions
