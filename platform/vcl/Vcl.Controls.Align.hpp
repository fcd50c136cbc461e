// platform/vcl/Vcl.Controls.Align.hpp: TAlign, how a control fills a side or the whole client
// area of its parent.
#pragma once

#include "System.hpp"

namespace Vcl::Controls {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
KV_EXPORT System::String AlignName(TAlign AValue);  // "alClient"

}  // namespace Vcl::Controls
