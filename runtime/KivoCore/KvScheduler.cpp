// runtime/KivoCore/KvScheduler.cpp: the scheduler base class.
#include "KvScheduler.hpp"

#include "KvPublished.hpp"

namespace KvScheduler {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Gives the schedulers a common parent in the type information. It publishes no properties and
// names no creation function, so a scheduler is created through the info of a derived class that
// does supply one.
constexpr System::TTypeInfo SchedulerInfo{.Kind = tkClass,
                                          .Name = "TKvScheduler",
                                          .UnitName = "KvScheduler",
                                          .Parent = &KvBaseComponent::TKvBaseComponent::ClassInfo};

}  // namespace

KV_CLASS_IMPL(TKvScheduler, SchedulerInfo)

TKvScheduler::TKvScheduler(System::Classes::TComponent* AOwner) : TKvBaseComponent(AOwner) {}
TKvScheduler::~TKvScheduler() = default;

}  // namespace KvScheduler
