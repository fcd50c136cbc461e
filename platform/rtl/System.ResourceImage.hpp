// platform/rtl/System.ResourceImage.hpp: the one reader of the 32-bit resource file format (.res),
// of the device-independent bitmaps it carries, and of the ELF section that holds a module's image.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "System.SysUtils.hpp"

namespace System::ResourceImage {

// A damaged or truncated resource image, bitmap or ELF file; the message names the file.
class KV_EXPORT EResourceImageError : public SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EResourceImageError() override;
};

constexpr Word LANG_NEUTRAL = 0;
constexpr Word LANG_ENGLISH_US = 1033;
constexpr Word LANG_GERMAN = 1031;

// The section of a module file that carries its resource image.
constexpr const char* ResourceSectionName = ".kvres";

// Text conversion between the image's UTF-16 and the library's UTF-8. An unpaired surrogate or a
// malformed UTF-8 sequence becomes U+FFFD.
KV_EXPORT String WideToUtf8(std::u16string_view AText);
KV_EXPORT std::u16string Utf8ToWide(std::string_view AText);

// A resource type or name: an ordinal (1 to 65535) or a text name, compared ignoring ASCII case.
class KV_EXPORT TResId {
 public:
  TResId() = default;
  TResId(Word AOrdinal) : FOrdinal(AOrdinal) {}
  TResId(std::u16string AName) : FName(std::move(AName)) {}
  TResId(const char* AName) : FName(Utf8ToWide(AName)) {}
  TResId(const String& AName) : FName(Utf8ToWide(AName)) {}

  bool IsOrdinal() const { return FName.empty(); }
  Word Ordinal() const { return FOrdinal; }
  const std::u16string& Name() const { return FName; }
  bool Matches(const TResId& AOther) const;
  String Text() const;  // "#6" for an ordinal, the name otherwise

 private:
  Word FOrdinal = 0;
  std::u16string FName;
};

// Resource types of the format.
constexpr Word RT_BITMAP_ID = 2;
constexpr Word RT_STRING_ID = 6;
constexpr Word RT_RCDATA_ID = 10;
constexpr Word RT_VERSION_ID = 16;

// One entry of an image. Data points into the image's bytes and lives as long as the image.
struct TResourceEntry {
  TResId Type;
  TResId Name;
  Cardinal DataVersion = 0;
  Word MemoryFlags = 0;
  Word LanguageId = 0;
  Cardinal Version = 0;
  Cardinal Characteristics = 0;
  std::span<const Byte> Data;
};

// A parsed resource image: the sequence of entries of a .res file, starting with the 32-byte
// empty entry, each header and each data block aligned to four bytes. Every offset and length is
// checked against the bytes; a fault raises EResourceImageError naming ASource.
class KV_EXPORT TResourceImage {
 public:
  // Parses bytes that the caller keeps alive (a loaded module's own section).
  TResourceImage(std::span<const Byte> AView, String ASource);
  // Parses bytes that the image keeps.
  TResourceImage(std::vector<Byte> AOwned, String ASource);
  // Parses bytes that AOwner keeps alive (a mapped file), holding AOwner as long as the image.
  TResourceImage(std::shared_ptr<const void> AOwner, std::span<const Byte> AView, String ASource);
  TResourceImage(const TResourceImage&) = delete;
  TResourceImage& operator=(const TResourceImage&) = delete;

  const std::vector<TResourceEntry>& Entries() const { return FEntries; }
  const String& Source() const { return FSource; }

  // The entry of this type and name in ALanguage, else in the neutral language, else in the
  // first language the image has; null when the image has no such entry.
  const TResourceEntry* Find(const TResId& AType, const TResId& AName,
                             Word ALanguage = LANG_NEUTRAL) const;
  // As Find, but only in exactly ALanguage.
  const TResourceEntry* FindExact(const TResId& AType, const TResId& AName, Word ALanguage) const;
  // The text of string AId from the string table (block AId / 16 + 1, slot AId % 16; the
  // neutral language preferred); nullopt when the image has no such block or the slot is empty.
  std::optional<String> FindString(Word AId) const;
  // Reads every string-table block, so that a damaged one is found before it is needed.
  void CheckStringTables() const;

 private:
  void Parse();

  std::shared_ptr<const void> FOwner;  // what keeps FBytes alive; null for a caller's bytes
  std::span<const Byte> FBytes;
  String FSource;
  std::vector<TResourceEntry> FEntries;
};

// String tables: a block holds sixteen counted UTF-16 strings (a 16-bit length, then the code
// units; an empty slot has length 0).
constexpr Word StringsPerBlock = 16;
constexpr Word StringBlockOf(Word AId) { return static_cast<Word>(AId / StringsPerBlock + 1); }
// String ASlot (0 to 15) of a block. The whole block is checked, so a damaged one is always
// refused, whichever slot is asked for.
KV_EXPORT std::u16string ReadStringSlot(std::span<const Byte> AData, Word ASlot,
                                        const String& ASource);

// The bytes of the named section of an ELF64 little-endian file on disk, found through the
// section header table without loading the file.
KV_EXPORT std::vector<Byte> ReadElfSection(const String& AFileName,
                                           const String& ASectionName = ResourceSectionName);

// The resource image embedded in a module file (a package, or a translated resource module). The
// section is mapped, not read: only the pages that the entries' headers and the data asked for
// lie on are read from the disk.
KV_EXPORT std::unique_ptr<TResourceImage> ReadModuleResources(const String& AFileName);

// A device-independent bitmap as a bitmap resource holds it: a 40-byte BITMAPINFOHEADER, then
// (at 24 bits, uncompressed) the pixel rows, each padded to a multiple of four bytes.
struct TDibPixel {
  Byte R = 0, G = 0, B = 0;
  bool operator==(const TDibPixel&) const = default;
};

class KV_EXPORT TDib {
 public:
  // Checks the header and that the pixel rows lie within the data; only 24-bit BI_RGB is read.
  TDib(std::span<const Byte> AData, const String& ASource);

  Integer Width() const { return FWidth; }
  Integer Height() const { return FHeight; }  // always positive
  bool BottomUp() const { return FBottomUp; }
  Word BitCount() const { return FBitCount; }
  Cardinal Compression() const { return FCompression; }
  Cardinal ImageSize() const { return FImageSize; }  // the header's field, as stored
  Cardinal RowSize() const { return FRowSize; }
  // The pixel at column AX of row AY counted from the top.
  TDibPixel Pixel(Integer AX, Integer AY) const;

 private:
  std::span<const Byte> FData;
  Integer FWidth = 0, FHeight = 0;
  bool FBottomUp = true;
  Word FBitCount = 0;
  Cardinal FCompression = 0, FImageSize = 0, FRowSize = 0;
};

}  // namespace System::ResourceImage
