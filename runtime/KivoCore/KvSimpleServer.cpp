// runtime/KivoCore/KvSimpleServer.cpp: the single-connection server component and its published
// properties.
#include "KvSimpleServer.hpp"

#include "KvPublished.hpp"

namespace KvSimpleServer {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

constexpr TPropInfo SimpleServerProps[] = {
    KvServerBindings::BindingsProp<TKvSimpleServer>(),
    KvServerBindings::DefaultPortProp<TKvSimpleServer>(),
    StrProp<TKvSimpleServer, &TKvSimpleServer::BoundIP, &TKvSimpleServer::SetBoundIP>("BoundIP"),
    OrdProp<TKvSimpleServer, &TKvSimpleServer::BoundPort, &TKvSimpleServer::SetBoundPort>(
        "BoundPort", &System::TypeInfoWord, 0),
    OrdProp<TKvSimpleServer, &TKvSimpleServer::IPVersion, &TKvSimpleServer::SetIPVersion>(
        "IPVersion", &KvSocketHandle::TypeInfoKvIPVersion, KvSocketHandle::Kv_IPv4),
    OrdProp<TKvSimpleServer, &TKvSimpleServer::AcceptWait, &TKvSimpleServer::SetAcceptWait>(
        "AcceptWait", &System::TypeInfoInteger, 1000),
};
// Parent can name only one of the two C++ bases. TKvServerBindings has no class info, so its two
// properties are listed in this table, which makes 2 + 4 = 6.
constexpr System::TTypeInfo SimpleServerInfo{
    .Kind = tkClass,
    .Name = "TKvSimpleServer",
    .UnitName = "KvSimpleServer",
    .Parent = &KvTCPConnection::TKvTCPConnection::ClassInfo,
    .Create = &NewComponent<TKvSimpleServer>,
    .Props = SimpleServerProps,
    .PropCount = 6};

}  // namespace

KV_CLASS_IMPL(TKvSimpleServer, SimpleServerInfo)

TKvSimpleServer::TKvSimpleServer(System::Classes::TComponent* AOwner) : TKvTCPConnection(AOwner) {}
TKvSimpleServer::~TKvSimpleServer() = default;

}  // namespace KvSimpleServer
