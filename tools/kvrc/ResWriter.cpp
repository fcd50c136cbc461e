// tools/kvrc/ResWriter.cpp: entry headers (sizes, type, name, versions, flags, language) and data.
#include "ResWriter.hpp"

namespace kvrc {

// Builds a resource file in memory from little-endian words, with larger values and texts reduced
// to PutWord. WriteResourceImage appends one entry after another, and PutEntry pads each to four
// bytes so the next one starts aligned.
void PutWord(Bytes& AOut, System::Word AValue) {
  AOut.push_back(static_cast<System::Byte>(AValue));
  AOut.push_back(static_cast<System::Byte>(AValue >> 8));
}

void PutDword(Bytes& AOut, System::Cardinal AValue) {
  PutWord(AOut, static_cast<System::Word>(AValue));
  PutWord(AOut, static_cast<System::Word>(AValue >> 16));
}

void PutWide(Bytes& AOut, std::u16string_view AText, bool ATerminate) {
  for (char16_t C : AText) PutWord(AOut, C);
  if (ATerminate) PutWord(AOut, 0);
}

void PadTo4(Bytes& AOut) {
  while (AOut.size() % 4) AOut.push_back(0);
}

namespace {

void PutResId(Bytes& AOut, const System::ResourceImage::TResId& AId) {
  if (AId.IsOrdinal()) {
    // The word 0xFFFF announces a number; otherwise a zero-terminated name follows.
    PutWord(AOut, 0xFFFF);
    PutWord(AOut, AId.Ordinal());
  } else {
    PutWide(AOut, AId.Name(), true);
  }
}

void PutEntry(Bytes& AOut, const TEntry& AEntry) {
  // Built separately because its size, which depends on the names, is written before it.
  Bytes Header;
  PutResId(Header, AEntry.Type);
  PutResId(Header, AEntry.Name);
  PadTo4(Header);
  PutDword(Header, 0);  // data version
  PutWord(Header, AEntry.MemoryFlags);
  PutWord(Header, AEntry.Language);
  PutDword(Header, 0);  // version
  PutDword(Header, 0);  // characteristics
  PutDword(AOut, static_cast<System::Cardinal>(AEntry.Data.size()));
  // The 8 counts the two size fields themselves. The data size above leaves out the padding.
  PutDword(AOut, static_cast<System::Cardinal>(Header.size() + 8));
  AOut.insert(AOut.end(), Header.begin(), Header.end());
  AOut.insert(AOut.end(), AEntry.Data.begin(), AEntry.Data.end());
  PadTo4(AOut);
}

}  // namespace

Bytes WriteResourceImage(const std::vector<TEntry>& AEntries) {
  Bytes Out;
  // Two ordinals of 4 bytes, 16 fixed bytes and the 8 size bytes give 32.
  PutEntry(Out, TEntry(System::Word{0}, System::Word{0}, 0, {}, 0));
  for (const TEntry& E : AEntries) PutEntry(Out, E);
  return Out;
}

}  // namespace kvrc
