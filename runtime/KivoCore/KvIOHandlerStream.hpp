// runtime/KivoCore/KvIOHandlerStream.hpp: the I/O handler on streams, for replaying and testing
// connections.
#pragma once

#include "KvIOHandler.hpp"

namespace KvIOHandlerStream {

// The directions the streams serve.
enum TKvIOHandlerStreamType : std::uint8_t { stRead, stWrite, stReadWrite };
KV_EXPORT System::PTypeInfo TypeInfoKvIOHandlerStreamType();

class KV_EXPORT TKvIOHandlerStream : public KvIOHandler::TKvIOHandler {
  KV_CLASS(TKvIOHandlerStream)
 public:
  explicit TKvIOHandlerStream(System::Classes::TComponent* AOwner);
  ~TKvIOHandlerStream() override;

  TKvIOHandlerStreamType StreamType() const { return FStreamType; }
  void SetStreamType(TKvIOHandlerStreamType AValue) { FStreamType = AValue; }
  bool FreeStreams() const { return FFreeStreams; }
  void SetFreeStreams(bool AValue) { FFreeStreams = AValue; }

 private:
  TKvIOHandlerStreamType FStreamType = stReadWrite;
  bool FFreeStreams = true;
};

}  // namespace KvIOHandlerStream
