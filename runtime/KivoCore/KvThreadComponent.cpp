// runtime/KivoCore/KvThreadComponent.cpp: the thread component and its event types.
#include "KvThreadComponent.hpp"

#include "KvException.hpp"
#include "KvPublished.hpp"

namespace KvThreadComponent {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Builds the type records for the thread component: its stop mode enumeration, the signatures of
// its two event types, and the class with its published properties. The records are private to
// this unit; other code reaches the enumeration and event records through the TypeInfo functions
// near the end. The property table uses those same functions to give each property its type.
constexpr const char* ThreadStopModeNames[] = {"smTerminate", "smSuspend"};
// The names stand in the order of the enumeration's values, smTerminate being 0 and smSuspend 1,
// so a value serves as an index into them. A new mode needs a name at the same position and a
// higher NameCount.
constexpr System::TTypeInfo ThreadStopModeInfo{.Kind = tkEnumeration,
                                               .Name = "TKvThreadStopMode",
                                               .UnitName = "KvThreadComponent",
                                               .Names = ThreadStopModeNames,
                                               .NameCount = 2};

constexpr TParamInfo NotifyThreadComponentEventParams[] = {
    {.Name = "Sender", .ParamType = &TKvThreadComponent::ClassInfo},
};
constexpr System::TTypeInfo NotifyThreadComponentEventInfo{
    .Kind = tkMethod,
    .Name = "TKvNotifyThreadComponentEvent",
    .UnitName = "KvThreadComponent",
    .Params = NotifyThreadComponentEventParams,
    .ParamCount = 1};

// Follows the parameter order of TKvExceptionThreadComponentEvent in the header: the component
// first, then the exception. A change to the event's signature has to be made here too, because
// the compiler does not compare the two.
constexpr TParamInfo ExceptionThreadComponentEventParams[] = {
    {.Name = "Sender", .ParamType = &TKvThreadComponent::ClassInfo},
    {.Name = "AException", .ParamType = &KvException::TypeInfoException},
};
constexpr System::TTypeInfo ExceptionThreadComponentEventInfo{
    .Kind = tkMethod,
    .Name = "TKvExceptionThreadComponentEvent",
    .UnitName = "KvThreadComponent",
    .Params = ExceptionThreadComponentEventParams,
    .ParamCount = 2};

// The defaults false, true and smTerminate match the initial values of FActive, FLoop and
// FStopMode. The entries take the addresses of the TypeInfo functions, which are constants, so the
// table can be constexpr although those functions are defined further down.
constexpr TPropInfo ThreadComponentProps[] = {
    OrdProp<TKvThreadComponent, &TKvThreadComponent::Active, &TKvThreadComponent::SetActive>(
        "Active", &System::TypeInfoBoolean, false),
    OrdProp<TKvThreadComponent, &TKvThreadComponent::Loop, &TKvThreadComponent::SetLoop>(
        "Loop", &System::TypeInfoBoolean, true),
    OrdProp<TKvThreadComponent, &TKvThreadComponent::StopMode, &TKvThreadComponent::SetStopMode>(
        "StopMode", &TypeInfoKvThreadStopMode, smTerminate),
    EventProp<TKvThreadComponent, &TKvThreadComponent::OnBeforeRun>(
        "OnBeforeRun", &TypeInfoKvNotifyThreadComponentEvent),
    EventProp<TKvThreadComponent, &TKvThreadComponent::OnRun>(
        "OnRun", &TypeInfoKvNotifyThreadComponentEvent),
    EventProp<TKvThreadComponent, &TKvThreadComponent::OnAfterRun>(
        "OnAfterRun", &TypeInfoKvNotifyThreadComponentEvent),
    EventProp<TKvThreadComponent, &TKvThreadComponent::OnException>(
        "OnException", &TypeInfoKvExceptionThreadComponentEvent),
};
// Counts three ordinals and four events; the two numbers, here and in the table, must be kept
// equal by hand.
constexpr System::TTypeInfo ThreadComponentInfo{
    .Kind = tkClass,
    .Name = "TKvThreadComponent",
    .UnitName = "KvThreadComponent",
    .Parent = &KvBaseComponent::TKvBaseComponent::ClassInfo,
    .Create = &NewComponent<TKvThreadComponent>,
    .Props = ThreadComponentProps,
    .PropCount = 7};

}  // namespace

System::PTypeInfo TypeInfoKvThreadStopMode() { return &ThreadStopModeInfo; }
System::PTypeInfo TypeInfoKvNotifyThreadComponentEvent() { return &NotifyThreadComponentEventInfo; }
System::PTypeInfo TypeInfoKvExceptionThreadComponentEvent() {
  return &ExceptionThreadComponentEventInfo;
}

KV_CLASS_IMPL(TKvThreadComponent, ThreadComponentInfo)

TKvThreadComponent::TKvThreadComponent(System::Classes::TComponent* AOwner)
    : TKvBaseComponent(AOwner) {}
TKvThreadComponent::~TKvThreadComponent() = default;

}  // namespace KvThreadComponent
