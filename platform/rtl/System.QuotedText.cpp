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

}  // namespace

String Quote(std::string_view AText, char AQuote) {
  String Result(1, AQuote);
  std::size_t Pos = 0;
  for (std::size_t Characters = 0; Pos < AText.size() && Characters < MaxQuotedCharacters;
       ++Characters) {
    const auto Byte = static_cast<unsigned char>(AText[Pos]);
    const std::size_t Length = Utf8::CharacterLength(AText, Pos);
    if (Length == 0 || Byte < 0x20 || Byte == 0x7F || (Length == 2 && IsC1Control(AText, Pos))) {
      for (std::size_t I = 0; I < std::max<std::size_t>(Length, 1); ++I)
        Result += HexByte(static_cast<unsigned char>(AText[Pos + I]));
      Pos += std::max<std::size_t>(Length, 1);
      continue;
    }
    if (AText[Pos] == AQuote || AText[Pos] == '\\') Result += '\\';
    Result.append(AText.substr(Pos, Length));
    Pos += Length;
  }
  if (Pos < AText.size()) Result += "...";
  Result += AQuote;
  return Result;
}

}  // namespace System::QuotedText
