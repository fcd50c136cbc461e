// runtime/KivoCore/KvIOHandlerStack.cpp: the socket stack's I/O handler and its published
// properties.
#include "KvIOHandlerStack.hpp"

#include "KvPublished.hpp"

namespace KvIOHandlerStack {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

constexpr TPropInfo IOHandlerStackProps[] = {
    StrProp<TKvIOHandlerStack, &TKvIOHandlerStack::BoundIP, &TKvIOHandlerStack::SetBoundIP>(
        "BoundIP"),
    OrdProp<TKvIOHandlerStack, &TKvIOHandlerStack::BoundPort, &TKvIOHandlerStack::SetBoundPort>(
        "BoundPort", &System::TypeInfoWord, 0),
    OrdProp<TKvIOHandlerStack, &TKvIOHandlerStack::ConnectTimeout,
            &TKvIOHandlerStack::SetConnectTimeout>("ConnectTimeout", &System::TypeInfoInteger, 0),
    OrdProp<TKvIOHandlerStack, &TKvIOHandlerStack::IPVersion, &TKvIOHandlerStack::SetIPVersion>(
        "IPVersion", &KvSocketHandle::TypeInfoKvIPVersion, KvSocketHandle::Kv_IPv4),
    EventProp<TKvIOHandlerStack, &TKvIOHandlerStack::OnBeforeBind>(
        "OnBeforeBind", &System::Classes::TypeInfoNotifyEvent),
    EventProp<TKvIOHandlerStack, &TKvIOHandlerStack::OnAfterBind>(
        "OnAfterBind", &System::Classes::TypeInfoNotifyEvent),
};
// PropCount is written by hand and must equal the entries above: four values and two events make
// 6. A lower number would hide the last entries, a higher one would lead past the end of the
// array.
constexpr System::TTypeInfo IOHandlerStackInfo{.Kind = tkClass,
                                               .Name = "TKvIOHandlerStack",
                                               .UnitName = "KvIOHandlerStack",
                                               .Parent = &KvIOHandler::TKvIOHandler::ClassInfo,
                                               .Create = &NewComponent<TKvIOHandlerStack>,
                                               .Props = IOHandlerStackProps,
                                               .PropCount = 6};

}  // namespace

KV_CLASS_IMPL(TKvIOHandlerStack, IOHandlerStackInfo)

TKvIOHandlerStack::TKvIOHandlerStack(System::Classes::TComponent* AOwner) : TKvIOHandler(AOwner) {}
TKvIOHandlerStack::~TKvIOHandlerStack() = default;

}  // namespace KvIOHandlerStack
