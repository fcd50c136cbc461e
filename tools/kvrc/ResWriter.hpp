// tools/kvrc/ResWriter.hpp: writes resource entries in the 32-bit resource file format (.res).
#pragma once

#include <string>
#include <vector>

#include "System.ResourceImage.hpp"

namespace kvrc {

using Bytes = std::vector<System::Byte>;

struct TEntry {
  TEntry(System::ResourceImage::TResId AType, System::ResourceImage::TResId AName,
         System::Word ALanguage, Bytes AData, System::Word AMemoryFlags = 0x0030)
      : Type(std::move(AType)),
        Name(std::move(AName)),
        Language(ALanguage),
        MemoryFlags(AMemoryFlags),
        Data(std::move(AData)) {}

  System::ResourceImage::TResId Type;
  System::ResourceImage::TResId Name;
  System::Word Language = 0;
  System::Word MemoryFlags = 0x0030;  // moveable, pure
  Bytes Data;
};

// Little-endian appends used by every writer of the tool.
void PutWord(Bytes& AOut, System::Word AValue);
void PutDword(Bytes& AOut, System::Cardinal AValue);
void PutWide(Bytes& AOut, std::u16string_view AText, bool ATerminate);
void PadTo4(Bytes& AOut);

// The whole image: the 32-byte empty entry, then each entry, header and data aligned to four.
Bytes WriteResourceImage(const std::vector<TEntry>& AEntries);

}  // namespace kvrc
