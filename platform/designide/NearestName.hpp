// platform/designide/NearestName.hpp: the existing name nearest to a mistyped one, for the IDE's
// error lines that name an unknown command, component or property.
#pragma once

#include <vector>

#include "System.hpp"

namespace NearestName {

using System::String;

// The candidate fewest edits away from AName (a character inserted, deleted or replaced, or two
// neighbours swapped), ignoring letter case; the first of equals; empty when none is near (at
// most a third of the shorter name's length in edits, and at least one).
KV_EXPORT String NearestName(const String& AName, const std::vector<String>& ACandidates);

// "; the nearest is 'NAME'" for the nearest candidate, or nothing when there is none.
KV_EXPORT String NearestHint(const String& AName, const std::vector<String>& ACandidates);

}  // namespace NearestName
