// platform/designide/UsesClause.hpp: the form designer's uses clause: the units that a designed
// form's source must use, as the selection editors of its components name them.
#pragma once

#include <vector>

#include "DesignIntf.hpp"

namespace UsesClause {

// Asks, once each, every selection editor registered for the classes of the components on the
// form (those the root owns, and the components they own in turn; the most specific editor for
// each class, in the order the components come), and gives each unit name once (unit names
// ignore letter case), in the order first named. A designer without a root gives none.
KV_EXPORT std::vector<System::String> RequiredUnits(DesignIntf::IDesigner& ADesigner);

}  // namespace UsesClause
