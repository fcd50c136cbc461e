// runtime/KivoCore/KvSchedulerOfThreadDefault.cpp: the thread-per-connection scheduler.
#include "KvSchedulerOfThreadDefault.hpp"

#include "KvPublished.hpp"

namespace KvSchedulerOfThreadDefault {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Makes the thread scheduler creatable through type information by adding a creation function to
// what it inherits. It has no property table of its own: MaxThreads is described one step up the
// Parent chain, in the info of TKvSchedulerOfThread.
constexpr System::TTypeInfo SchedulerOfThreadDefaultInfo{
    .Kind = tkClass,
    .Name = "TKvSchedulerOfThreadDefault",
    .UnitName = "KvSchedulerOfThreadDefault",
    .Parent = &KvSchedulerOfThread::TKvSchedulerOfThread::ClassInfo,
    .Create = &NewComponent<TKvSchedulerOfThreadDefault>};

}  // namespace

KV_CLASS_IMPL(TKvSchedulerOfThreadDefault, SchedulerOfThreadDefaultInfo)

TKvSchedulerOfThreadDefault::TKvSchedulerOfThreadDefault(System::Classes::TComponent* AOwner)
    : TKvSchedulerOfThread(AOwner) {}
TKvSchedulerOfThreadDefault::~TKvSchedulerOfThreadDefault() = default;

}  // namespace KvSchedulerOfThreadDefault
