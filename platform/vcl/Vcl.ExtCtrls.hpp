// platform/vcl/Vcl.ExtCtrls.hpp: the extra controls unit: radio groups.
#pragma once

#include "Vcl.ExtCtrls.RadioGroup.hpp"
