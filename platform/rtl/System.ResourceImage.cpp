// platform/rtl/System.ResourceImage.cpp: parses resource images, bitmaps and ELF section tables,
// checking every offset and length before it is used.
#include "System.ResourceImage.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "System.Guards.hpp"

namespace System::ResourceImage {

EResourceImageError::~EResourceImageError() = default;

namespace {

[[noreturn]] void Fail(const String& ASource, const String& AWhat) {
  throw EResourceImageError(ASource + ": " + AWhat);
}

// Little-endian reads from bytes already known to be in range.
Word ReadWord(const Byte* P) { return static_cast<Word>(P[0] | P[1] << 8); }
// Each byte is widened before its shift; a top byte of 0x80 or more shifted by 24 as a signed int
// would overflow.
Cardinal ReadDword(const Byte* P) {
  return static_cast<Cardinal>(P[0]) | static_cast<Cardinal>(P[1]) << 8 |
         static_cast<Cardinal>(P[2]) << 16 | static_cast<Cardinal>(P[3]) << 24;
}
std::uint64_t ReadQword(const Byte* P) {
  return static_cast<std::uint64_t>(ReadDword(P)) | static_cast<std::uint64_t>(ReadDword(P + 4))
                                                        << 32;
}

constexpr char16_t Replacement = 0xFFFD;

// The lead byte carries the length mark and the top bits, and each later byte six bits more:
// U+20AC gives E2 82 AC. WideToUtf8 replaces surrogates before calling, so none is encoded here.
void AppendUtf8(String& AOut, char32_t C) {
  if (C < 0x80) {
    AOut += static_cast<char>(C);
  } else if (C < 0x800) {
    AOut += static_cast<char>(0xC0 | C >> 6);
    AOut += static_cast<char>(0x80 | (C & 0x3F));
  } else if (C < 0x10000) {
    AOut += static_cast<char>(0xE0 | C >> 12);
    AOut += static_cast<char>(0x80 | (C >> 6 & 0x3F));
    AOut += static_cast<char>(0x80 | (C & 0x3F));
  } else {
    AOut += static_cast<char>(0xF0 | C >> 18);
    AOut += static_cast<char>(0x80 | (C >> 12 & 0x3F));
    AOut += static_cast<char>(0x80 | (C >> 6 & 0x3F));
    AOut += static_cast<char>(0x80 | (C & 0x3F));
  }
}

// Folds ASCII letters only, so names that differ in the case of other letters stay different.
char16_t UpperAscii(char16_t C) { return C >= u'a' && C <= u'z' ? C - u'a' + u'A' : C; }

// Reads a type or name field of an entry header at AOffset, which must end before AEnd: 0xFFFF
// and an ordinal, or a NUL-terminated UTF-16 name.
TResId ReadResId(std::span<const Byte> ABytes, std::size_t& AOffset, std::size_t AEnd,
                 const String& ASource) {
  if (AOffset + 2 > AEnd) Fail(ASource, "resource header ends inside a type or name field");
  // The unit 0xFFFF marks an ordinal, so it cannot begin a name.
  if (ReadWord(&ABytes[AOffset]) == 0xFFFF) {
    if (AOffset + 4 > AEnd) Fail(ASource, "resource header ends inside an ordinal");
    Word Ordinal = ReadWord(&ABytes[AOffset + 2]);
    AOffset += 4;
    return TResId(Ordinal);
  }
  std::u16string Name;
  for (;;) {
    // Checked before each unit, so a name without its NUL stops at AEnd and does not run on into
    // the fixed fields or the next entry.
    if (AOffset + 2 > AEnd) Fail(ASource, "resource name is not terminated within its header");
    char16_t C = ReadWord(&ABytes[AOffset]);
    AOffset += 2;
    if (C == 0) break;
    Name += C;
  }
  if (Name.empty()) Fail(ASource, "resource has an empty name");
  return TResId(std::move(Name));
}

// Rounds up to a multiple of four: 18 gives 20, and 20 stays 20.
constexpr std::size_t Align4(std::size_t N) { return (N + 3) & ~std::size_t{3}; }

}  // namespace

String WideToUtf8(std::u16string_view AText) {
  String Out;
  Out.reserve(AText.size());
  for (std::size_t I = 0; I < AText.size(); ++I) {
    char32_t C = AText[I];
    if (C >= 0xD800 && C < 0xDC00 && I + 1 < AText.size() && AText[I + 1] >= 0xDC00 &&
        AText[I + 1] < 0xE000) {
      // Joins a surrogate pair and steps over its second half: D83D DE00 gives 0x10000 + (0x3D <<
      // 10) + 0x200 = 0x1F600.
      C = 0x10000 + ((C - 0xD800) << 10) + (AText[++I] - 0xDC00);
    } else if (C >= 0xD800 && C < 0xE000) {
      // A surrogate without its partner has no valid UTF-8 form, so it becomes U+FFFD and the text
      // after it is kept.
      C = Replacement;
    }
    AppendUtf8(Out, C);
  }
  return Out;
}

std::u16string Utf8ToWide(std::string_view AText) {
  std::u16string Out;
  Out.reserve(AText.size());
  std::size_t I = 0;
  while (I < AText.size()) {
    auto Lead = static_cast<Byte>(AText[I]);
    // Count is the number of bytes that must follow the lead byte; -1 marks a byte that cannot
    // start a character, such as a stray continuation byte.
    int Count = Lead < 0x80             ? 0
                : (Lead & 0xE0) == 0xC0 ? 1
                : (Lead & 0xF0) == 0xE0 ? 2
                : (Lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    char32_t C = Count == 0 ? Lead : Count == 1 ? Lead & 0x1F : Count == 2 ? Lead & 0x0F : Lead & 7;
    // The last byte of the character must lie inside the text, so the loop below needs no bounds
    // check of its own.
    bool Valid = Count >= 0 && I + Count < AText.size();
    for (int K = 1; Valid && K <= Count; ++K) {
      auto Next = static_cast<Byte>(AText[I + K]);
      Valid = (Next & 0xC0) == 0x80;
      C = C << 6 | (Next & 0x3F);
    }
    // The least code point for each length, to refuse overlong forms: C0 80 decodes to 0, below
    // the 0x80 that two bytes must reach.
    constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    // Valid has to be tested first: it is false when Count is -1, and that keeps Least from being
    // indexed with -1.
    if (!Valid || C < Least[Count] || C > 0x10FFFF || (C >= 0xD800 && C < 0xE000)) {
      Out += Replacement;
      // Only one byte is skipped, so decoding picks up again at the next good character. A text
      // cut off after E2 82 gives two replacement characters.
      ++I;
      continue;
    }
    I += Count + 1;
    if (C >= 0x10000) {
      // Splits the 20 bits left after the subtraction into two halves of ten: 0x1F600 becomes
      // 0xF600, giving D83D and DE00.
      C -= 0x10000;
      Out += static_cast<char16_t>(0xD800 + (C >> 10));
      Out += static_cast<char16_t>(0xDC00 + (C & 0x3FF));
    } else {
      Out += static_cast<char16_t>(C);
    }
  }
  return Out;
}

bool TResId::Matches(const TResId& AOther) const {
  // An ordinal never matches a name, not even one whose text is the same number.
  if (IsOrdinal() || AOther.IsOrdinal())
    return IsOrdinal() && AOther.IsOrdinal() && FOrdinal == AOther.FOrdinal;
  if (FName.size() != AOther.FName.size()) return false;
  for (std::size_t I = 0; I < FName.size(); ++I)
    if (UpperAscii(FName[I]) != UpperAscii(AOther.FName[I])) return false;
  return true;
}

String TResId::Text() const {
  return IsOrdinal() ? "#" + SysUtils::IntToStr(FOrdinal) : WideToUtf8(FName);
}

// Takes no ownership: the caller must keep the viewed bytes in place for as long as the image or
// its entries are used.
TResourceImage::TResourceImage(std::span<const Byte> AView, String ASource)
    : FBytes(AView), FSource(std::move(ASource)) {
  Parse();
}

TResourceImage::TResourceImage(std::vector<Byte> AOwned, String ASource)
    : FSource(std::move(ASource)) {
  // The vector moves to a shared heap block first, so the span and the entries' Data point at
  // bytes that stay put while FOwner holds them.
  auto Owned = std::make_shared<const std::vector<Byte>>(std::move(AOwned));
  FBytes = *Owned;
  FOwner = std::move(Owned);
  Parse();
}

// AOwner is whatever keeps AView alive, such as a file mapping; the image holds it and does not
// look inside it.
TResourceImage::TResourceImage(std::shared_ptr<const void> AOwner, std::span<const Byte> AView,
                               String ASource)
    : FOwner(std::move(AOwner)), FBytes(AView), FSource(std::move(ASource)) {
  Parse();
}

// Walks the entries from front to back and fills FEntries, whose Data are views into FBytes, not
// copies. It runs from the constructors, so an error means no image exists at all.
void TResourceImage::Parse() {
  // The empty first entry marks a 32-bit image: no data, a 32-byte header, ordinal type 0 and
  // name 0.
  static constexpr Byte EmptyEntry[32] = {0, 0, 0, 0, 32, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF};
  // The size test comes first so that the comparison stays in range. Only the first 16 bytes are
  // compared, the sizes, type and name; the other 16 are not looked at.
  if (FBytes.size() < sizeof EmptyEntry || std::memcmp(FBytes.data(), EmptyEntry, 16) != 0)
    Fail(FSource, "not a 32-bit resource image (the empty first entry is missing)");
  std::size_t Offset = sizeof EmptyEntry;
  while (Offset < FBytes.size()) {
    const String At = " at offset " + SysUtils::IntToStr(static_cast<Int64>(Offset));
    if (Offset + 8 > FBytes.size()) Fail(FSource, "truncated resource header" + At);
    Cardinal DataSize = ReadDword(&FBytes[Offset]);
    Cardinal HeaderSize = ReadDword(&FBytes[Offset + 4]);
    // Fixed part: the two sizes, the shortest type and name (4 bytes each), and 16 bytes after.
    if (HeaderSize < 32 || HeaderSize % 4 != 0)
      Fail(FSource, "bad resource header size " + SysUtils::IntToStr(HeaderSize) + At);
    // Offset is below the size here, so the subtraction cannot wrap, whatever HeaderSize claims.
    if (HeaderSize > FBytes.size() - Offset) Fail(FSource, "truncated resource header" + At);
    const std::size_t HeaderEnd = Offset + HeaderSize;
    std::size_t Field = Offset + 8;
    TResourceEntry Entry;
    // The type and name must end before the 16 fixed bytes that close the header, hence the limit.
    Entry.Type = ReadResId(FBytes, Field, HeaderEnd - 16, FSource + At);
    Entry.Name = ReadResId(FBytes, Field, HeaderEnd - 16, FSource + At);
    // Offset is a multiple of four here, so aligning within the image also aligns within the
    // header. With an ordinal type and the name "AB", the fields end at 8 + 4 + 6 = 18, padding
    // brings that to 20, and the header size must be 36.
    Field = Align4(Field);
    if (Field + 16 != HeaderEnd)
      Fail(FSource, "resource header size does not match its fields" + At);
    Entry.DataVersion = ReadDword(&FBytes[Field]);
    Entry.MemoryFlags = ReadWord(&FBytes[Field + 4]);
    Entry.LanguageId = ReadWord(&FBytes[Field + 6]);
    Entry.Version = ReadDword(&FBytes[Field + 8]);
    Entry.Characteristics = ReadDword(&FBytes[Field + 12]);
    if (DataSize > FBytes.size() - HeaderEnd)
      Fail(FSource, "resource " + Entry.Name.Text() + " runs past the end of the image" + At);
    Entry.Data = FBytes.subspan(HeaderEnd, DataSize);
    // The last entry may lack its padding; the clamp then ends the loop exactly at the end of the
    // image.
    Offset = std::min(Align4(HeaderEnd + DataSize), FBytes.size());
    FEntries.push_back(std::move(Entry));
  }
}

// Searches in image order, so the first of several equal entries is the one found.
const TResourceEntry* TResourceImage::FindExact(const TResId& AType, const TResId& AName,
                                                Word ALanguage) const {
  for (const TResourceEntry& E : FEntries)
    if (E.LanguageId == ALanguage && E.Type.Matches(AType) && E.Name.Matches(AName)) return &E;
  return nullptr;
}

// Falls back from the asked language to the neutral one, and then to the first entry in whatever
// language, so null means that the type and name do not occur at all.
const TResourceEntry* TResourceImage::Find(const TResId& AType, const TResId& AName,
                                           Word ALanguage) const {
  if (const TResourceEntry* E = FindExact(AType, AName, ALanguage)) return E;
  if (const TResourceEntry* E = FindExact(AType, AName, LANG_NEUTRAL)) return E;
  for (const TResourceEntry& E : FEntries)
    if (E.Type.Matches(AType) && E.Name.Matches(AName)) return &E;
  return nullptr;
}

// A block is a row of strings, each a count of UTF-16 units and then the units, without a NUL.
// There is no index, so a slot is reached by stepping over those before it; an unused slot is a
// bare zero count.
std::u16string ReadStringSlot(std::span<const Byte> AData, Word ASlot, const String& ASource) {
  std::u16string Text;
  std::size_t Offset = 0;
  for (Word Slot = 0; Slot < StringsPerBlock; ++Slot) {
    if (Offset + 2 > AData.size()) Fail(ASource, "string table block ends early");
    const std::size_t Length = ReadWord(&AData[Offset]);
    Offset += 2;
    // Length counts units of two bytes. Offset is within the data after the check above, so the
    // subtraction cannot wrap.
    if (Length * 2 > AData.size() - Offset) Fail(ASource, "string runs past its table block");
    // The walk goes on after the wanted slot is copied, so damage in a later slot raises too;
    // CheckStringTables relies on this.
    if (Slot == ASlot)
      for (std::size_t K = 0; K < Length; ++K) Text += ReadWord(&AData[Offset + 2 * K]);
    Offset += Length * 2;
  }
  return Text;
}

std::optional<String> TResourceImage::FindString(Word AId) const {
  const TResourceEntry* Entry = Find(RT_STRING_ID, StringBlockOf(AId));
  if (!Entry) return std::nullopt;
  const std::u16string Text = ReadStringSlot(Entry->Data, AId % StringsPerBlock, FSource);
  // The table stores an empty string and an unused slot alike, so both count as not found. A
  // damaged block raises instead.
  if (Text.empty()) return std::nullopt;
  return WideToUtf8(Text);
}

// Walks the string blocks of all languages for the error alone and drops the text. Slot 0 will do,
// since ReadStringSlot checks the whole block whichever slot is asked for.
void TResourceImage::CheckStringTables() const {
  for (const TResourceEntry& E : FEntries)
    if (E.Type.Matches(RT_STRING_ID))
      ReadStringSlot(E.Data, 0, FSource + ": string block " + E.Name.Text());
}

namespace {

// Where a section's bytes lie in its file, checked to lie within it.
struct TFileRange {
  std::uint64_t Offset, Size;
};

// Finds the named section of an ELF64 little-endian file through its section header table,
// reading the headers and the name table alone.
TFileRange FindElfSection(std::ifstream& AFile, const String& AFileName,
                          const String& ASectionName) {
  AFile.seekg(0, std::ios::end);
  const auto FileSize = static_cast<std::uint64_t>(AFile.tellg());
  auto Within = [&](std::uint64_t AOffset, std::uint64_t ASize, const String& AWhat) {
    // The offset is tested first so that the subtraction cannot wrap; adding offset and size could
    // overflow on damaged values.
    if (AOffset > FileSize || ASize > FileSize - AOffset)
      Fail(AFileName, AWhat + " runs past the end of the file (truncated?)");
    return TFileRange{AOffset, ASize};
  };
  auto ReadAt = [&](std::uint64_t AOffset, std::uint64_t ASize, const String& AWhat) {
    // Checked before the buffer is allocated, so a damaged size cannot ask for more memory than
    // the file is long.
    Within(AOffset, ASize, AWhat);
    std::vector<Byte> Bytes(ASize);
    AFile.seekg(static_cast<std::streamoff>(AOffset));
    if (!AFile.read(reinterpret_cast<char*>(Bytes.data()), static_cast<std::streamsize>(ASize)))
      Fail(AFileName, "cannot read " + AWhat);
    return Bytes;
  };

  constexpr std::uint64_t HeaderSize = 64, SectionHeaderSize = 64;
  if (FileSize < HeaderSize) Fail(AFileName, "not an ELF file (too short)");
  const std::vector<Byte> Header = ReadAt(0, HeaderSize, "the ELF header");
  // The literal is in two parts because "E" is a hex digit and would otherwise be read as part of
  // the \x escape.
  if (std::memcmp(Header.data(),
                  "\x7F"
                  "ELF",
                  4) != 0)
    Fail(AFileName, "not an ELF file");
  // Byte 4 is the ELF class, 2 for 64-bit; byte 5 is the data encoding, 1 for little-endian. The
  // field offsets below hold only for this layout.
  if (Header[4] != 2 || Header[5] != 1) Fail(AFileName, "not a 64-bit little-endian ELF file");
  const std::uint64_t ShOff = ReadQword(&Header[0x28]);
  const Word ShEntSize = ReadWord(&Header[0x3A]);
  const Word ShNum = ReadWord(&Header[0x3C]);
  const Word ShStrNdx = ReadWord(&Header[0x3E]);
  if (ShOff == 0 || ShNum == 0) Fail(AFileName, "the ELF file has no section header table");
  if (ShEntSize != SectionHeaderSize) Fail(AFileName, "unexpected ELF section header size");
  // SectionAt does not check its index, so the name table's index must be proved to lie within the
  // table here.
  if (ShStrNdx >= ShNum) Fail(AFileName, "the ELF section name table index is out of range");
  const std::vector<Byte> Table =
      ReadAt(ShOff, ShNum * SectionHeaderSize, "the section header table");

  struct TSection {
    Cardinal Name, Type;
    std::uint64_t Offset, Size;
  };
  auto SectionAt = [&](Word AIndex) {
    const Byte* P = &Table[AIndex * SectionHeaderSize];
    // The fields are sh_name, sh_type, sh_offset and sh_size of an ELF64 section header.
    return TSection{ReadDword(P), ReadDword(P + 4), ReadQword(P + 0x18), ReadQword(P + 0x20)};
  };
  constexpr Cardinal SHT_NOBITS = 8;
  const TSection Names = SectionAt(ShStrNdx);
  const std::vector<Byte> NameTable = ReadAt(Names.Offset, Names.Size, "the section name table");
  for (Word I = 0; I < ShNum; ++I) {
    const TSection S = SectionAt(I);
    if (S.Name >= NameTable.size()) Fail(AFileName, "a section name lies outside the name table");
    const Byte* NameStart = &NameTable[S.Name];
    // The search for the NUL stays inside the name table, so the String built below cannot read
    // past its end.
    const void* End = std::memchr(NameStart, 0, NameTable.size() - S.Name);
    if (!End) Fail(AFileName, "a section name is not terminated");
    if (String(reinterpret_cast<const char*>(NameStart)) != ASectionName) continue;
    // Such a section has a size but takes no space in the file, so its offset and size describe no
    // bytes to map.
    if (S.Type == SHT_NOBITS) Fail(AFileName, "section " + ASectionName + " holds no bytes");
    return Within(S.Offset, S.Size, "section " + ASectionName);
  }
  Fail(AFileName, "the file has no " + ASectionName + " section");
}

// A read-only private mapping of a range of a file, unmapped when the last image using it goes.
class TMappedRange {
 public:
  TMappedRange(const String& AFileName, TFileRange ARange, const String& AWhat) {
    const int Handle = ::open(AFileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (Handle < 0) Fail(AFileName, "cannot open the file");
    // Closes the handle on the error paths as well; a mapping stays valid after its file handle is
    // closed.
    const TScopeExit Close([&] { ::close(Handle); });
    const auto Page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    // mmap accepts only offsets that are multiples of the page size, so the mapping starts at the
    // page holding the range. With 4096-byte pages, offset 5000 and size 100 give Start 4096 and
    // FLength 1004, and the bytes begin 904 into the mapping.
    const std::uint64_t Start = ARange.Offset / Page * Page;
    FLength = static_cast<std::size_t>(ARange.Offset + ARange.Size - Start);
    // mmap refuses a length of zero, so an empty range at a page boundary is left unmapped, with a
    // null base.
    FBase = FLength ? ::mmap(nullptr, FLength, PROT_READ, MAP_PRIVATE, Handle,
                             static_cast<off_t>(Start))
                    : nullptr;
    // Raising inside the constructor means the destructor does not run, so MAP_FAILED never
    // reaches munmap.
    if (FBase == MAP_FAILED) Fail(AFileName, "cannot read " + AWhat);
    FBytes = {static_cast<const Byte*>(FBase) + (ARange.Offset - Start),
              static_cast<std::size_t>(ARange.Size)};
  }
  // A copy would unmap the same range a second time; the mapping is shared through shared_ptr
  // instead.
  TMappedRange(const TMappedRange&) = delete;
  TMappedRange& operator=(const TMappedRange&) = delete;
  ~TMappedRange() {
    if (FBase) ::munmap(FBase, FLength);
  }
  std::span<const Byte> Bytes() const { return FBytes; }

 private:
  void* FBase = nullptr;
  std::size_t FLength = 0;
  std::span<const Byte> FBytes;
};

// The named section of the file, mapped.
std::shared_ptr<const TMappedRange> MapElfSection(const String& AFileName,
                                                  const String& ASectionName) {
  std::ifstream File(AFileName, std::ios::binary);
  if (!File) Fail(AFileName, "cannot open the file");
  const TFileRange Range = FindElfSection(File, AFileName, ASectionName);
  return std::make_shared<const TMappedRange>(AFileName, Range, "section " + ASectionName);
}

}  // namespace

std::vector<Byte> ReadElfSection(const String& AFileName, const String& ASectionName) {
  const std::shared_ptr<const TMappedRange> Section = MapElfSection(AFileName, ASectionName);
  // Copies the bytes out, because the mapping goes away when Section does, at the end of this
  // function.
  return {Section->Bytes().begin(), Section->Bytes().end()};
}

std::unique_ptr<TResourceImage> ReadModuleResources(const String& AFileName) {
  std::shared_ptr<const TMappedRange> Section = MapElfSection(AFileName, ResourceSectionName);
  // The span is taken before Section is moved into the call below, where it would already be null
  // or not, depending on argument order. The image then owns the mapping.
  const std::span<const Byte> Bytes = Section->Bytes();
  return std::make_unique<TResourceImage>(std::move(Section), Bytes, AFileName);
}

// Checks the header once so that Pixel can index without further checks of the data. It keeps a
// view, so the resource's bytes must outlive this object.
TDib::TDib(std::span<const Byte> AData, const String& ASource) : FData(AData) {
  constexpr std::size_t InfoHeaderSize = 40;
  if (AData.size() < InfoHeaderSize || ReadDword(AData.data()) != InfoHeaderSize)
    Fail(ASource, "bitmap without a 40-byte BITMAPINFOHEADER");
  const auto Width = static_cast<std::int32_t>(ReadDword(&AData[4]));
  const auto Height = static_cast<std::int32_t>(ReadDword(&AData[8]));
  FBitCount = ReadWord(&AData[14]);
  FCompression = ReadDword(&AData[16]);
  // Kept as the header states it; the bounds check below goes by the computed row size and not by
  // this value.
  FImageSize = ReadDword(&AData[20]);
  const Cardinal ColoursUsed = ReadDword(&AData[32]);
  if (ReadWord(&AData[12]) != 1 || FBitCount != 24 || FCompression != 0 || ColoursUsed != 0)
    Fail(ASource, "only uncompressed 24-bit bitmaps without a colour table are read");
  // These limits also keep the arithmetic below within range: negating the height cannot overflow,
  // and 65535 * 3 + 3 fits easily.
  if (Width <= 0 || Width > 65535 || Height == 0 || Height < -65535 || Height > 65535)
    Fail(ASource, "bitmap size out of range");
  FWidth = Width;
  FHeight = Height < 0 ? -Height : Height;
  // A positive height means the bottom row is stored first, a negative one the top row.
  FBottomUp = Height > 0;
  // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16.
  FRowSize = static_cast<Cardinal>((FWidth * 3 + 3) & ~3);
  // Multiplied in 64 bits, since the largest permitted width and height exceed 32 bits.
  if (static_cast<std::uint64_t>(FRowSize) * FHeight > AData.size() - InfoHeaderSize)
    Fail(ASource, "bitmap pixels run past the end of the resource");
}

TDibPixel TDib::Pixel(Integer AX, Integer AY) const {
  if (AX < 0 || AX >= FWidth || AY < 0 || AY >= FHeight)
    throw SysUtils::EListError("pixel out of range");
  // AY counts from the top. In a bottom-up bitmap 10 rows high, AY 0 is stored row 9.
  const Integer Row = FBottomUp ? FHeight - 1 - AY : AY;
  const Byte* P = &FData[40 + static_cast<std::size_t>(Row) * FRowSize + AX * 3];
  // The pixel bytes are stored blue, green, red, so they are taken in reverse.
  return TDibPixel{P[2], P[1], P[0]};
}

}  // namespace System::ResourceImage
