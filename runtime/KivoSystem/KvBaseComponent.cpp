// runtime/KivoSystem/KvBaseComponent.cpp: the base class of every component of the library.
#include "KvBaseComponent.hpp"

namespace KvBaseComponent {

namespace {
// Links the library's components to TComponent in the type records: descendants such as
// TKvThreadComponent name this record as Parent, and it adds no properties and no Create of its
// own.
constexpr System::TTypeInfo BaseComponentInfo{.Kind = System::TypInfo::tkClass,
                                              .Name = "TKvBaseComponent",
                                              .UnitName = "KvBaseComponent",
                                              .Parent = &System::Classes::TComponent::ClassInfo};
}  // namespace

KV_CLASS_IMPL(TKvBaseComponent, BaseComponentInfo)

TKvBaseComponent::TKvBaseComponent(System::Classes::TComponent* AOwner) : TComponent(AOwner) {}
TKvBaseComponent::~TKvBaseComponent() = default;

}  // namespace KvBaseComponent
