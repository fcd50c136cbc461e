// runtime/KivoCore/KvTCPConnection.cpp: a TCP connection and its published events.
#include "KvTCPConnection.hpp"

#include "KvPublished.hpp"

namespace KvTCPConnection {

namespace {

using KvPublished::EventProp;
using KvPublished::ReferenceProp;
using System::Classes::TypeInfoNotifyEvent;
using T = TKvTCPConnection;

// Publishes what the TCP connections have in common, two references to other components and two
// events, and passes component notifications on to those references. Descendants such as
// TKvTCPClient name this record as their Parent and list only what they add.
constexpr System::TypInfo::TPropInfo ConnectionProps[] = {
    ReferenceProp<T, &T::IOHandler>("IOHandler", &KvIOHandler::TKvIOHandler::ClassInfo),
    ReferenceProp<T, &T::Intercept>("Intercept", &KvIntercept::TKvConnectionIntercept::ClassInfo),
    EventProp<T, &T::OnConnected>("OnConnected", &TypeInfoNotifyEvent),
    EventProp<T, &T::OnDisconnected>("OnDisconnected", &TypeInfoNotifyEvent)};
// No Create is given, while the record of TKvTCPClient has one, so this class serves as a base and
// is not made from its record.
constexpr System::TTypeInfo ConnectionInfo{.Kind = System::TypInfo::tkClass,
                                           .Name = "TKvTCPConnection",
                                           .UnitName = "KvTCPConnection",
                                           .Parent = &KvComponent::TKvComponent::ClassInfo,
                                           .Props = ConnectionProps,
                                           .PropCount = 4};

}  // namespace

KV_CLASS_IMPL(TKvTCPConnection, ConnectionInfo)

TKvTCPConnection::TKvTCPConnection(System::Classes::TComponent* AOwner) : TKvComponent(AOwner) {}
TKvTCPConnection::~TKvTCPConnection() = default;

// TComponent calls this when another component is inserted or removed. The base handles it first,
// then both references get it, since either may point at the component that is going away; a
// reference left out here would not hear of the removal.
void TKvTCPConnection::Notification(System::Classes::TComponent* AComponent,
                                    System::Classes::TOperation AOperation) {
  TKvComponent::Notification(AComponent, AOperation);
  IOHandler.Notify(AComponent, AOperation);
  Intercept.Notify(AComponent, AOperation);
}

}  // namespace KvTCPConnection
