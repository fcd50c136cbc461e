// host/formfile/FormFilePositions.hpp: where a non-visual component stands on its form at design
// time, which the form file stores as the component's `Left` and `Top`, the form's own size, and
// the free places on the designer's grid for components that have none.
#pragma once

#include <optional>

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

// The object's Left and Top when it stores either as a whole number (the other is then 0).
std::optional<TPosition> PositionOf(const FormFile::TFormObject& AObject);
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

// The first place on the grid, row by row within AFormWidth, where a component overlaps none of
// the positioned objects under ARoot.
TPosition NextFreePlace(const FormFile::TFormObject& ARoot, int AFormWidth);

}  // namespace FormFilePositions
