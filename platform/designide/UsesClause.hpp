// platform/designide/UsesClause.hpp: the form designer's uses clause: the units that a designed
// form's source must use, as the selection editors of its components name them.
#pragma once

#include <vector>

#include "DesignIntf.hpp"

namespace UsesClause {

// Asks, once each, every selection editor registered for the classes of the root's components
// and of the selected components (the most specific one for each class, in the order the
// components come), and gives each unit name once (unit names ignore letter case), in the order
// first named. A form without a root gives none.
KV_EXPORT std::vector<System::String> RequiredUnits(DesignIntf::IDesigner& ADesigner);

}  // namespace UsesClause
