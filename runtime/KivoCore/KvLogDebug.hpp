// runtime/KivoCore/KvLogDebug.hpp: the logging intercept that writes to the debugger's output.
#pragma once

#include "KvLogBase.hpp"

namespace KvLogDebug {

class KV_EXPORT TKvLogDebug : public KvLogBase::TKvLogBase {
  KV_CLASS(TKvLogDebug)
 public:
  explicit TKvLogDebug(System::Classes::TComponent* AOwner);
  ~TKvLogDebug() override;
};

}  // namespace KvLogDebug
