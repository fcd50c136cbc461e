// host/cli/DataModule.hpp: the data module, the root of a form that holds only non-visual
// components; the demo form is one.
#pragma once

#include "System.Classes.hpp"

namespace DataModule {

class TDataModule : public System::Classes::TComponent {
  KV_CLASS(TDataModule)
 public:
  explicit TDataModule(System::Classes::TComponent* AOwner);
  ~TDataModule() override;
};

}  // namespace DataModule
