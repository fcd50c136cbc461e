// runtime/KivoCore/KvInterceptSimLog.cpp: the session-recording intercept and its published
// properties.
#include "KvInterceptSimLog.hpp"

#include "KvPublished.hpp"

namespace KvInterceptSimLog {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Builds the compile-time type information of the session-recording intercept: one published
// string property, the parent class and a creation function. The property entry is bound to the
// header's inline getter and setter, so access through this table and direct calls reach the same
// stored string.
constexpr TPropInfo InterceptSimLogProps[] = {
    StrProp<TKvInterceptSimLog, &TKvInterceptSimLog::Filename, &TKvInterceptSimLog::SetFilename>(
        "Filename"),
};
// PropCount is written by hand and has to equal the number of entries in the array above, here 1.
constexpr System::TTypeInfo InterceptSimLogInfo{
    .Kind = tkClass,
    .Name = "TKvInterceptSimLog",
    .UnitName = "KvInterceptSimLog",
    .Parent = &KvIntercept::TKvConnectionIntercept::ClassInfo,
    .Create = &NewComponent<TKvInterceptSimLog>,
    .Props = InterceptSimLogProps,
    .PropCount = 1};

}  // namespace

KV_CLASS_IMPL(TKvInterceptSimLog, InterceptSimLogInfo)

TKvInterceptSimLog::TKvInterceptSimLog(System::Classes::TComponent* AOwner)
    : TKvConnectionIntercept(AOwner) {}
TKvInterceptSimLog::~TKvInterceptSimLog() = default;

}  // namespace KvInterceptSimLog
