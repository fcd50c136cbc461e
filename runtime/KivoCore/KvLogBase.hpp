// runtime/KivoCore/KvLogBase.hpp: the base of the logging intercepts: when and how they log.
#pragma once

#include "KvIntercept.hpp"

namespace KvLogBase {

class KV_EXPORT TKvLogBase : public KvIntercept::TKvConnectionIntercept {
  KV_CLASS(TKvLogBase)
 public:
  explicit TKvLogBase(System::Classes::TComponent* AOwner);
  ~TKvLogBase() override;

  bool Active() const { return FActive; }
  void SetActive(bool AValue) { FActive = AValue; }
  bool LogTime() const { return FLogTime; }
  void SetLogTime(bool AValue) { FLogTime = AValue; }
  // Logs line ends as the texts <CR> and <LF>.
  bool ReplaceCRLF() const { return FReplaceCRLF; }
  void SetReplaceCRLF(bool AValue) { FReplaceCRLF = AValue; }

 private:
  bool FActive = false;
  bool FLogTime = true;
  bool FReplaceCRLF = true;
};

}  // namespace KvLogBase
