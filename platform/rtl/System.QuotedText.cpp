// platform/rtl/System.QuotedText.cpp: quoting user input for an error message.
#include "System.QuotedText.hpp"

#include <algorithm>
#include <cstdio>

#include "System.Utf8.hpp"

namespace System::QuotedText {

namespace {

String HexByte(unsigned char AByte) {
  char Text[8];
  std::snprintf(Text, sizeof(Text), "\\x%02X", AByte);
  return Text;
}

// A C1 control character, U+0080 to U+009F, is two bytes: 0xC2 then 0x80 to 0x9F.
bool IsC1Control(std::string_view AText, std::size_t APos) {
  return static_cast<unsigned char>(AText[APos]) == 0xC2 &&
         static_cast<unsigned char>(AText[APos + 1]) <= 0x9F;
}

// A character of three bytes that shows nothing or moves what follows: the zero-width marks and
// joiners, the line and paragraph separators, the marks that turn the writing direction, and the
// byte-order mark. Shown as it is, it would hide text or break a message's one line.
bool IsInvisible(std::string_view AText, std::size_t APos) {
  const auto Byte = [&](std::size_t I) { return static_cast<unsigned>(AText[APos + I]) & 0xFF; };
  const unsigned Code = ((Byte(0) & 0x0F) << 12) | ((Byte(1) & 0x3F) << 6) | (Byte(2) & 0x3F);
  return (Code >= 0x200B && Code <= 0x200F) || (Code >= 0x2028 && Code <= 0x202E) ||
         (Code >= 0x2060 && Code <= 0x2064) || (Code >= 0x2066 && Code <= 0x2069) ||
         Code == 0xFEFF;
}

// Whether the character of AText at APos, ALength bytes long (0: not well-formed), is written
// as its bytes in hex.
bool Unprintable(std::string_view AText, std::size_t APos, std::size_t ALength) {
  const auto Byte = static_cast<unsigned char>(AText[APos]);
  return ALength == 0 || Byte < 0x20 || Byte == 0x7F ||
         (ALength == 2 && IsC1Control(AText, APos)) || (ALength == 3 && IsInvisible(AText, APos));
}

// Appends the character of AText at APos as shown, escaping AQuote too; answers its length.
std::size_t AppendShown(std::string_view AText, std::size_t APos, char AQuote, String& AOut) {
  const std::size_t Length = Utf8::CharacterLength(AText, APos);
  if (Unprintable(AText, APos, Length)) {
    for (std::size_t I = 0; I < std::max<std::size_t>(Length, 1); ++I)
      AOut += HexByte(static_cast<unsigned char>(AText[APos + I]));
    return std::max<std::size_t>(Length, 1);
  }
  if (AText[APos] == AQuote || AText[APos] == '\\') AOut += '\\';
  AOut.append(AText.substr(APos, Length));
  return Length;
}

}  // namespace

String Quote(std::string_view AText, char AQuote, std::size_t AMaxCharacters) {
  String Result(1, AQuote);
  std::size_t Pos = 0;
  for (std::size_t Characters = 0; Pos < AText.size() && Characters < AMaxCharacters; ++Characters)
    Pos += AppendShown(AText, Pos, AQuote, Result);
  if (Pos < AText.size()) Result += "...";
  Result += AQuote;
  return Result;
}

String Escaped(std::string_view AText) {
  String Result;
  for (std::size_t Pos = 0; Pos < AText.size();) Pos += AppendShown(AText, Pos, '\\', Result);
  return Result;
}

bool Printable(std::string_view AText) {
  for (std::size_t Pos = 0; Pos < AText.size();) {
    const std::size_t Length = Utf8::CharacterLength(AText, Pos);
    if (Unprintable(AText, Pos, Length)) return false;
    Pos += Length;
  }
  return true;
}

String Shown(std::string_view AText) { return Printable(AText) ? String(AText) : Escaped(AText); }

}  // namespace System::QuotedText
