// runtime/KivoCore/KvIPMCastBase.cpp: the multicast base class and its published properties.
#include "KvIPMCastBase.hpp"

#include "KvPublished.hpp"

namespace KvIPMCastBase {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

constexpr TPropInfo IPMCastBaseProps[] = {
    OrdProp<TKvIPMCastBase, &TKvIPMCastBase::Active, &TKvIPMCastBase::SetActive>(
        "Active", &System::TypeInfoBoolean, false),
    StrProp<TKvIPMCastBase, &TKvIPMCastBase::MulticastGroup, &TKvIPMCastBase::SetMulticastGroup>(
        "MulticastGroup"),
    OrdProp<TKvIPMCastBase, &TKvIPMCastBase::Port, &TKvIPMCastBase::SetPort>(
        "Port", &System::TypeInfoWord, 0),
    OrdProp<TKvIPMCastBase, &TKvIPMCastBase::IPVersion, &TKvIPMCastBase::SetIPVersion>(
        "IPVersion", &KvSocketHandle::TypeInfoKvIPVersion, KvSocketHandle::Kv_IPv4),
};
// Create is left out: the components to make are the client and the server, whose records supply
// it.
constexpr System::TTypeInfo IPMCastBaseInfo{.Kind = tkClass,
                                            .Name = "TKvIPMCastBase",
                                            .UnitName = "KvIPMCastBase",
                                            .Parent = &KvComponent::TKvComponent::ClassInfo,
                                            .Props = IPMCastBaseProps,
                                            .PropCount = 4};

}  // namespace

KV_CLASS_IMPL(TKvIPMCastBase, IPMCastBaseInfo)

TKvIPMCastBase::TKvIPMCastBase(System::Classes::TComponent* AOwner) : TKvComponent(AOwner) {}
TKvIPMCastBase::~TKvIPMCastBase() = default;

}  // namespace KvIPMCastBase
