// host/formfile/FormFilePositions.cpp: reading, storing and finding design positions.
#include "FormFilePositions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace FormFilePositions {

using namespace FormFile;
using System::String;

// A place or a size is an Integer of the platform: one beyond its range, or a value of another
// kind, is refused where it is written, never wrapped into another place or passed over.
std::optional<int> IntegerOf(const TFormObject& AObject, const char* AName) {
  const TFormProperty* P = AObject.FindProperty(AName);
  if (!P || P->Removed) return std::nullopt;
  const TFormValue& Value = P->Value;
  if (Value.Kind != TValueKind::Integer)
    throw EFormFileError(Value.Pos.Line, Value.Pos.Column,
                         String(AName) +
                             " is not a whole number: a place or a size is an integer "
                             "(-2147483648 to 2147483647)");
  if (Value.Int < std::numeric_limits<int>::min() || Value.Int > std::numeric_limits<int>::max())
    throw EFormFileError(Value.Pos.Line, Value.Pos.Column,
                         String(AName) + " = " + Value.Text +
                             " is out of the integer range (-2147483648 to 2147483647)");
  return static_cast<int>(Value.Int);
}

namespace {

// Grid places count by row and by column from 0 at GridStep. Of the grid places whose span, ASize
// long, overlaps one from AStart as long: the first's index and the last's (either may be out of
// the grid).
std::int64_t FirstOverlapped(std::int64_t AStart, int ASize) {
  const std::int64_t From = AStart - ASize - GridStep;
  return (From >= 0 ? From / GridStep : -((-From + GridStep - 1) / GridStep)) + 1;
}

std::int64_t LastOverlapped(std::int64_t AStart, int ASize) {
  // Rounds up, then steps back one, so a place starting exactly at the span's end is left out.
  const std::int64_t To = AStart + ASize - GridStep;
  return (To >= 0 ? (To + GridStep - 1) / GridStep : -(-To / GridStep)) - 1;
}

}  // namespace

std::optional<TPosition> PositionOf(const TFormObject& AObject) {
  const std::optional<int> Left = IntegerOf(AObject, "Left");
  const std::optional<int> Top = IntegerOf(AObject, "Top");
  // One coordinate is enough for a position; the other then reads as 0.
  if (!Left && !Top) return std::nullopt;
  return TPosition{Left.value_or(0), Top.value_or(0)};
}

void SetInteger(TFormObject& AObject, const String& AName, int AValue) {
  TFormValue Value;
  Value.Kind = TValueKind::Integer;
  Value.Int = AValue;
  Value.Text = System::SysUtils::IntToStr(AValue);
  AObject.SetProperty(AName, std::move(Value));
}

void SetPosition(TFormObject& AObject, TPosition APosition) {
  // An equal position leaves the tree untouched, so a coordinate that was absent and read as 0 is
  // not added.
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
    // Halves round away from zero, and negative results become 0, which IsFree does not accept as
    // a grid place.
    return std::max(0, static_cast<int>(std::lround(A / double(GridStep))) * GridStep);
  };
  return {Snap(APosition.Left), Snap(APosition.Top)};
}

// Counts the columns whose places end within the form's width, but at least one, so that TakeNext
// never divides by zero.
TFreePlaces::TFreePlaces(int AFormWidth)
    : FColumns((std::max(AFormWidth - PlaceWidth, GridStep) - GridStep) / GridStep + 1) {}

void TFreePlaces::Take(TPosition APlace) {
  const std::int64_t FirstColumn =
      std::max<std::int64_t>(FirstOverlapped(APlace.Left, PlaceWidth), 0);
  const std::int64_t LastColumn = std::min(LastOverlapped(APlace.Left, PlaceWidth), FColumns - 1);
  const std::int64_t FirstRow = std::max<std::int64_t>(FirstOverlapped(APlace.Top, PlaceHeight), 0);
  const std::int64_t LastRow = LastOverlapped(APlace.Top, PlaceHeight);
  for (std::int64_t Row = FirstRow; Row <= LastRow; ++Row)
    for (std::int64_t Column = FirstColumn; Column <= LastColumn; ++Column)
      FOverlapped.insert(Row * FColumns + Column);
}

bool TFreePlaces::IsFree(TPosition APlace) const {
  if (APlace.Left < GridStep || APlace.Top < GridStep || APlace.Left % GridStep != 0 ||
      APlace.Top % GridStep != 0)
    return false;
  const std::int64_t Column = APlace.Left / GridStep - 1;
  const std::int64_t Row = APlace.Top / GridStep - 1;
  return Column < FColumns && !FOverlapped.contains(Row * FColumns + Column);
}

// Searches row by row. FFirstFree need not go back, since taking places only adds to FOverlapped.
TPosition TFreePlaces::TakeNext() {
  while (FOverlapped.contains(FFirstFree)) ++FFirstFree;
  const TPosition Place{static_cast<int>((FFirstFree % FColumns + 1) * GridStep),
                        static_cast<int>((FFirstFree / FColumns + 1) * GridStep)};
  Take(Place);
  return Place;
}

}  // namespace FormFilePositions
