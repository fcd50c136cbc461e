// runtime/KivoCore/KvUDPServer.cpp: the UDP server component, its listener thread and its event
// types.
#include "KvUDPServer.hpp"

#include "KvPublished.hpp"

namespace KvUDPServer {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Builds the type records of the UDP server, of its listener thread class and of its two event
// types. The thread class comes first because both event signatures name it as their first
// parameter. The event records leave this unit through the TypeInfo functions, which the server's
// property table also uses, and KV_CLASS_IMPL ties each class to its own record.
constexpr System::TTypeInfo UDPListenerThreadInfo{.Kind = tkClass,
                                                  .Name = "TKvUDPListenerThread",
                                                  .UnitName = "KvUDPServer",
                                                  .Parent = &System::TObject::ClassInfo};

// Lists the parameters in the order TKvUDPReadEvent declares them: thread, data, binding. Nothing
// checks the two against each other, so they have to be edited together.
constexpr TParamInfo UDPReadEventParams[] = {
    {.Name = "AThread", .ParamType = &TKvUDPListenerThread::ClassInfo},
    {.Name = "AData", .ParamType = &KvGlobal::TypeInfoKvBytes},
    {.Name = "ABinding", .ParamType = &KvSocketHandle::TKvSocketHandle::ClassInfo},
};
constexpr System::TTypeInfo UDPReadEventInfo{.Kind = tkMethod,
                                             .Name = "TKvUDPReadEvent",
                                             .UnitName = "KvUDPServer",
                                             .Params = UDPReadEventParams,
                                             .ParamCount = 3};

// The binding is second here but third in the read event, as in the TKvUDPExceptionEvent
// declaration; the lists are not interchangeable although both have three entries.
constexpr TParamInfo UDPExceptionEventParams[] = {
    {.Name = "AThread", .ParamType = &TKvUDPListenerThread::ClassInfo},
    {.Name = "ABinding", .ParamType = &KvSocketHandle::TKvSocketHandle::ClassInfo},
    {.Name = "AMessage", .ParamType = &System::TypeInfoString},
};
constexpr System::TTypeInfo UDPExceptionEventInfo{.Kind = tkMethod,
                                                  .Name = "TKvUDPExceptionEvent",
                                                  .UnitName = "KvUDPServer",
                                                  .Params = UDPExceptionEventParams,
                                                  .ParamCount = 3};

// The server has two base classes, but its record names one Parent, TKvUDPBase. The bindings and
// the default port belong to the other base, TKvServerBindings, so they are added to this table by
// its own helper templates.
constexpr TPropInfo UDPServerProps[] = {
    KvServerBindings::BindingsProp<TKvUDPServer>(),
    KvServerBindings::DefaultPortProp<TKvUDPServer>(),
    OrdProp<TKvUDPServer, &TKvUDPServer::ThreadedEvent, &TKvUDPServer::SetThreadedEvent>(
        "ThreadedEvent", &System::TypeInfoBoolean, false),
    EventProp<TKvUDPServer, &TKvUDPServer::OnUDPRead>("OnUDPRead", &TypeInfoKvUDPReadEvent),
    EventProp<TKvUDPServer, &TKvUDPServer::OnUDPException>("OnUDPException",
                                                           &TypeInfoKvUDPExceptionEvent),
};
// PropCount is 5: the two entries from the bindings helpers, ThreadedEvent and the two events.
constexpr System::TTypeInfo UDPServerInfo{.Kind = tkClass,
                                          .Name = "TKvUDPServer",
                                          .UnitName = "KvUDPServer",
                                          .Parent = &KvUDPBase::TKvUDPBase::ClassInfo,
                                          .Create = &NewComponent<TKvUDPServer>,
                                          .Props = UDPServerProps,
                                          .PropCount = 5};

}  // namespace

System::PTypeInfo TypeInfoKvUDPReadEvent() { return &UDPReadEventInfo; }
System::PTypeInfo TypeInfoKvUDPExceptionEvent() { return &UDPExceptionEventInfo; }

// The listener thread's record has no Create and no properties; it gives the event parameters a
// class to refer to.
KV_CLASS_IMPL(TKvUDPListenerThread, UDPListenerThreadInfo)
TKvUDPListenerThread::TKvUDPListenerThread() = default;
TKvUDPListenerThread::~TKvUDPListenerThread() = default;

KV_CLASS_IMPL(TKvUDPServer, UDPServerInfo)

TKvUDPServer::TKvUDPServer(System::Classes::TComponent* AOwner) : TKvUDPBase(AOwner) {}
TKvUDPServer::~TKvUDPServer() = default;

}  // namespace KvUDPServer
