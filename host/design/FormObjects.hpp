// host/design/FormObjects.hpp: every object of the form's tree as the browser designer shows it,
// whatever its class: its place in the tree, its stored bounds and Align, and what its look is
// drawn from (caption, font, lines, panels), read from the text as stored.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "FormFile.hpp"

namespace Design {

// Whether the package binds an object of that name to a component of its own.
using TIsBound = std::function<bool(std::string_view AName)>;

// [{"name", "class", "parent" (empty: the form), "depth" (1: on the form), "bound", "visual" (it
// stores a size), "left", "top", "width", "height", "align", "caption", "font": {"size",
// "style", "name", "color"}, "lines", "panels", "activePage", "checked", "shape", "bevelOuter",
// "inline"}] in the file's order, each object after its parent.
nlohmann::json FormObjects(const FormFile::TFormObject& ARoot, const TIsBound& AIsBound);
// How the form itself is drawn: {"caption", "font", "clientWidth" and "clientHeight" where the
// file stores them}.
nlohmann::json FormLook(const FormFile::TFormObject& ARoot);

// The inspector's rows for an object of a class the package does not know: Name, then the
// properties the file stores for it in the file's order, each as its text, with Left, Top, Width
// and Height there even where it stores none.
nlohmann::json ObjectRows(const FormFile::TFormObject& AObject);

}  // namespace Design
