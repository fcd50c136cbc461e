// runtime/KivoCore/KvCustomTCPServer.cpp: the TCP server base class, its listener thread and its
// event types.
#include "KvCustomTCPServer.hpp"

#include "KvException.hpp"
#include "KvPublished.hpp"

namespace KvCustomTCPServer {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// The listener thread has type info so that it can be named as a parameter type in the listen
// exception event below. It publishes no properties and has no Create.
constexpr System::TTypeInfo ListenerThreadInfo{.Kind = tkClass,
                                               .Name = "TKvListenerThread",
                                               .UnitName = "KvCustomTCPServer",
                                               .Parent = &System::TObject::ClassInfo};

// The context is the single argument; the server itself is not passed. A handler shared by several
// servers has to tell them apart by other means.
constexpr TParamInfo ServerThreadEventParams[] = {
    {.Name = "AContext", .ParamType = &KvContext::TKvContext::ClassInfo},
};
constexpr System::TTypeInfo ServerThreadEventInfo{.Kind = tkMethod,
                                                  .Name = "TKvServerThreadEvent",
                                                  .UnitName = "KvCustomTCPServer",
                                                  .Params = ServerThreadEventParams,
                                                  .ParamCount = 1};

// Carries the context beside the exception, so a handler can tell which client connection the
// error belongs to. Both orders, here and in the TEvent type, have to agree.
constexpr TParamInfo ServerThreadExceptionEventParams[] = {
    {.Name = "AContext", .ParamType = &KvContext::TKvContext::ClassInfo},
    {.Name = "AException", .ParamType = &KvException::TypeInfoException},
};
constexpr System::TTypeInfo ServerThreadExceptionEventInfo{
    .Kind = tkMethod,
    .Name = "TKvServerThreadExceptionEvent",
    .UnitName = "KvCustomTCPServer",
    .Params = ServerThreadExceptionEventParams,
    .ParamCount = 2};

// A listening error is reported with the listener thread and not with a context, which sets it
// apart from the event for errors in serving a client.
constexpr TParamInfo ListenExceptionEventParams[] = {
    {.Name = "AThread", .ParamType = &TKvListenerThread::ClassInfo},
    {.Name = "AException", .ParamType = &KvException::TypeInfoException},
};
constexpr System::TTypeInfo ListenExceptionEventInfo{.Kind = tkMethod,
                                                     .Name = "TKvListenExceptionEvent",
                                                     .UnitName = "KvCustomTCPServer",
                                                     .Params = ListenExceptionEventParams,
                                                     .ParamCount = 2};

// The numbers and the false that close the ordinal entries are the values published for these
// properties; keep them equal to what the class starts with. The three ReferenceProp entries point
// to other components, and each has a matching Notify call in Notification below; a further
// reference needs both. OnConnect, OnDisconnect and OnExecute share one event type, so one handler
// can serve them.
constexpr TPropInfo CustomTCPServerProps[] = {
    OrdProp<TKvCustomTCPServer, &TKvCustomTCPServer::Active, &TKvCustomTCPServer::SetActive>(
        "Active", &System::TypeInfoBoolean, false),
    KvServerBindings::BindingsProp<TKvCustomTCPServer>(),
    KvServerBindings::DefaultPortProp<TKvCustomTCPServer>(),
    OrdProp<TKvCustomTCPServer, &TKvCustomTCPServer::ListenQueue,
            &TKvCustomTCPServer::SetListenQueue>("ListenQueue", &System::TypeInfoInteger, 15),
    OrdProp<TKvCustomTCPServer, &TKvCustomTCPServer::MaxConnections,
            &TKvCustomTCPServer::SetMaxConnections>("MaxConnections", &System::TypeInfoInteger, 0),
    OrdProp<TKvCustomTCPServer, &TKvCustomTCPServer::TerminateWaitTime,
            &TKvCustomTCPServer::SetTerminateWaitTime>("TerminateWaitTime",
                                                       &System::TypeInfoInteger, 5000),
    ReferenceProp<TKvCustomTCPServer, &TKvCustomTCPServer::IOHandler>(
        "IOHandler", &KvServerIOHandler::TKvServerIOHandler::ClassInfo),
    ReferenceProp<TKvCustomTCPServer, &TKvCustomTCPServer::Scheduler>(
        "Scheduler", &KvScheduler::TKvScheduler::ClassInfo),
    ReferenceProp<TKvCustomTCPServer, &TKvCustomTCPServer::Intercept>(
        "Intercept", &KvIntercept::TKvConnectionIntercept::ClassInfo),
    EventProp<TKvCustomTCPServer, &TKvCustomTCPServer::OnConnect>("OnConnect",
                                                                  &TypeInfoKvServerThreadEvent),
    EventProp<TKvCustomTCPServer, &TKvCustomTCPServer::OnDisconnect>("OnDisconnect",
                                                                     &TypeInfoKvServerThreadEvent),
    EventProp<TKvCustomTCPServer, &TKvCustomTCPServer::OnExecute>("OnExecute",
                                                                  &TypeInfoKvServerThreadEvent),
    EventProp<TKvCustomTCPServer, &TKvCustomTCPServer::OnException>(
        "OnException", &TypeInfoKvServerThreadExceptionEvent),
    EventProp<TKvCustomTCPServer, &TKvCustomTCPServer::OnListenException>(
        "OnListenException", &TypeInfoKvListenExceptionEvent),
};
// PropCount is 14: four ordinal properties, bindings and default port from the KvServerBindings
// helpers, three references and five events. Create is left out, so an instance cannot be made
// from the info of this base class; TKvCmdTCPServer sets its own.
constexpr System::TTypeInfo CustomTCPServerInfo{.Kind = tkClass,
                                                .Name = "TKvCustomTCPServer",
                                                .UnitName = "KvCustomTCPServer",
                                                .Parent = &KvComponent::TKvComponent::ClassInfo,
                                                .Props = CustomTCPServerProps,
                                                .PropCount = 14};

}  // namespace

