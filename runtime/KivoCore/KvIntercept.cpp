// runtime/KivoCore/KvIntercept.cpp: the connection intercept and its event types.
#include "KvIntercept.hpp"

#include "KvException.hpp"
#include "KvPublished.hpp"

namespace KvIntercept {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Describes the connection intercept and its two kinds of event, and keeps chains of intercepts
// free of loops. The constructor gives the Intercept reference CheckChain, which refuses a link
// that would lead back to its holder. Connect and disconnect share an event type that carries just
// the sender, while receive and send share one that also carries the buffer.
constexpr TParamInfo InterceptNotifyEventParams[] = {
    {.Name = "ASender", .ParamType = &TKvConnectionIntercept::ClassInfo},
};
constexpr System::TTypeInfo InterceptNotifyEventInfo{.Kind = tkMethod,
                                                     .Name = "TKvInterceptNotifyEvent",
                                                     .UnitName = "KvIntercept",
                                                     .Params = InterceptNotifyEventParams,
                                                     .ParamCount = 1};

constexpr TParamInfo InterceptStreamEventParams[] = {
    {.Name = "ASender", .ParamType = &TKvConnectionIntercept::ClassInfo},
    {.Name = "ABuffer", .ParamType = &KvGlobal::TypeInfoKvBytes, .Modifier = TParamModifier::Var},
};
constexpr System::TTypeInfo InterceptStreamEventInfo{.Kind = tkMethod,
                                                     .Name = "TKvInterceptStreamEvent",
                                                     .UnitName = "KvIntercept",
                                                     .Params = InterceptStreamEventParams,
                                                     .ParamCount = 2};

// ReferenceProp is given the reference member itself, not a getter and setter, so the link that
// the table publishes is the one that carries CheckChain.
constexpr TPropInfo ConnectionInterceptProps[] = {
    ReferenceProp<TKvConnectionIntercept, &TKvConnectionIntercept::Intercept>(
        "Intercept", &TKvConnectionIntercept::ClassInfo),
    EventProp<TKvConnectionIntercept, &TKvConnectionIntercept::OnConnect>(
        "OnConnect", &TypeInfoKvInterceptNotifyEvent),
    EventProp<TKvConnectionIntercept, &TKvConnectionIntercept::OnDisconnect>(
        "OnDisconnect", &TypeInfoKvInterceptNotifyEvent),
    EventProp<TKvConnectionIntercept, &TKvConnectionIntercept::OnReceive>(
        "OnReceive", &TypeInfoKvInterceptStreamEvent),
    EventProp<TKvConnectionIntercept, &TKvConnectionIntercept::OnSend>(
        "OnSend", &TypeInfoKvInterceptStreamEvent),
};
constexpr System::TTypeInfo ConnectionInterceptInfo{
    .Kind = tkClass,
    .Name = "TKvConnectionIntercept",
    .UnitName = "KvIntercept",
    .Parent = &KvBaseComponent::TKvBaseComponent::ClassInfo,
    .Create = &NewComponent<TKvConnectionIntercept>,
    .Props = ConnectionInterceptProps,
    .PropCount = 5};

// Follows the links from ANext and throws if AHolder turns up. With A linked to B and B to C,
// linking C to A visits A, B and then C, the holder, and fails. Linking C to an unlinked D visits
// D alone and passes.
void CheckChain(const System::Classes::TComponent& AHolder, const TKvConnectionIntercept& ANext) {
  // Starting at ANext itself makes a link from an intercept to itself fail at the first step. The
  // walk ends at an empty link, which relies on the existing chain having no loop; the same check
  // on earlier links sees to that.
  for (const TKvConnectionIntercept* Link = &ANext; Link; Link = Link->Intercept.Get())
    if (Link == &AHolder)
      throw KvException::EKvException("Intercept " + ANext.Name() + " would chain " +
                                      AHolder.Name() + " to itself");
}

}  // namespace

System::PTypeInfo TypeInfoKvInterceptNotifyEvent() { return &InterceptNotifyEventInfo; }
System::PTypeInfo TypeInfoKvInterceptStreamEvent() { return &InterceptStreamEventInfo; }

KV_CLASS_IMPL(TKvConnectionIntercept, ConnectionInterceptInfo)

TKvConnectionIntercept::TKvConnectionIntercept(System::Classes::TComponent* AOwner)
    : TKvBaseComponent(AOwner), Intercept(*this, &CheckChain) {}
TKvConnectionIntercept::~TKvConnectionIntercept() = default;

void TKvConnectionIntercept::Notification(System::Classes::TComponent* AComponent,
                                          System::Classes::TOperation AOperation) {
  TKvBaseComponent::Notification(AComponent, AOperation);
  // Without this call, nothing in this class would tell the reference that the component it points
  // to is being removed.
  Intercept.Notify(AComponent, AOperation);
}

}  // namespace KvIntercept
