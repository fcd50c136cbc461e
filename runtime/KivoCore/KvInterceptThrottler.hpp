// runtime/KivoCore/KvInterceptThrottler.hpp: the intercept that limits a connection's speed.
#pragma once

#include "KvIntercept.hpp"

namespace KvInterceptThrottler {

using System::Integer;

// Keeps three separate speed limits as plain integers on top of the general intercept. Each setter
// stores its value as given and leaves the other two alone: after SetBitsPerSec(64000), the
// receive and send limits still read 0.
class KV_EXPORT TKvInterceptThrottler : public KvIntercept::TKvConnectionIntercept {
  KV_CLASS(TKvInterceptThrottler)
 public:
  explicit TKvInterceptThrottler(System::Classes::TComponent* AOwner);
  ~TKvInterceptThrottler() override;

  // Both directions; 0: no limit.
  Integer BitsPerSec() const { return FBitsPerSec; }
  void SetBitsPerSec(Integer AValue) { FBitsPerSec = AValue; }
  Integer RecvBitsPerSec() const { return FRecvBitsPerSec; }
  void SetRecvBitsPerSec(Integer AValue) { FRecvBitsPerSec = AValue; }
  Integer SendBitsPerSec() const { return FSendBitsPerSec; }
  void SetSendBitsPerSec(Integer AValue) { FSendBitsPerSec = AValue; }

 private:
  // The starting zeros are repeated as the last argument of each entry in the property table, so
  // the two places have to agree.
  Integer FBitsPerSec = 0;
  Integer FRecvBitsPerSec = 0;
  Integer FSendBitsPerSec = 0;
};

}  // namespace KvInterceptThrottler
