// runtime/KivoCore/KvInterceptSimLog.hpp: the intercept that records a session to a file for
// replay.
#pragma once

#include "KvIntercept.hpp"

namespace KvInterceptSimLog {

using System::String;

class KV_EXPORT TKvInterceptSimLog : public KvIntercept::TKvConnectionIntercept {
  KV_CLASS(TKvInterceptSimLog)
 public:
  explicit TKvInterceptSimLog(System::Classes::TComponent* AOwner);
  ~TKvInterceptSimLog() override;

  const String& Filename() const { return FFilename; }
  void SetFilename(const String& AValue) { FFilename = AValue; }

 private:
  String FFilename;
};

}  // namespace KvInterceptSimLog
