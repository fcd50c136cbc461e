// examples/requiring-package/KvExampleRegister.hpp: the example package's component and its
// registration on a palette page named by one of Kivo's resource strings.
#pragma once

#include "System.Classes.hpp"

namespace KvExampleRegister {

// A component of the requiring library; it publishes only what every component has.
class KV_EXPORT TKvExampleTicker : public System::Classes::TComponent {
  KV_CLASS(TKvExampleTicker)
 public:
  using TComponent::TComponent;
  ~TKvExampleTicker() override;
};

// Registers TKvExampleTicker on the page that KvDsnCoreResourceStrings.RSRegKivoMisc names, in
// the language of Kivo's translated module when one is mapped.
KV_EXPORT void Register();

}  // namespace KvExampleRegister
