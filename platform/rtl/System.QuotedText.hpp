// platform/rtl/System.QuotedText.hpp: user input quoted in an error message, short and with
// every byte visible, or shown whole in a line of its own kind with every byte visible.
#pragma once

#include <string_view>

#include "System.hpp"

namespace System::QuotedText {

// The most characters of a text that an error message quotes.
inline constexpr std::size_t MaxQuotedCharacters = 100;

// AText between two AQuote characters, for an error message: cut after MaxQuotedCharacters
// characters with "..." before the closing quote, and with every byte that is not printable
// UTF-8 (a control character, a byte that is not part of a well-formed character) written as
// \xNN, and the quote character and the backslash as \' (or \") and \\. A path that a person
// must find again (where a file was kept) is quoted whole: AMaxCharacters says how much is shown.
KV_EXPORT String Quote(std::string_view AText, char AQuote = '\'',
                       std::size_t AMaxCharacters = MaxQuotedCharacters);

// AText whole and unquoted, each byte that is not printable UTF-8 written as \xNN and the
// backslash as \\: it never breaks the line it stands in, nor moves a terminal's cursor.
KV_EXPORT String Escaped(std::string_view AText);

// Whether every byte of AText is printable UTF-8, so that Escaped changes only its backslashes.
KV_EXPORT bool Printable(std::string_view AText);

// AText as it is when every byte is printable, for a text that may already quote input of its
// own (an error's message) or that a script reads back; else Escaped, its backslashes doubled so
// that the escapes stay apart from the text.
KV_EXPORT String Shown(std::string_view AText);

}  // namespace System::QuotedText
