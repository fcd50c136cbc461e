// platform/vcl/Vcl.Controls.hpp: the controls unit: controls, windowed controls, size limits.
#pragma once

#include "Vcl.Controls.Control.hpp"
#include "Vcl.Controls.SizeConstraints.hpp"
#include "Vcl.Controls.WinControl.hpp"
