// runtime/KivoCore/KvIcmpClient.cpp: the ICMP echo client component, its reply status and its event
// type.
#include "KvIcmpClient.hpp"

#include "KvPublished.hpp"

namespace KvIcmpClient {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Describes the echo client, the reply object and the event that carries the reply. The records
// build on each other: the event's parameters name the reply class, the OnReply property names the
// event, and the client's class record holds the property table. Types are named by the address of
// a function that returns the type info, so a constant table can point to one that is defined
// further down. The reply class is a plain object with no published properties and no Create.
constexpr System::TTypeInfo ReplyStatusInfo{.Kind = tkClass,
                                            .Name = "TKvReplyStatus",
                                            .UnitName = "KvIcmpClient",
                                            .Parent = &System::TObject::ClassInfo};

// The sender is declared as TComponent, so a handler that wants the client's Host or TTL has to
// cast it first.
constexpr TParamInfo OnReplyEventParams[] = {
    {.Name = "ASender", .ParamType = &System::Classes::TComponent::ClassInfo},
    {.Name = "AReplyStatus", .ParamType = &TKvReplyStatus::ClassInfo},
};
constexpr System::TTypeInfo OnReplyEventInfo{.Kind = tkMethod,
                                             .Name = "TKvOnReplyEvent",
                                             .UnitName = "KvIcmpClient",
                                             .Params = OnReplyEventParams,
                                             .ParamCount = 2};

constexpr TPropInfo IcmpClientProps[] = {
    StrProp<TKvIcmpClient, &TKvIcmpClient::Host, &TKvIcmpClient::SetHost>("Host"),
    OrdProp<TKvIcmpClient, &TKvIcmpClient::ReceiveTimeout, &TKvIcmpClient::SetReceiveTimeout>(
        "ReceiveTimeout", &System::TypeInfoInteger, 5000),
    OrdProp<TKvIcmpClient, &TKvIcmpClient::PacketSize, &TKvIcmpClient::SetPacketSize>(
        "PacketSize", &System::TypeInfoInteger, 1024),
    OrdProp<TKvIcmpClient, &TKvIcmpClient::TTL, &TKvIcmpClient::SetTTL>(
        "TTL", &System::TypeInfoInteger, 128),
    OrdProp<TKvIcmpClient, &TKvIcmpClient::IPVersion, &TKvIcmpClient::SetIPVersion>(
        "IPVersion", &KvSocketHandle::TypeInfoKvIPVersion, KvSocketHandle::Kv_IPv4),
    EventProp<TKvIcmpClient, &TKvIcmpClient::OnReply>("OnReply", &TypeInfoKvOnReplyEvent),
};
// Five settings and one event make the 6 of PropCount.
constexpr System::TTypeInfo IcmpClientInfo{.Kind = tkClass,
                                           .Name = "TKvIcmpClient",
                                           .UnitName = "KvIcmpClient",
                                           .Parent = &KvComponent::TKvComponent::ClassInfo,
                                           .Create = &NewComponent<TKvIcmpClient>,
                                           .Props = IcmpClientProps,
                                           .PropCount = 6};

}  // namespace

System::PTypeInfo TypeInfoKvOnReplyEvent() { return &OnReplyEventInfo; }

KV_CLASS_IMPL(TKvReplyStatus, ReplyStatusInfo)
TKvReplyStatus::TKvReplyStatus() = default;
TKvReplyStatus::~TKvReplyStatus() = default;

KV_CLASS_IMPL(TKvIcmpClient, IcmpClientInfo)

TKvIcmpClient::TKvIcmpClient(System::Classes::TComponent* AOwner) : TKvComponent(AOwner) {}
TKvIcmpClient::~TKvIcmpClient() = default;

}  // namespace KvIcmpClient
