// runtime/KivoSystem/KvGlobal.hpp: the library's shared text and number routines, its byte array
// type and the list of well-known ports.
#pragma once

#include <string_view>
#include <vector>

#include "System.Classes.hpp"

namespace KvGlobal {

using System::Integer;
using System::String;

// A block of bytes as the library's sockets read and write it.
using TKvBytes = std::vector<System::Byte>;
KV_EXPORT System::PTypeInfo TypeInfoKvBytes();

// Formats like the platform's Format (%s, %d, %%).
KV_EXPORT String KivoFormat(const String& AFormat,
                            std::initializer_list<System::SysUtils::TVarRec> AArgs);

// Integer text in the platform's syntax (sign, decimal, $/0x hexadecimal). The form without a
// default raises EConvertError on anything else; the other returns ADefault.
KV_EXPORT Integer KivoStrToInt(const String& S);
KV_EXPORT Integer KivoStrToInt(const String& S, Integer ADefault);

KV_EXPORT Integer KivoMin(Integer AValueOne, Integer AValueTwo);

// True for the digits '0' to '9' only.
KV_EXPORT bool IsNumeric(char16_t AChar);
KV_EXPORT bool IsNumeric(char AChar);

// Prefix test and equality, both ignoring ASCII letter case.
KV_EXPORT bool TextStartsWith(std::string_view S, std::string_view ASubText);
KV_EXPORT bool TextIsSame(const String& A1, const String& A2);

// Returns the text before the first ADelim (case-sensitive) and leaves in AInput the text after
// it; without a delimiter in AInput (or with an empty one) returns all of AInput and leaves it
// empty.
KV_EXPORT String Fetch(String& AInput, const String& ADelim);
// The same on a view: the returned text and what is left are views of the same characters.
KV_EXPORT std::string_view Fetch(std::string_view& AInput, std::string_view ADelim);

// The well-known ports of the protocols the library serves, ascending, one port number per
// item (the item's pointer value is the port). Built on first use; never changes.
KV_EXPORT const System::Classes::TList& KvPorts();

}  // namespace KvGlobal
