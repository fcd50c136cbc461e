// platform/vcl/Vcl.ActnList.hpp: the actions unit: actions and action lists.
#pragma once

#include "Vcl.ActnList.ActionList.hpp"
#include "Vcl.ActnList.CustomAction.hpp"
