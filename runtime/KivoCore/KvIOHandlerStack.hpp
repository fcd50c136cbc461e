// runtime/KivoCore/KvIOHandlerStack.hpp: the I/O handler on the socket stack: a socket's local end
// and connect timeout.
#pragma once

#include "KvIOHandler.hpp"
#include "KvSocketHandle.hpp"

namespace KvIOHandlerStack {

using System::Integer;
using System::String;
using System::Word;

class KV_EXPORT TKvIOHandlerStack : public KvIOHandler::TKvIOHandler {
  KV_CLASS(TKvIOHandlerStack)
 public:
  explicit TKvIOHandlerStack(System::Classes::TComponent* AOwner);
  ~TKvIOHandlerStack() override;

  const String& BoundIP() const { return FBoundIP; }
  void SetBoundIP(const String& AValue) { FBoundIP = AValue; }
  Word BoundPort() const { return FBoundPort; }
  void SetBoundPort(Word AValue) { FBoundPort = AValue; }
  Integer ConnectTimeout() const { return FConnectTimeout; }
  void SetConnectTimeout(Integer AValue) { FConnectTimeout = AValue; }
  KvSocketHandle::TKvIPVersion IPVersion() const { return FIPVersion; }
  void SetIPVersion(KvSocketHandle::TKvIPVersion AValue) { FIPVersion = AValue; }

  System::Classes::TNotifyEvent OnBeforeBind;
  System::Classes::TNotifyEvent OnAfterBind;

 private:
  String FBoundIP;
  Word FBoundPort = 0;
  Integer FConnectTimeout = 0;
  KvSocketHandle::TKvIPVersion FIPVersion = KvSocketHandle::Kv_IPv4;
};

}  // namespace KvIOHandlerStack