// The property table uses this address three times, so the three events report the identical type
// info and can be matched by pointer.
System::PTypeInfo TypeInfoKvServerThreadEvent() { return &ServerThreadEventInfo; }
System::PTypeInfo TypeInfoKvServerThreadExceptionEvent() { return &ServerThreadExceptionEventInfo; }
System::PTypeInfo TypeInfoKvListenExceptionEvent() { return &ListenExceptionEventInfo; }

// The thread class is bound to its info here, and the server class separately further down; each
// needs its own info defined above.
KV_CLASS_IMPL(TKvListenerThread, ListenerThreadInfo)
TKvListenerThread::TKvListenerThread() = default;
TKvListenerThread::~TKvListenerThread() = default;

KV_CLASS_IMPL(TKvCustomTCPServer, CustomTCPServerInfo)

TKvCustomTCPServer::TKvCustomTCPServer(System::Classes::TComponent* AOwner)
    : TKvComponent(AOwner) {}
// Defaulted here and not in the header, so the code that destroys the members is generated in this
// file.
TKvCustomTCPServer::~TKvCustomTCPServer() = default;

// Follows the VCL rule that a component is told when another one is inserted or removed. The
// server refers to its IOHandler, Scheduler and Intercept without that making it their owner, so
// they can be destroyed first, and this call is where the references learn of it.
void TKvCustomTCPServer::Notification(System::Classes::TComponent* AComponent,
                                      System::Classes::TOperation AOperation) {
  // The inherited method has to be called as well, since the base classes may keep references of
  // their own that this override does not know.
  TKvComponent::Notification(AComponent, AOperation);
  // The component and the operation are passed on unfiltered, and the three calls are made
  // whichever component is concerned. Deciding whether the message matters is left to each
  // reference, so one component can be offered to all three without a test here.
  IOHandler.Notify(AComponent, AOperation);
  Scheduler.Notify(AComponent, AOperation);
  Intercept.Notify(AComponent, AOperation);
}

}  // namespace KvCustomTCPServer
