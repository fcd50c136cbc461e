// runtime/KivoCore/KvInterceptThrottler.cpp: the throttling intercept and its published properties.
#include "KvInterceptThrottler.hpp"

#include "KvPublished.hpp"

namespace KvInterceptThrottler {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Publishes three integer speed properties and the class info that carries them. Each entry joins
// a getter and setter from the header with the integer type and the value 0, which is also what
// the field starts with. The class info then adds the parent intercept and a creation function, so
// the class can be made and set up through its type information.
constexpr TPropInfo InterceptThrottlerProps[] = {
    OrdProp<TKvInterceptThrottler, &TKvInterceptThrottler::BitsPerSec,
            &TKvInterceptThrottler::SetBitsPerSec>("BitsPerSec", &System::TypeInfoInteger, 0),
    OrdProp<TKvInterceptThrottler, &TKvInterceptThrottler::RecvBitsPerSec,
            &TKvInterceptThrottler::SetRecvBitsPerSec>("RecvBitsPerSec", &System::TypeInfoInteger,
                                                       0),
    OrdProp<TKvInterceptThrottler, &TKvInterceptThrottler::SendBitsPerSec,
            &TKvInterceptThrottler::SetSendBitsPerSec>("SendBitsPerSec", &System::TypeInfoInteger,
                                                       0),
};
// PropCount covers the three entries of the table above; adding or removing an entry means
// changing it too.
constexpr System::TTypeInfo InterceptThrottlerInfo{
    .Kind = tkClass,
    .Name = "TKvInterceptThrottler",
    .UnitName = "KvInterceptThrottler",
    .Parent = &KvIntercept::TKvConnectionIntercept::ClassInfo,
    .Create = &NewComponent<TKvInterceptThrottler>,
    .Props = InterceptThrottlerProps,
    .PropCount = 3};

}  // namespace

KV_CLASS_IMPL(TKvInterceptThrottler, InterceptThrottlerInfo)

TKvInterceptThrottler::TKvInterceptThrottler(System::Classes::TComponent* AOwner)
    : TKvConnectionIntercept(AOwner) {}
// Defaulted here and only declared in the header, so the destructor is defined in this unit alone.
TKvInterceptThrottler::~TKvInterceptThrottler() = default;

}  // namespace KvInterceptThrottler
