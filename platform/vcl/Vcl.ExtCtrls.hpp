// platform/vcl/Vcl.ExtCtrls.hpp: the extra controls unit: radio groups and images.
#pragma once

#include "Vcl.ExtCtrls.Image.hpp"
#include "Vcl.ExtCtrls.RadioGroup.hpp"
