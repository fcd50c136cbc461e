// tools/kvart/AboutBackground.hpp: the About dialog's 554 x 336 background picture.
#pragma once

#include "Canvas.hpp"

namespace kvart {

constexpr int AboutWidth = 554;
constexpr int AboutHeight = 336;

// A warm gradient with a network of nodes in the upper right; the places where the dialog's
// labels and button lie hold only the smooth gradient.
void DrawAboutBackground(TCanvas& ACanvas);

}  // namespace kvart
