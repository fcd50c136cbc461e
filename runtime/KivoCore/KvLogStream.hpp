// runtime/KivoCore/KvLogStream.hpp: the logging intercept that writes to streams.
#pragma once

#include "KvLogBase.hpp"

namespace KvLogStream {

class KV_EXPORT TKvLogStream : public KvLogBase::TKvLogBase {
  KV_CLASS(TKvLogStream)
 public:
  explicit TKvLogStream(System::Classes::TComponent* AOwner);
  ~TKvLogStream() override;

  bool FreeStreams() const { return FFreeStreams; }
  void SetFreeStreams(bool AValue) { FFreeStreams = AValue; }

 private:
  bool FFreeStreams = true;
};

}  // namespace KvLogStream
