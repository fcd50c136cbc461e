// runtime/KivoCore/KvIPMCastClient.cpp: the multicast client component and its event type.
#include "KvIPMCastClient.hpp"

#include "KvPublished.hpp"

namespace KvIPMCastClient {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Describes the multicast client and its read event by type info. The OnIPMCastRead property
// refers to the event record through TypeInfoKvIPMCastReadEvent, and the class record refers in
// turn to the property table. Group, port, IP version and active flag come from the parent's
// record. The parameters must keep the order of TKvIPMCastReadEvent in the header: sender, data,
// binding.
constexpr TParamInfo IPMCastReadEventParams[] = {
    {.Name = "Sender", .ParamType = &System::TObject::ClassInfo},
    {.Name = "AData", .ParamType = &KvGlobal::TypeInfoKvBytes},
    {.Name = "ABinding", .ParamType = &KvSocketHandle::TKvSocketHandle::ClassInfo},
};
constexpr System::TTypeInfo IPMCastReadEventInfo{.Kind = tkMethod,
                                                 .Name = "TKvIPMCastReadEvent",
                                                 .UnitName = "KvIPMCastClient",
                                                 .Params = IPMCastReadEventParams,
                                                 .ParamCount = 3};

// The first two entries belong to TKvServerBindings, the second base class. A class record has one
// Parent, here TKvIPMCastBase, so the other base's properties have to be listed in this table.
// They count towards PropCount: 2 for the bindings and 3 of the client's own make 5.
constexpr TPropInfo IPMCastClientProps[] = {
    KvServerBindings::BindingsProp<TKvIPMCastClient>(),
    KvServerBindings::DefaultPortProp<TKvIPMCastClient>(),
    StrProp<TKvIPMCastClient, &TKvIPMCastClient::BoundIP, &TKvIPMCastClient::SetBoundIP>("BoundIP"),
    OrdProp<TKvIPMCastClient, &TKvIPMCastClient::ThreadedEvent,
            &TKvIPMCastClient::SetThreadedEvent>("ThreadedEvent", &System::TypeInfoBoolean, false),
    EventProp<TKvIPMCastClient, &TKvIPMCastClient::OnIPMCastRead>("OnIPMCastRead",
                                                                  &TypeInfoKvIPMCastReadEvent),
};
constexpr System::TTypeInfo IPMCastClientInfo{.Kind = tkClass,
                                              .Name = "TKvIPMCastClient",
                                              .UnitName = "KvIPMCastClient",
                                              .Parent = &KvIPMCastBase::TKvIPMCastBase::ClassInfo,
                                              .Create = &NewComponent<TKvIPMCastClient>,
                                              .Props = IPMCastClientProps,
                                              .PropCount = 5};

}  // namespace

// The record has static storage, so the pointer stays valid for the whole run and callers must not
// free it.
System::PTypeInfo TypeInfoKvIPMCastReadEvent() { return &IPMCastReadEventInfo; }

KV_CLASS_IMPL(TKvIPMCastClient, IPMCastClientInfo)

TKvIPMCastClient::TKvIPMCastClient(System::Classes::TComponent* AOwner) : TKvIPMCastBase(AOwner) {}
TKvIPMCastClient::~TKvIPMCastClient() = default;

}  // namespace KvIPMCastClient
