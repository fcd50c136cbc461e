// runtime/KivoCore/KvUDPBase.cpp: the UDP base class and its published properties.
#include "KvUDPBase.hpp"

#include "KvPublished.hpp"

namespace KvUDPBase {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

constexpr TPropInfo UDPBaseProps[] = {
    OrdProp<TKvUDPBase, &TKvUDPBase::Active, &TKvUDPBase::SetActive>(
        "Active", &System::TypeInfoBoolean, false),
    OrdProp<TKvUDPBase, &TKvUDPBase::BufferSize, &TKvUDPBase::SetBufferSize>(
        "BufferSize", &System::TypeInfoInteger, 8192),
    OrdProp<TKvUDPBase, &TKvUDPBase::ReceiveTimeout, &TKvUDPBase::SetReceiveTimeout>(
        "ReceiveTimeout", &System::TypeInfoInteger, -1),
    OrdProp<TKvUDPBase, &TKvUDPBase::IPVersion, &TKvUDPBase::SetIPVersion>(
        "IPVersion", &KvSocketHandle::TypeInfoKvIPVersion, KvSocketHandle::Kv_IPv4),
    OrdProp<TKvUDPBase, &TKvUDPBase::BroadcastEnabled, &TKvUDPBase::SetBroadcastEnabled>(
        "BroadcastEnabled", &System::TypeInfoBoolean, false),
};
// There is no Create here, while the client's and the server's records have one: those descendants
// are what gets created by record. PropCount covers the five entries above, not those of
// TKvComponent.
constexpr System::TTypeInfo UDPBaseInfo{.Kind = tkClass,
                                        .Name = "TKvUDPBase",
                                        .UnitName = "KvUDPBase",
                                        .Parent = &KvComponent::TKvComponent::ClassInfo,
                                        .Props = UDPBaseProps,
                                        .PropCount = 5};

}  // namespace

KV_CLASS_IMPL(TKvUDPBase, UDPBaseInfo)

TKvUDPBase::TKvUDPBase(System::Classes::TComponent* AOwner) : TKvComponent(AOwner) {}
TKvUDPBase::~TKvUDPBase() = default;

}  // namespace KvUDPBase
