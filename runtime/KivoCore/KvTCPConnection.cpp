// runtime/KivoCore/KvTCPConnection.cpp: a TCP connection and its published events.
#include "KvTCPConnection.hpp"

#include "KvPublished.hpp"

namespace KvTCPConnection {

namespace {

using KvPublished::EventProp;
using System::Classes::TypeInfoNotifyEvent;
using T = TKvTCPConnection;

constexpr System::TypInfo::TPropInfo ConnectionProps[] = {
    EventProp<T, &T::OnConnected>("OnConnected", &TypeInfoNotifyEvent),
    EventProp<T, &T::OnDisconnected>("OnDisconnected", &TypeInfoNotifyEvent)};
constexpr System::TTypeInfo ConnectionInfo{.Kind = System::TypInfo::tkClass,
                                           .Name = "TKvTCPConnection",
                                           .UnitName = "KvTCPConnection",
                                           .Parent = &KvComponent::TKvComponent::ClassInfo,
                                           .Props = ConnectionProps,
                                           .PropCount = 2};

}  // namespace

KV_CLASS_IMPL(TKvTCPConnection, ConnectionInfo)

TKvTCPConnection::TKvTCPConnection(System::Classes::TComponent* AOwner) : TKvComponent(AOwner) {}
TKvTCPConnection::~TKvTCPConnection() = default;

}  // namespace KvTCPConnection
