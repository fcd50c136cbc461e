// platform/vcl/Vcl.Forms.DialogKeys.hpp: accelerators, the letters that captions mark with '&',
// and what pressing one does in a form.
#pragma once

#include "Vcl.Forms.CustomForm.hpp"

namespace Vcl::Forms {

// True when ACaption marks AKey (a letter's or digit's key, 'A'..'Z', '0'..'9') as its
// accelerator: '&' before it, "&&" being a plain ampersand; letter case does not count.
KV_EXPORT bool IsAccel(Winapi::Messages::WPARAM AKey, const String& ACaption);

// Acts on the first showing, enabled control of AForm, in parenting order, whose caption marks
// AKey: a button is clicked, a label with a focus control focuses it (a text all selected, as
// Tab leaves it), a radio group's item is picked (the group taking the focus), a radio group's
// caption focuses the group. False when no control does.
KV_EXPORT bool DialogChar(TCustomForm& AForm, Winapi::Messages::WPARAM AKey);

}  // namespace Vcl::Forms
