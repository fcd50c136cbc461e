// runtime/KivoCore/KvCmdTCPServer.cpp: the command-handling TCP server and its event types.
#include "KvCmdTCPServer.hpp"

#include "KvPublished.hpp"

namespace KvCmdTCPServer {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

constexpr TParamInfo CmdTCPServerBeforeCommandEventParams[] = {
    {.Name = "ASender", .ParamType = &TKvCmdTCPServer::ClassInfo},
    {.Name = "AData", .ParamType = &System::TypeInfoString, .Modifier = TParamModifier::Var},
    {.Name = "AContext", .ParamType = &KvContext::TKvContext::ClassInfo},
};
constexpr System::TTypeInfo CmdTCPServerBeforeCommandEventInfo{
    .Kind = tkMethod,
    .Name = "TKvCmdTCPServerBeforeCommandEvent",
    .UnitName = "KvCmdTCPServer",
    .Params = CmdTCPServerBeforeCommandEventParams,
    .ParamCount = 3};

// There is no AData here, so a handler that needs the line after the command has run must have
// kept it from the earlier event.
constexpr TParamInfo CmdTCPServerAfterCommandEventParams[] = {
    {.Name = "ASender", .ParamType = &TKvCmdTCPServer::ClassInfo},
    {.Name = "AContext", .ParamType = &KvContext::TKvContext::ClassInfo},
};
constexpr System::TTypeInfo CmdTCPServerAfterCommandEventInfo{
    .Kind = tkMethod,
    .Name = "TKvCmdTCPServerAfterCommandEvent",
    .UnitName = "KvCmdTCPServer",
    .Params = CmdTCPServerAfterCommandEventParams,
    .ParamCount = 2};

// The true passed for CommandHandlersEnabled repeats the initial value of FCommandHandlersEnabled
// and has to change with it. The getter, setter and event members are template arguments, so a
// wrong member name fails at compile time, while the published name strings are not checked.
constexpr TPropInfo CmdTCPServerProps[] = {
    OrdProp<TKvCmdTCPServer, &TKvCmdTCPServer::CommandHandlersEnabled,
            &TKvCmdTCPServer::SetCommandHandlersEnabled>("CommandHandlersEnabled",
                                                         &System::TypeInfoBoolean, true),
    EventProp<TKvCmdTCPServer, &TKvCmdTCPServer::OnBeforeCommandHandler>(
        "OnBeforeCommandHandler", &TypeInfoKvCmdTCPServerBeforeCommandEvent),
    EventProp<TKvCmdTCPServer, &TKvCmdTCPServer::OnAfterCommandHandler>(
        "OnAfterCommandHandler", &TypeInfoKvCmdTCPServerAfterCommandEvent),
};
// PropCount covers the three properties declared at this level: one ordinal and two events. What
// the parent publishes is reached by following Parent.
constexpr System::TTypeInfo CmdTCPServerInfo{.Kind = tkClass,
                                             .Name = "TKvCmdTCPServer",
                                             .UnitName = "KvCmdTCPServer",
                                             .Parent = &KvTCPServer::TKvTCPServer::ClassInfo,
                                             .Create = &NewComponent<TKvCmdTCPServer>,
                                             .Props = CmdTCPServerProps,
                                             .PropCount = 3};

}  // namespace

// Hands out the address of a constant with static storage, so repeated calls return the same
// pointer and it can be compared for identity.
System::PTypeInfo TypeInfoKvCmdTCPServerBeforeCommandEvent() {
  return &CmdTCPServerBeforeCommandEventInfo;
}
System::PTypeInfo TypeInfoKvCmdTCPServerAfterCommandEvent() {
  return &CmdTCPServerAfterCommandEventInfo;
}

// Must stay below the unnamed namespace, where the info it names is defined.
KV_CLASS_IMPL(TKvCmdTCPServer, CmdTCPServerInfo)

TKvCmdTCPServer::TKvCmdTCPServer(System::Classes::TComponent* AOwner) : TKvTCPServer(AOwner) {}
TKvCmdTCPServer::~TKvCmdTCPServer() = default;

}  // namespace KvCmdTCPServer
