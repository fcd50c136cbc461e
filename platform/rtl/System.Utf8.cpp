// platform/rtl/System.Utf8.cpp: the UTF-8 check, by the rules of well-formed sequences.
#include "System.Utf8.hpp"

#include <cstdio>

#include "System.SysUtils.hpp"

namespace System::Utf8 {

namespace {

// Validates UTF-8 by stepping from character to character. CharacterLength judges one sequence
// from its lead byte, FirstInvalidByte repeats that until a length of 0, and the error text and
// the exception are both built on its result. Bytes are read as unsigned, because a signed char
// would make the comparisons with 0x80 and above fail.
unsigned char ByteAt(std::string_view AText, std::size_t APos) {
  return static_cast<unsigned char>(AText[APos]);
}

bool IsContinuation(unsigned char AByte) { return (AByte & 0xC0) == 0x80; }

}  // namespace

std::size_t CharacterLength(std::string_view AText, std::size_t APos) {
  const unsigned char Lead = ByteAt(AText, APos);
  if (Lead < 0x80) return 1;
  std::size_t Length = 0;
  // The range the second byte must fall in excludes overlong forms, surrogates and values
  // above U+10FFFF.
  unsigned char Low = 0x80;
  unsigned char High = 0xBF;
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3;
    // E0 80 80 would be an overlong form of U+0000; three-byte values start at U+0800, which is E0
    // A0 80.
    if (Lead == 0xE0) Low = 0xA0;
    // ED A0 80 would be U+D800, the first surrogate.
    if (Lead == 0xED) High = 0x9F;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4;
    if (Lead == 0xF0) Low = 0x90;
    if (Lead == 0xF4) High = 0x8F;
  } else {
    // Covers 80 to BF, the overlong leads C0 and C1, and F5 to FF.
    return 0;
  }
  // Subtracting cannot wrap, since APos must lie inside the text.
  if (AText.size() - APos < Length) return 0;
  const unsigned char Second = ByteAt(AText, APos + 1);
  if (Second < Low || Second > High) return 0;
  for (std::size_t I = 2; I < Length; ++I)
    if (!IsContinuation(ByteAt(AText, APos + I))) return 0;
  return Length;
}

std::size_t FirstInvalidByte(std::string_view AText) {
  std::size_t Pos = 0;
  while (Pos < AText.size()) {
    const std::size_t Length = CharacterLength(AText, Pos);
    if (Length == 0) return Pos;
    Pos += Length;
  }
  return std::string_view::npos;
}

String Utf8Error(std::string_view AText, const String& AWhat) {
  const std::size_t Bad = FirstInvalidByte(AText);
  if (Bad == std::string_view::npos) return String();
  char Hex[8];
  std::snprintf(Hex, sizeof(Hex), "0x%02X", ByteAt(AText, Bad));
  return AWhat + " is not UTF-8: byte " + std::to_string(Bad + 1) + " is " + Hex;
}

void CheckUtf8(std::string_view AText, const String& AWhat) {
  const String Error = Utf8Error(AText, AWhat);
  if (!Error.empty()) throw SysUtils::EConvertError(Error);
}

}  // namespace System::Utf8
