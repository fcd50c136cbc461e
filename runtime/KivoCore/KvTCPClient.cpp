// runtime/KivoCore/KvTCPClient.cpp: the TCP client component and its published properties.
#include "KvTCPClient.hpp"

#include "KvPublished.hpp"

namespace KvTCPClient {

namespace {

using namespace KvPublished;
using T = TKvTCPClient;

constexpr System::TypInfo::TPropInfo ClientProps[] = {
    StrProp<T, &T::Host, &T::SetHost>("Host"),
    OrdProp<T, &T::Port, &T::SetPort>("Port", &System::TypeInfoWord, 0),
    StrProp<T, &T::BoundIP, &T::SetBoundIP>("BoundIP"),
    OrdProp<T, &T::BoundPort, &T::SetBoundPort>("BoundPort", &System::TypeInfoWord, 0),
    OrdProp<T, &T::IPVersion, &T::SetIPVersion>("IPVersion", &KvSocketHandle::TypeInfoKvIPVersion,
                                                KvSocketHandle::Kv_IPv4),
    OrdProp<T, &T::ConnectTimeout, &T::SetConnectTimeout>("ConnectTimeout",
                                                          &System::TypeInfoInteger, 0),
    OrdProp<T, &T::ReadTimeout, &T::SetReadTimeout>("ReadTimeout", &System::TypeInfoInteger, -1),
};
// PropCount is written by hand and has to equal the number of entries in ClientProps, two strings
// and five ordinals here.
constexpr System::TTypeInfo ClientInfo{.Kind = System::TypInfo::tkClass,
                                       .Name = "TKvTCPClient",
                                       .UnitName = "KvTCPClient",
                                       .Parent = &KvTCPConnection::TKvTCPConnection::ClassInfo,
                                       .Create = &NewComponent<T>,
                                       .Props = ClientProps,
                                       .PropCount = 7};

}  // namespace

KV_CLASS_IMPL(TKvTCPClient, ClientInfo)

TKvTCPClient::TKvTCPClient(System::Classes::TComponent* AOwner) : TKvTCPConnection(AOwner) {}
TKvTCPClient::~TKvTCPClient() = default;

}  // namespace KvTCPClient
