// platform/vcl/Vcl.Forms.hpp: the forms unit: forms and the application object.
#pragma once

#include "Vcl.Forms.Application.hpp"
#include "Vcl.Forms.CustomForm.hpp"
