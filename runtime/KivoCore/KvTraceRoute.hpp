// runtime/KivoCore/KvTraceRoute.hpp: the route tracer component: echo requests with growing hop
// limits.
#pragma once

#include "KvIcmpClient.hpp"

namespace KvTraceRoute {

class KV_EXPORT TKvTraceRoute : public KvIcmpClient::TKvIcmpClient {
  KV_CLASS(TKvTraceRoute)
 public:
  explicit TKvTraceRoute(System::Classes::TComponent* AOwner);
  ~TKvTraceRoute() override;

  bool ResolveHostNames() const { return FResolveHostNames; }
  void SetResolveHostNames(bool AValue) { FResolveHostNames = AValue; }

 private:
  bool FResolveHostNames = false;
};

}  // namespace KvTraceRoute
