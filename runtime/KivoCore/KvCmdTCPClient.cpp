// runtime/KivoCore/KvCmdTCPClient.cpp: the command-handling TCP client and its published events.
#include "KvCmdTCPClient.hpp"

#include "KvPublished.hpp"

namespace KvCmdTCPClient {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// The parameters stand in the order of the TEvent arguments in the header, sender first. ParamType
// takes the address of a function that returns the type info, not the info itself; this lets the
// event refer to the class while the class's property table refers back to the event.
constexpr TParamInfo CmdTCPClientAfterCommandEventParams[] = {
    {.Name = "ASender", .ParamType = &TKvCmdTCPClient::ClassInfo},
    {.Name = "AContext", .ParamType = &KvContext::TKvContext::ClassInfo},
};
// ParamCount is written by hand and must equal the length of the array: a larger number would send
// a reader past its end, a smaller one would hide parameters.
constexpr System::TTypeInfo CmdTCPClientAfterCommandEventInfo{
    .Kind = tkMethod,
    .Name = "TKvCmdTCPClientAfterCommandEvent",
    .UnitName = "KvCmdTCPClient",
    .Params = CmdTCPClientAfterCommandEventParams,
    .ParamCount = 2};

constexpr TParamInfo CmdTCPClientBeforeCommandEventParams[] = {
    {.Name = "ASender", .ParamType = &TKvCmdTCPClient::ClassInfo},
    {.Name = "AData", .ParamType = &System::TypeInfoString, .Modifier = TParamModifier::Var},
    {.Name = "AContext", .ParamType = &KvContext::TKvContext::ClassInfo},
};
constexpr System::TTypeInfo CmdTCPClientBeforeCommandEventInfo{
    .Kind = tkMethod,
    .Name = "TKvCmdTCPClientBeforeCommandEvent",
    .UnitName = "KvCmdTCPClient",
    .Params = CmdTCPClientBeforeCommandEventParams,
    .ParamCount = 3};

// AReply is passed as a pointer without IsVar, so a handler can change the contents of the list
// but cannot put another list in its place.
constexpr TParamInfo CmdTCPClientReplyEventParams[] = {
    {.Name = "ASender", .ParamType = &TKvCmdTCPClient::ClassInfo},
    {.Name = "AReply", .ParamType = &System::Classes::TStrings::ClassInfo},
};
constexpr System::TTypeInfo CmdTCPClientReplyEventInfo{.Kind = tkMethod,
                                                       .Name = "TKvCmdTCPClientReplyEvent",
                                                       .UnitName = "KvCmdTCPClient",
                                                       .Params = CmdTCPClientReplyEventParams,
                                                       .ParamCount = 2};

// The closing true is the same value that FCommandHandlersEnabled is initialised with in the
// class; change the two together. Inherited properties are not repeated, as they are found through
// Parent.
constexpr TPropInfo CmdTCPClientProps[] = {
    OrdProp<TKvCmdTCPClient, &TKvCmdTCPClient::CommandHandlersEnabled,
            &TKvCmdTCPClient::SetCommandHandlersEnabled>("CommandHandlersEnabled",
                                                         &System::TypeInfoBoolean, true),
    EventProp<TKvCmdTCPClient, &TKvCmdTCPClient::OnAfterCommandHandler>(
        "OnAfterCommandHandler", &TypeInfoKvCmdTCPClientAfterCommandEvent),
    EventProp<TKvCmdTCPClient, &TKvCmdTCPClient::OnBeforeCommandHandler>(
        "OnBeforeCommandHandler", &TypeInfoKvCmdTCPClientBeforeCommandEvent),
    EventProp<TKvCmdTCPClient, &TKvCmdTCPClient::OnUnhandledReply>(
        "OnUnhandledReply", &TypeInfoKvCmdTCPClientReplyEvent),
};
// Create lets code that holds just the type info make an instance. PropCount is 4: one ordinal
// property and three events.
constexpr System::TTypeInfo CmdTCPClientInfo{.Kind = tkClass,
                                             .Name = "TKvCmdTCPClient",
                                             .UnitName = "KvCmdTCPClient",
                                             .Parent = &KvTCPClient::TKvTCPClient::ClassInfo,
                                             .Create = &NewComponent<TKvCmdTCPClient>,
                                             .Props = CmdTCPClientProps,
                                             .PropCount = 4};

}  // namespace

// The info has internal linkage, so other units get at it through this function. The property
// table above can already take the function's address because the header declares it. The result
// points to static data and must not be freed.
System::PTypeInfo TypeInfoKvCmdTCPClientAfterCommandEvent() {
  return &CmdTCPClientAfterCommandEventInfo;
}
System::PTypeInfo TypeInfoKvCmdTCPClientBeforeCommandEvent() {
  return &CmdTCPClientBeforeCommandEventInfo;
}
System::PTypeInfo TypeInfoKvCmdTCPClientReplyEvent() { return &CmdTCPClientReplyEventInfo; }

// Binds the class to the info above, and so has to come after its definition.
KV_CLASS_IMPL(TKvCmdTCPClient, CmdTCPClientInfo)

TKvCmdTCPClient::TKvCmdTCPClient(System::Classes::TComponent* AOwner) : TKvTCPClient(AOwner) {}
TKvCmdTCPClient::~TKvCmdTCPClient() = default;

}  // namespace KvCmdTCPClient
