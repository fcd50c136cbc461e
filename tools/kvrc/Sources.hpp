// tools/kvrc/Sources.hpp: turns the resource sources (string tables, version and package
// information, bitmap and raw files) into resource entries. Faults raise EScriptError.
#pragma once

#include <stdexcept>

#include "ResWriter.hpp"

namespace kvrc {

// A fault in a source, "FILE:LINE: what" (LINE 0 when the fault is not on one line).
class EScriptError : public std::runtime_error {
 public:
  EScriptError(const std::string& AFile, int ALine, const std::string& AWhat);
};

Bytes ReadFileBytes(const std::string& AFileName);

// A string table source: "ID NAME "TEXT"" a line (escapes \r \n \t \" \\; # comments). Gives the
// RT_STRING blocks, block number = id / 16 + 1, sixteen counted strings each.
std::vector<TEntry> StringTableEntries(const std::string& AFileName, System::Word ALanguage);

// A version source: "fileversion A.B.C.D", "productversion A.B.C.D", "string KEY "TEXT"" lines.
// Gives one VS_VERSION_INFO entry.
TEntry VersionEntry(const std::string& AFileName, System::Word ALanguage);

// A package source: "description TEXT", "flags design-only|run-only|never-build ...",
// "requires FILE" and "main UNIT" / "contains UNIT" lines. Gives DESCRIPTION and PACKAGEINFO.
std::vector<TEntry> PackageEntries(const std::string& AFileName);

// A bitmap file: its 14-byte file header is dropped, the device-independent bitmap kept.
TEntry BitmapEntry(const std::string& AFileName, const std::string& AName, System::Word ALanguage);

}  // namespace kvrc
