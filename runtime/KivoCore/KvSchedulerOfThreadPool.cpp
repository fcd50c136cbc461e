// runtime/KivoCore/KvSchedulerOfThreadPool.cpp: the thread pool scheduler and its published
// properties.
#include "KvSchedulerOfThreadPool.hpp"

#include "KvPublished.hpp"

namespace KvSchedulerOfThreadPool {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Adds a published pool size to the thread scheduler and a creation function for the class. The
// pool size and the inherited thread limit are stored separately, and setting one neither changes
// nor checks the other. Both start at 0, but for MaxThreads that means no limit, while here it
// means that no threads are kept ready.
constexpr TPropInfo SchedulerOfThreadPoolProps[] = {
    OrdProp<TKvSchedulerOfThreadPool, &TKvSchedulerOfThreadPool::PoolSize,
            &TKvSchedulerOfThreadPool::SetPoolSize>("PoolSize", &System::TypeInfoInteger, 0),
};
// PropCount is 1 because MaxThreads belongs to the parent's table.
constexpr System::TTypeInfo SchedulerOfThreadPoolInfo{
    .Kind = tkClass,
    .Name = "TKvSchedulerOfThreadPool",
    .UnitName = "KvSchedulerOfThreadPool",
    .Parent = &KvSchedulerOfThread::TKvSchedulerOfThread::ClassInfo,
    .Create = &NewComponent<TKvSchedulerOfThreadPool>,
    .Props = SchedulerOfThreadPoolProps,
    .PropCount = 1};

}  // namespace

KV_CLASS_IMPL(TKvSchedulerOfThreadPool, SchedulerOfThreadPoolInfo)

TKvSchedulerOfThreadPool::TKvSchedulerOfThreadPool(System::Classes::TComponent* AOwner)
    : TKvSchedulerOfThread(AOwner) {}
TKvSchedulerOfThreadPool::~TKvSchedulerOfThreadPool() = default;

}  // namespace KvSchedulerOfThreadPool
