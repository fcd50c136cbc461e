// runtime/KivoCore/KvLogFile.hpp: the logging intercept that writes to a file.
#pragma once

#include "KvLogBase.hpp"

namespace KvLogFile {

using System::String;

class KV_EXPORT TKvLogFile : public KvLogBase::TKvLogBase {
  KV_CLASS(TKvLogFile)
 public:
  explicit TKvLogFile(System::Classes::TComponent* AOwner);
  ~TKvLogFile() override;

  const String& Filename() const { return FFilename; }
  void SetFilename(const String& AValue) { FFilename = AValue; }

 private:
  String FFilename;
};

}  // namespace KvLogFile
