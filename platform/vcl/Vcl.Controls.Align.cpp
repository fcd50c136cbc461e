// platform/vcl/Vcl.Controls.Align.cpp: the names of the alignments, as form files write them.
#include "Vcl.Controls.Align.hpp"

namespace Vcl::Controls {

System::String AlignName(TAlign AValue) {
  constexpr const char* Names[] = {"alNone",  "alTop",    "alBottom", "alLeft",
                                   "alRight", "alClient", "alCustom"};
  return Names[static_cast<int>(AValue)];
}

}  // namespace Vcl::Controls
