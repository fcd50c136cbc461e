// runtime/KivoCore/KvTCPServer.cpp: the TCP server component.
#include "KvTCPServer.hpp"

#include "KvPublished.hpp"

namespace KvTCPServer {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Registers the TCP server as a class that can be created from its record; it has no property
// table of its own, so what it publishes comes from TKvCustomTCPServer through Parent.
constexpr System::TTypeInfo TCPServerInfo{
    .Kind = tkClass,
    .Name = "TKvTCPServer",
    .UnitName = "KvTCPServer",
    .Parent = &KvCustomTCPServer::TKvCustomTCPServer::ClassInfo,
    .Create = &NewComponent<TKvTCPServer>};

}  // namespace

KV_CLASS_IMPL(TKvTCPServer, TCPServerInfo)

TKvTCPServer::TKvTCPServer(System::Classes::TComponent* AOwner) : TKvCustomTCPServer(AOwner) {}
TKvTCPServer::~TKvTCPServer() = default;

}  // namespace KvTCPServer
