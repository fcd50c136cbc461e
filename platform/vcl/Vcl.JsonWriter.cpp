// platform/vcl/Vcl.JsonWriter.cpp: JSON text with correct escaping of every text written.
#include "Vcl.JsonWriter.hpp"

#include <cstdio>

namespace Vcl {

namespace {

// The length of the valid UTF-8 sequence at AText[APos], or 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(const String& AText, std::size_t APos) {
  const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(AText[I]); };
  const unsigned char Lead = Byte(APos);
  std::size_t Length = 0;
  std::uint32_t Min = 0;
  std::uint32_t Code = 0;
  if (Lead < 0x80) return 1;
  if ((Lead & 0xE0) == 0xC0) {
    Length = 2, Min = 0x80, Code = Lead & 0x1F;
  } else if ((Lead & 0xF0) == 0xE0) {
    Length = 3, Min = 0x800, Code = Lead & 0x0F;
  } else if ((Lead & 0xF8) == 0xF0) {
    Length = 4, Min = 0x10000, Code = Lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as invalid. This test must come before the
  // loop, which reads the bytes after the lead without checking the size again.
  if (APos + Length > AText.size()) return 0;
  for (std::size_t I = 1; I < Length; ++I) {
    if ((Byte(APos + I) & 0xC0) != 0x80) return 0;
    Code = (Code << 6) | (Byte(APos + I) & 0x3F);
  }
  // Min rejects overlong forms: C0 AF would decode to 0x2F, below the 0x80 a two-byte sequence
  // must reach. ED A0 80 decodes to 0xD800, a surrogate, and is rejected too.
  if (Code < Min || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return 0;
  return Length;
}

}  // namespace

TJsonWriter::TJsonWriter() = default;
TJsonWriter::~TJsonWriter() = default;

// Runs before a value or key is written. In {"a":1,"b":2} key a finds the first-item flag set and
// clears it, 1 follows its key and so gets no comma, and key b finds the flag clear and writes
// one. At the top level the stack is empty and nothing is separated.
void TJsonWriter::Separate() {
  if (FAfterKey) {
    FAfterKey = false;
    return;
  }
  if (FFirst.empty()) return;
  if (!FFirst.back()) FText += ',';
  FFirst.back() = false;
}

void TJsonWriter::BeginObject() {
  Separate();
  FText += '{';
  FFirst.push_back(true);
}

void TJsonWriter::EndObject() {
  FText += '}';
  // An End call must match an open Begin, since popping an empty vector is undefined behaviour.
  FFirst.pop_back();
}

void TJsonWriter::BeginArray() {
  Separate();
  FText += '[';
  FFirst.push_back(true);
}

void TJsonWriter::EndArray() {
  FText += ']';
  FFirst.pop_back();
}

void TJsonWriter::Key(const char* AKey) {
  // The key goes out as an ordinary string, so it gets the comma and the escaping. FAfterKey is
  // set afterwards, or this call would use it up itself.
  Value(String(AKey));
  FText += ':';
  FAfterKey = true;
}

void TJsonWriter::Value(const String& AValue) {
  Separate();
  FText += '"';
  for (std::size_t I = 0; I < AValue.size();) {
    const char C = AValue[I];
    const std::size_t Length = Utf8SequenceLength(AValue, I);
    if (Length == 0) {
      FText += "\xEF\xBF\xBD";
      // Skips one byte and tries again at the next, so E2 82 41 gives two replacement characters
      // and then A.
      ++I;
      continue;
    }
    if (Length > 1) {
      FText.append(AValue, I, Length);
      I += Length;
      continue;
    }
    switch (C) {
      case '"':
        FText += "\\\"";
        break;
      case '\\':
        FText += "\\\\";
        break;
      case '\n':
        FText += "\\n";
        break;
      case '\r':
        FText += "\\r";
        break;
      case '\t':
        FText += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F) {
          char Escape[8];
          std::snprintf(Escape, sizeof Escape, "\\u%04x", static_cast<unsigned char>(C));
          FText += Escape;
        } else {
          FText += C;
        }
    }
    ++I;
  }
  FText += '"';
}

void TJsonWriter::Value(System::Int64 AValue) {
  Separate();
  FText += std::to_string(AValue);
}

void TJsonWriter::Value(bool AValue) {
  Separate();
  FText += AValue ? "true" : "false";
}

void TJsonWriter::FieldLines(const char* AKey, const System::Classes::TStrings& ALines) {
  Key(AKey);
  BeginArray();
  for (int I = 0; I < ALines.Count(); ++I) Value(ALines.Get(I));
  EndArray();
}

}  // namespace Vcl
