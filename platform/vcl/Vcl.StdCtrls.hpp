// platform/vcl/Vcl.StdCtrls.hpp: the standard controls unit: labels, list boxes, combo boxes and
// buttons.
#pragma once

#include "Vcl.StdCtrls.Button.hpp"
#include "Vcl.StdCtrls.ComboBox.hpp"
#include "Vcl.StdCtrls.ItemStrings.hpp"
#include "Vcl.StdCtrls.Label.hpp"
#include "Vcl.StdCtrls.ListBox.hpp"
