// platform/rtl/System.Utf8.hpp: the one check of UTF-8 text: where its first byte that is not
// part of a well-formed character is.
#pragma once

#include <string_view>

#include "System.hpp"

namespace System::Utf8 {

// The length of the well-formed UTF-8 character that starts at AText[APos] (1 to 4), or 0 when
// none starts there: a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate or a value above U+10FFFF.
KV_EXPORT std::size_t CharacterLength(std::string_view AText, std::size_t APos);

// The offset of the first byte of AText that is not part of a well-formed character (for a
// broken sequence, its lead byte), or std::string_view::npos when the whole text is UTF-8.
KV_EXPORT std::size_t FirstInvalidByte(std::string_view AText);

// Empty when AText is UTF-8; else the error naming AWhat, the first bad byte's position (counted
// from 1) and its value: "TEXT is not UTF-8: byte 2 is 0xFF".
KV_EXPORT String Utf8Error(std::string_view AText, const String& AWhat);
// Raises EConvertError with that error when AText is not UTF-8.
KV_EXPORT void CheckUtf8(std::string_view AText, const String& AWhat);

}  // namespace System::Utf8
