// runtime/KivoCore/KvIOHandler.hpp: the base of the I/O handlers, which move a connection's bytes.
#pragma once

#include "KvComponent.hpp"

namespace KvIOHandler {

using System::Integer;

// What a read does with a line longer than MaxLineLength.
enum TKvMaxLineAction : std::uint8_t { maException, maSplit };
KV_EXPORT System::PTypeInfo TypeInfoKvMaxLineAction();

class KV_EXPORT TKvIOHandler : public KvComponent::TKvComponent {
  KV_CLASS(TKvIOHandler)
 public:
  explicit TKvIOHandler(System::Classes::TComponent* AOwner);
  ~TKvIOHandler() override;

  TKvMaxLineAction MaxLineAction() const { return FMaxLineAction; }
  void SetMaxLineAction(TKvMaxLineAction AValue) { FMaxLineAction = AValue; }
  Integer MaxLineLength() const { return FMaxLineLength; }
  void SetMaxLineLength(Integer AValue) { FMaxLineLength = AValue; }
  // Milliseconds; -1 waits forever.
  Integer ReadTimeout() const { return FReadTimeout; }
  void SetReadTimeout(Integer AValue) { FReadTimeout = AValue; }
  Integer RecvBufferSize() const { return FRecvBufferSize; }
  void SetRecvBufferSize(Integer AValue) { FRecvBufferSize = AValue; }
  Integer SendBufferSize() const { return FSendBufferSize; }
  void SetSendBufferSize(Integer AValue) { FSendBufferSize = AValue; }

 private:
  TKvMaxLineAction FMaxLineAction = maException;
  Integer FMaxLineLength = 16384;
  Integer FReadTimeout = -1;
  Integer FRecvBufferSize = 32768;
  Integer FSendBufferSize = 32768;
};

}  // namespace KvIOHandler
