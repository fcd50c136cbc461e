// runtime/KivoCore/KvIPMCastServer.cpp: the multicast server component and its published
// properties.
#include "KvIPMCastServer.hpp"

#include "KvPublished.hpp"

namespace KvIPMCastServer {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Publishes the multicast server's own settings next to the two of its bindings base, and
// describes the class so that it can be made through its record. The shared group settings are
// reached through the parent record. Defaults given here, such as true for Loopback and 1 for
// TimeToLive, repeat the field values in the header and must stay equal to them.
constexpr TPropInfo IPMCastServerProps[] = {
    KvServerBindings::BindingsProp<TKvIPMCastServer>(),
    KvServerBindings::DefaultPortProp<TKvIPMCastServer>(),
    StrProp<TKvIPMCastServer, &TKvIPMCastServer::BoundIP, &TKvIPMCastServer::SetBoundIP>("BoundIP"),
    OrdProp<TKvIPMCastServer, &TKvIPMCastServer::BoundPort, &TKvIPMCastServer::SetBoundPort>(
        "BoundPort", &System::TypeInfoWord, 0),
    OrdProp<TKvIPMCastServer, &TKvIPMCastServer::Loopback, &TKvIPMCastServer::SetLoopback>(
        "Loopback", &System::TypeInfoBoolean, true),
    OrdProp<TKvIPMCastServer, &TKvIPMCastServer::TimeToLive, &TKvIPMCastServer::SetTimeToLive>(
        "TimeToLive", &System::TypeInfoInteger, 1),
};
// PropCount includes the two bindings entries: 2 + 4 = 6. A new property needs both an entry above
// and a higher count.
constexpr System::TTypeInfo IPMCastServerInfo{.Kind = tkClass,
                                              .Name = "TKvIPMCastServer",
                                              .UnitName = "KvIPMCastServer",
                                              .Parent = &KvIPMCastBase::TKvIPMCastBase::ClassInfo,
                                              .Create = &NewComponent<TKvIPMCastServer>,
                                              .Props = IPMCastServerProps,
                                              .PropCount = 6};

}  // namespace

KV_CLASS_IMPL(TKvIPMCastServer, IPMCastServerInfo)

TKvIPMCastServer::TKvIPMCastServer(System::Classes::TComponent* AOwner) : TKvIPMCastBase(AOwner) {}
TKvIPMCastServer::~TKvIPMCastServer() = default;

}  // namespace KvIPMCastServer
