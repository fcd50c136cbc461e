// runtime/KivoCore/KvComponent.cpp: the base of the library's working components.
#include "KvComponent.hpp"

#include "KvPublished.hpp"

namespace KvComponent {

namespace {

using namespace System::TypInfo;

// The ordinal of a TKvStatus value is the index into this array: hsResolving is 0, hsConnected is
// 2 and picks the third string, hsStatusText is 5. A value added to or moved in the enumeration
// must be added or moved here too, along with NameCount.
constexpr const char* StatusNames[] = {"hsResolving",     "hsConnecting",   "hsConnected",
                                       "hsDisconnecting", "hsDisconnected", "hsStatusText"};
constexpr System::TTypeInfo StatusInfo{.Kind = tkEnumeration,
                                       .Name = "TKvStatus",
                                       .UnitName = "KvComponent",
                                       .Names = StatusNames,
                                       .NameCount = 6};

// AStatusText is not marked IsVar although the event passes it by reference, because that
// reference is const and the handler cannot change the text.
constexpr TParamInfo StatusEventParams[] = {
    {.Name = "ASender", .ParamType = &System::TObject::ClassInfo},
    {.Name = "AStatus", .ParamType = &TypeInfoKvStatus},
    {.Name = "AStatusText", .ParamType = &System::TypeInfoString}};
constexpr System::TTypeInfo StatusEventInfo{.Kind = tkMethod,
                                            .Name = "TKvStatusEvent",
                                            .UnitName = "KvComponent",
                                            .Params = StatusEventParams,
                                            .ParamCount = 3};

constexpr TPropInfo ComponentProps[] = {
    KvPublished::EventProp<TKvComponent, &TKvComponent::OnStatus>("OnStatus",
                                                                  &TypeInfoKvStatusEvent)};
// No Create is given, unlike for the command-handling client and server, so this info describes
// the base class but offers no way to make an instance from it.
constexpr System::TTypeInfo ComponentInfo{.Kind = tkClass,
                                          .Name = "TKvComponent",
                                          .UnitName = "KvComponent",
                                          .Parent = &KvBaseComponent::TKvBaseComponent::ClassInfo,
                                          .Props = ComponentProps,
                                          .PropCount = 1};

}  // namespace

KV_CLASS_IMPL(TKvComponent, ComponentInfo)

System::PTypeInfo TypeInfoKvStatus() { return &StatusInfo; }
// Descendants that publish events of this type can refer to this function instead of describing
// the signature again.
System::PTypeInfo TypeInfoKvStatusEvent() { return &StatusEventInfo; }

TKvComponent::TKvComponent(System::Classes::TComponent* AOwner) : TKvBaseComponent(AOwner) {}
TKvComponent::~TKvComponent() = default;

}  // namespace KvComponent
