// runtime/KivoCore/KvUDPClient.cpp: the UDP client component and its published properties.
#include "KvUDPClient.hpp"

#include "KvPublished.hpp"

namespace KvUDPClient {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Publishes what the UDP client adds to the UDP base: the peer's host and port, the local address
// and port, and two notify events. The class record puts this table in front of the base's through
// Parent, so Active, BufferSize and the other shared settings are not repeated. Both ports default
// to 0, as their fields do.
constexpr TPropInfo UDPClientProps[] = {
    StrProp<TKvUDPClient, &TKvUDPClient::Host, &TKvUDPClient::SetHost>("Host"),
    OrdProp<TKvUDPClient, &TKvUDPClient::Port, &TKvUDPClient::SetPort>("Port",
                                                                       &System::TypeInfoWord, 0),
    StrProp<TKvUDPClient, &TKvUDPClient::BoundIP, &TKvUDPClient::SetBoundIP>("BoundIP"),
    OrdProp<TKvUDPClient, &TKvUDPClient::BoundPort, &TKvUDPClient::SetBoundPort>(
        "BoundPort", &System::TypeInfoWord, 0),
    EventProp<TKvUDPClient, &TKvUDPClient::OnConnected>("OnConnected",
                                                        &System::Classes::TypeInfoNotifyEvent),
    EventProp<TKvUDPClient, &TKvUDPClient::OnDisconnected>("OnDisconnected",
                                                           &System::Classes::TypeInfoNotifyEvent),
};
// PropCount is 6, for two strings, two ordinals and two events. Create lets the client be made
// from this record, which its parent's record does not offer.
constexpr System::TTypeInfo UDPClientInfo{.Kind = tkClass,
                                          .Name = "TKvUDPClient",
                                          .UnitName = "KvUDPClient",
                                          .Parent = &KvUDPBase::TKvUDPBase::ClassInfo,
                                          .Create = &NewComponent<TKvUDPClient>,
                                          .Props = UDPClientProps,
                                          .PropCount = 6};

}  // namespace

KV_CLASS_IMPL(TKvUDPClient, UDPClientInfo)

TKvUDPClient::TKvUDPClient(System::Classes::TComponent* AOwner) : TKvUDPBase(AOwner) {}
// Defaulted here rather than in the header, so the code that releases the two strings and the
// events is compiled once, in this unit.
TKvUDPClient::~TKvUDPClient() = default;

}  // namespace KvUDPClient
