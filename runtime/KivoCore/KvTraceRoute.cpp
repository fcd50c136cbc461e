// runtime/KivoCore/KvTraceRoute.cpp: the route tracer component and its published properties.
#include "KvTraceRoute.hpp"

#include "KvPublished.hpp"

namespace KvTraceRoute {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Publishes the one setting the route tracer adds to the ICMP client, ResolveHostNames, with the
// default false that its field also starts with. The class record links to TKvIcmpClient for the
// inherited properties and supplies NewComponent so the tracer can be created from its record.
constexpr TPropInfo TraceRouteProps[] = {
    OrdProp<TKvTraceRoute, &TKvTraceRoute::ResolveHostNames, &TKvTraceRoute::SetResolveHostNames>(
        "ResolveHostNames", &System::TypeInfoBoolean, false),
};
// PropCount is 1 for the single entry above and has to grow with the table.
constexpr System::TTypeInfo TraceRouteInfo{.Kind = tkClass,
                                           .Name = "TKvTraceRoute",
                                           .UnitName = "KvTraceRoute",
                                           .Parent = &KvIcmpClient::TKvIcmpClient::ClassInfo,
                                           .Create = &NewComponent<TKvTraceRoute>,
                                           .Props = TraceRouteProps,
                                           .PropCount = 1};

}  // namespace

KV_CLASS_IMPL(TKvTraceRoute, TraceRouteInfo)

TKvTraceRoute::TKvTraceRoute(System::Classes::TComponent* AOwner) : TKvIcmpClient(AOwner) {}
TKvTraceRoute::~TKvTraceRoute() = default;

}  // namespace KvTraceRoute
