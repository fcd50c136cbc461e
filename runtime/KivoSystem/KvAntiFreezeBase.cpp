// runtime/KivoSystem/KvAntiFreezeBase.cpp: the anti-freeze machinery and its published settings.
#include "KvAntiFreezeBase.hpp"

#include "KvPublished.hpp"

namespace KvAntiFreezeBase {

namespace {

using KvPublished::OrdProp;
using T = TKvAntiFreezeBase;

// Publishes the four anti-freeze settings and decides when a blocking call may hand control to
// Process. The defaults match the fields' initial values, 250 for IdleTimeOut and true for the
// rest.
constexpr System::TypInfo::TPropInfo AntiFreezeProps[] = {
    OrdProp<T, &T::Active, &T::SetActive>("Active", &System::TypeInfoBoolean, true),
    OrdProp<T, &T::GiveApplicationPriority, &T::SetGiveApplicationPriority>(
        "GiveApplicationPriority", &System::TypeInfoBoolean, true),
    OrdProp<T, &T::IdleTimeOut, &T::SetIdleTimeOut>("IdleTimeOut", &System::TypeInfoInteger, 250),
    OrdProp<T, &T::OnlyWhenIdle, &T::SetOnlyWhenIdle>("OnlyWhenIdle", &System::TypeInfoBoolean,
                                                      true),
};

// No Create is possible here, because Process is pure virtual and the class cannot be
// instantiated.
constexpr System::TTypeInfo AntiFreezeBaseInfo{
    .Kind = System::TypInfo::tkClass,
    .Name = "TKvAntiFreezeBase",
    .UnitName = "KvAntiFreezeBase",
    .Parent = &KvBaseComponent::TKvBaseComponent::ClassInfo,
    .Props = AntiFreezeProps,
    .PropCount = 4};

}  // namespace

KV_CLASS_IMPL(TKvAntiFreezeBase, AntiFreezeBaseInfo)

TKvAntiFreezeBase::TKvAntiFreezeBase(System::Classes::TComponent* AOwner)
    : TKvBaseComponent(AOwner) {}

TKvAntiFreezeBase::~TKvAntiFreezeBase() = default;

// With the initial settings, DoProcess(true) calls Process and DoProcess(false) does nothing; once
// OnlyWhenIdle is false, both call it. With Active false, neither does.
void TKvAntiFreezeBase::DoProcess(bool AIdle) {
  if (FActive && (AIdle || !FOnlyWhenIdle)) Process();
}

}  // namespace KvAntiFreezeBase
