// fuzz/ResourceChecks.hpp: what every resource image that reads must satisfy, shared by the fuzz
// targets of the resource readers. A breach aborts; refusals are EResourceImageError only.
#pragma once

#include <cstdlib>

#include "System.PackageInfo.hpp"

namespace ResourceChecks {

using namespace System::ResourceImage;

inline void Require(bool ACondition) {
  if (!ACondition) std::abort();
}

// A text from an image is stable after its first conversion to UTF-8.
inline void CheckText(const std::u16string& AText) {
  const System::String Utf8 = WideToUtf8(AText);
  Require(WideToUtf8(Utf8ToWide(Utf8)) == Utf8);
}

inline bool ReadsSlot(const TResourceEntry& AEntry, System::Word ASlot) {
  try {
    CheckText(ReadStringSlot(AEntry.Data, ASlot, "block"));
    return true;
  } catch (const EResourceImageError&) {
    return false;
  }
}

// A string-table block reads whole or not at all, whichever slot is asked for (the first, a
// middle and the last stand for all sixteen: each read checks the whole block).
inline void CheckStringBlock(const TResourceEntry& AEntry) {
  const bool FirstRead = ReadsSlot(AEntry, 0);
  Require(ReadsSlot(AEntry, StringsPerBlock / 2) == FirstRead);
  Require(ReadsSlot(AEntry, StringsPerBlock - 1) == FirstRead);
}

// A bitmap that reads has its corner pixels inside its data (the sanitizer checks the reads).
inline void CheckBitmap(const TResourceEntry& AEntry) {
  try {
    const TDib Dib(AEntry.Data, "bitmap");
    Require(Dib.Width() > 0 && Dib.Height() > 0);
    Require(Dib.Pixel(0, 0) == Dib.Pixel(0, 0));
    Require(Dib.Pixel(Dib.Width() - 1, Dib.Height() - 1) ==
            Dib.Pixel(Dib.Width() - 1, Dib.Height() - 1));
  } catch (const EResourceImageError&) {
  }
}

// Every entry is found again by its own type, name and language; string tables, bitmaps and the
// package information read or are refused; once the tables pass their check, the strings of
// every block load, as a translated module's strings do.
inline void CheckImage(const TResourceImage& AImage) {
  for (const TResourceEntry& E : AImage.Entries()) {
    CheckText(E.Type.Name());
    CheckText(E.Name.Name());
    Require(AImage.FindExact(E.Type, E.Name, E.LanguageId) != nullptr);
    if (E.Type.Matches(RT_STRING_ID)) CheckStringBlock(E);
    if (E.Type.Matches(RT_BITMAP_ID)) CheckBitmap(E);
  }
  bool TablesRead = true;
  try {
    AImage.CheckStringTables();
  } catch (const EResourceImageError&) {
    TablesRead = false;
  }
  if (TablesRead)
    for (const TResourceEntry& E : AImage.Entries()) {
      if (!E.Type.Matches(RT_STRING_ID) || !E.Name.IsOrdinal() || E.Name.Ordinal() == 0 ||
          E.Name.Ordinal() > 0x10000 / StringsPerBlock)
        continue;
      const unsigned First = (E.Name.Ordinal() - 1u) * StringsPerBlock;
      for (unsigned Id : {First, First + StringsPerBlock - 1})
        if (const auto Text = AImage.FindString(static_cast<System::Word>(Id)))
          Require(!Text->empty());
    }
  try {
    const System::PackageInfo::TPackageInfo Info = System::PackageInfo::ReadPackageInfo(AImage);
    Require(!Info.KindText().empty() && !Info.FileVersion.empty());
  } catch (const EResourceImageError&) {
  }
}

}  // namespace ResourceChecks
