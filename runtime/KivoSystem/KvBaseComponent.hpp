// runtime/KivoSystem/KvBaseComponent.hpp: the base class of every component of the library.
#pragma once

#include "System.Classes.hpp"

namespace KvBaseComponent {

class KV_EXPORT TKvBaseComponent : public System::Classes::TComponent {
  KV_CLASS(TKvBaseComponent)
 public:
  explicit TKvBaseComponent(System::Classes::TComponent* AOwner);
  ~TKvBaseComponent() override;
};

}  // namespace KvBaseComponent
