// runtime/KivoCore/KvSchedulerOfThread.cpp: the thread scheduler base class and its published
// properties.
#include "KvSchedulerOfThread.hpp"

#include "KvPublished.hpp"

namespace KvSchedulerOfThread {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Publishes the thread limit shared by the thread-based schedulers, so that derived classes
// inherit it instead of listing it again. The 0 in the entry is both the field's initial value and
// the value for no limit, so a new scheduler starts unlimited.
constexpr TPropInfo SchedulerOfThreadProps[] = {
    OrdProp<TKvSchedulerOfThread, &TKvSchedulerOfThread::MaxThreads,
            &TKvSchedulerOfThread::SetMaxThreads>("MaxThreads", &System::TypeInfoInteger, 0),
};
// As in the parent's info, no creation function is set; the default and pool schedulers supply
// theirs and point back here through Parent.
constexpr System::TTypeInfo SchedulerOfThreadInfo{.Kind = tkClass,
                                                  .Name = "TKvSchedulerOfThread",
                                                  .UnitName = "KvSchedulerOfThread",
                                                  .Parent = &KvScheduler::TKvScheduler::ClassInfo,
                                                  .Props = SchedulerOfThreadProps,
                                                  .PropCount = 1};

}  // namespace

KV_CLASS_IMPL(TKvSchedulerOfThread, SchedulerOfThreadInfo)

TKvSchedulerOfThread::TKvSchedulerOfThread(System::Classes::TComponent* AOwner)
    : TKvScheduler(AOwner) {}
TKvSchedulerOfThread::~TKvSchedulerOfThread() = default;

}  // namespace KvSchedulerOfThread
