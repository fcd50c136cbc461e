// runtime/KivoCore/KvLogEvent.cpp: the event logging intercept and its event types.
#include "KvLogEvent.hpp"

#include "KvPublished.hpp"

namespace KvLogEvent {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Describes a logging intercept with three event properties, together with the two event types
// they use. The tables build on each other: parameter lists, then the method infos pointing to
// them, then the properties, then the class info. The properties can name the accessor functions
// before their bodies appear further down, because the header declares them and only their
// addresses are needed.
constexpr TParamInfo LogItemDataEventParams[] = {
    {.Name = "ASender", .ParamType = &KvIntercept::TKvConnectionIntercept::ClassInfo},
    {.Name = "AText", .ParamType = &System::TypeInfoString},
    {.Name = "AData", .ParamType = &System::TypeInfoString},
};
// The parameters repeat those of the event alias in the header, in the same order. The list is
// written by hand, so a changed signature needs a change there, here and in ParamCount.
constexpr System::TTypeInfo LogItemDataEventInfo{.Kind = tkMethod,
                                                 .Name = "TKvLogItemDataEvent",
                                                 .UnitName = "KvLogEvent",
                                                 .Params = LogItemDataEventParams,
                                                 .ParamCount = 3};

// The sender is the general TComponent here, where the data event has the intercept class, and
// there is no data parameter, hence a count of 2.
constexpr TParamInfo LogItemStatusEventParams[] = {
    {.Name = "ASender", .ParamType = &System::Classes::TComponent::ClassInfo},
    {.Name = "AText", .ParamType = &System::TypeInfoString},
};
constexpr System::TTypeInfo LogItemStatusEventInfo{.Kind = tkMethod,
                                                   .Name = "TKvLogItemStatusEvent",
                                                   .UnitName = "KvLogEvent",
                                                   .Params = LogItemStatusEventParams,
                                                   .ParamCount = 2};

// Receiving and sending share one event type, since both pass sender, text and data. The entries
// name the public event fields directly, with no getter, setter or default value.
constexpr TPropInfo LogEventProps[] = {
    EventProp<TKvLogEvent, &TKvLogEvent::OnReceived>("OnReceived", &TypeInfoKvLogItemDataEvent),
    EventProp<TKvLogEvent, &TKvLogEvent::OnSent>("OnSent", &TypeInfoKvLogItemDataEvent),
    EventProp<TKvLogEvent, &TKvLogEvent::OnStatus>("OnStatus", &TypeInfoKvLogItemStatusEvent),
};
constexpr System::TTypeInfo LogEventInfo{.Kind = tkClass,
                                         .Name = "TKvLogEvent",
                                         .UnitName = "KvLogEvent",
                                         .Parent = &KvLogBase::TKvLogBase::ClassInfo,
                                         .Create = &NewComponent<TKvLogEvent>,
                                         .Props = LogEventProps,
                                         .PropCount = 3};

}  // namespace

// The accessors stand outside the unnamed namespace so that other units can reach infos that are
// themselves local to this file. Each call returns the address of the same static constant, so the
// caller has nothing to free.
System::PTypeInfo TypeInfoKvLogItemDataEvent() { return &LogItemDataEventInfo; }
System::PTypeInfo TypeInfoKvLogItemStatusEvent() { return &LogItemStatusEventInfo; }

KV_CLASS_IMPL(TKvLogEvent, LogEventInfo)

TKvLogEvent::TKvLogEvent(System::Classes::TComponent* AOwner) : TKvLogBase(AOwner) {}
TKvLogEvent::~TKvLogEvent() = default;

}  // namespace KvLogEvent
