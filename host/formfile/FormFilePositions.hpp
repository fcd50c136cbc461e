// host/formfile/FormFilePositions.hpp: where a non-visual component stands on its form at design
// time, which the form file stores as the component's `Left` and `Top`, the form's own size, and
// the free places on the designer's grid for components that have none.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "FormFile.hpp"

namespace FormFilePositions {

constexpr int GridStep = 8;
// The room a component takes on the surface: its framed bitmap and its name under it.
constexpr int PlaceWidth = 64;
constexpr int PlaceHeight = 48;

struct TPosition {
  int Left = 0;
  int Top = 0;
  bool operator==(const TPosition&) const = default;
};

// The object's Left and Top when it stores either (the other is then 0). A value outside the
// platform's Integer range, or not a whole number, raises FormFile::EFormFileError at its place; so
// does FormSize.
std::optional<TPosition> PositionOf(const FormFile::TFormObject& AObject);
// A place's or a size's property of the object as an Integer of the platform, when it stores one;
// one beyond the Integer range, or a value of another kind, raises FormFile::EFormFileError at
// its place.
std::optional<int> IntegerOf(const FormFile::TFormObject& AObject, const char* AName);
// Stores the integer as the object's property of that name, replacing what it held.
void SetInteger(FormFile::TFormObject& AObject, const System::String& AName, int AValue);

// Stores ALeft and ATop as the object's Left and Top, replacing what it held.
void SetPosition(FormFile::TFormObject& AObject, TPosition APosition);

// The form's design size, its root's Width and Height; a form that stores none has DefaultSize.
struct TSize {
  int Width = 0;
  int Height = 0;
};
constexpr TSize DefaultSize{480, 300};
TSize FormSize(const FormFile::TFormObject& ARoot);
// Stores one side of the form's size: AName is Width or Height.
void SetFormSide(FormFile::TFormObject& ARoot, const System::String& AName, int AValue);

// APosition moved to the nearest point of the grid, never left of or above the form's corner.
TPosition Snapped(TPosition APosition);

// The places of the grid that components without a place of their own may take, row by row
// within the form's width, each one overlapping none of the places taken so far. Taken places
// may lie anywhere, far apart or off the grid: each one marks only the grid places it overlaps.
class TFreePlaces {
 public:
  explicit TFreePlaces(int AFormWidth);
  // APlace is held by a component from now on.
  void Take(TPosition APlace);
  // Whether APlace is a place of the grid within the form's width that overlaps no place taken.
  bool IsFree(TPosition APlace) const;
  // The first free place, taken.
  TPosition TakeNext();

 private:
  std::int64_t FColumns;                         // grid places in a row
  std::unordered_set<std::int64_t> FOverlapped;  // grid places (row * FColumns + column) taken
  std::int64_t FFirstFree = 0;                   // no grid place before it is free
};

}  // namespace FormFilePositions
