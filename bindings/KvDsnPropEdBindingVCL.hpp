// bindings/KvDsnPropEdBindingVCL.hpp: the binding list text (one line such as
// 0.0.0.0:80,[::]:80) and its conversion to and from a bindings collection.
#pragma once

#include "KvSocketHandle.hpp"

namespace KvDsnPropEdBindingVCL {

// Replaces the whole content of AHandles by the valid entries of AText, in text order; entries
// without an IP address or with a port outside 0 to 65535 are dropped.
KV_EXPORT void FillHandleList(const System::String& AText,
                              KvSocketHandle::TKvSocketHandles& AHandles);
// The binding list text of AHandles.
KV_EXPORT System::String GetListValues(const KvSocketHandle::TKvSocketHandles& AHandles);

// The unit's entry marker.
KV_EXPORT extern System::Integer KvPropEdBindingEntry;

}  // namespace KvDsnPropEdBindingVCL
