// platform/vcl/Vcl.Graphics.hpp: the graphics unit: colours and fonts.
#pragma once

#include "Vcl.Graphics.Colors.hpp"
#include "Vcl.Graphics.Font.hpp"
