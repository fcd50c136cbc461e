// tools/kvart/PaletteIcons.hpp: the 24 x 24 palette pictures, one for each component class.
#pragma once

#include <string>
#include <vector>

#include "Canvas.hpp"

namespace kvart {

struct TPaletteIcon {
  const char* ClassName;
  void (*Draw)(TCanvas& ACanvas);
};

// The classes with a picture, in palette order (the trace route has none).
const std::vector<TPaletteIcon>& PaletteIcons();

constexpr int IconSize = 24;

}  // namespace kvart
