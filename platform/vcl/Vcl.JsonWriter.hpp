// platform/vcl/Vcl.JsonWriter.hpp: writes one line of JSON, the text form of a form's snapshot.
#pragma once

#include <vector>

#include "System.Classes.hpp"

namespace Vcl {

using System::String;

class KV_EXPORT TJsonWriter {
 public:
  TJsonWriter();
  ~TJsonWriter();
  TJsonWriter(const TJsonWriter&) = delete;
  TJsonWriter& operator=(const TJsonWriter&) = delete;

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(const char* AKey);
  // A text is written as UTF-8 with quotes, backslashes and control characters escaped; a byte
  // that is not part of valid UTF-8 becomes U+FFFD, so the line is always valid JSON.
  void Value(const String& AValue);
  void Value(const char* AValue) { Value(String(AValue)); }
  void Value(System::Int64 AValue);
  void Value(int AValue) { Value(static_cast<System::Int64>(AValue)); }
  void Value(bool AValue);

  template <class T>
  void Field(const char* AKey, const T& AValue) {
    Key(AKey);
    Value(AValue);
  }
  void FieldLines(const char* AKey, const System::Classes::TStrings& ALines);

  const String& Text() const { return FText; }

 private:
  void Separate();
  String FText;
  std::vector<bool> FFirst;  // per open object or array: nothing written in it yet
  bool FAfterKey = false;
};

}  // namespace Vcl
