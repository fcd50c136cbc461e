// runtime/KivoCore/KvContext.cpp: the context of one client connection that a TCP server serves.
#include "KvContext.hpp"

namespace KvContext {

namespace {
constexpr System::TTypeInfo ContextInfo{.Kind = System::TypInfo::tkClass,
                                        .Name = "TKvContext",
                                        .UnitName = "KvContext",
                                        .Parent = &System::TObject::ClassInfo};
}  // namespace

KV_CLASS_IMPL(TKvContext, ContextInfo)

TKvContext::TKvContext(KvTCPConnection::TKvTCPConnection* AConnection) : FConnection(AConnection) {}
TKvContext::~TKvContext() = default;

}  // namespace KvContext
