// runtime/KivoCore/KvServerIOHandlerStack.hpp: the server I/O handler on the socket stack.
#pragma once

#include "KvServerIOHandler.hpp"

namespace KvServerIOHandlerStack {

class KV_EXPORT TKvServerIOHandlerStack : public KvServerIOHandler::TKvServerIOHandler {
  KV_CLASS(TKvServerIOHandlerStack)
 public:
  explicit TKvServerIOHandlerStack(System::Classes::TComponent* AOwner);
  ~TKvServerIOHandlerStack() override;
};

}  // namespace KvServerIOHandlerStack
