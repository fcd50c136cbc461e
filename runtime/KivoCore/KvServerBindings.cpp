// runtime/KivoCore/KvServerBindings.cpp: the bindings and default port that every server shares.
#include "KvServerBindings.hpp"

namespace KvServerBindings {

TKvServerBindings::TKvServerBindings() : FBindings(std::make_unique<TKvSocketHandles>()) {}
TKvServerBindings::~TKvServerBindings() = default;

}  // namespace KvServerBindings
