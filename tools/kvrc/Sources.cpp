// tools/kvrc/Sources.cpp: readers of the resource sources and the builders of their entries.
#include "Sources.hpp"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "System.PackageInfo.hpp"

namespace kvrc {

using System::ResourceImage::Utf8ToWide;
namespace PI = System::PackageInfo;

EScriptError::EScriptError(const std::string& AFile, int ALine, const std::string& AWhat)
    : std::runtime_error(AFile + (ALine ? ":" + std::to_string(ALine) : "") + ": " + AWhat) {}

Bytes ReadFileBytes(const std::string& AFileName) {
  std::ifstream File(AFileName, std::ios::binary);
  if (!File) throw EScriptError(AFileName, 0, "cannot open the file");
  return Bytes(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

namespace {

// The source's lines, without comments and blank lines, each with its number.
std::vector<std::pair<int, std::string>> SourceLines(const std::string& AFileName) {
  std::ifstream File(AFileName);
  if (!File) throw EScriptError(AFileName, 0, "cannot open the file");
  std::vector<std::pair<int, std::string>> Lines;
  std::string Line;
  for (int Number = 1; std::getline(File, Line); ++Number) {
    // Files with CR LF line ends can leave the CR on the line, where it would spoil the last word
    // or the closing quote.
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    const auto First = Line.find_first_not_of(" \t");
    // The test for a blank line must come first, since First is no valid index then.
    if (First == std::string::npos || Line[First] == '#') continue;
    Lines.emplace_back(Number, Line.substr(First));
  }
  return Lines;
}

// Splits off the first word of ALine; the rest keeps its inner blanks.
std::string TakeWord(std::string& ALine) {
  const auto End = ALine.find_first_of(" \t");
  // Without a blank, End is npos, so substr takes the whole line and the rest becomes empty. From
  // '7 SName "a b"' the first call returns 7 and leaves 'SName "a b"'.
  std::string Word = ALine.substr(0, End);
  const auto Rest = End == std::string::npos ? End : ALine.find_first_not_of(" \t", End);
  ALine = Rest == std::string::npos ? "" : ALine.substr(Rest);
  return Word;
}

// A double-quoted text with escapes, which must be all that is left of the line.
std::string QuotedText(const std::string& AText, const std::string& AFile, int ALine) {
  if (AText.size() < 2 || AText.front() != '"' || AText.back() != '"')
    throw EScriptError(AFile, ALine, "expected a text in double quotes");
  std::string Out;
  // The bounds skip the outer quotes.
  for (std::size_t I = 1; I + 1 < AText.size(); ++I) {
    char C = AText[I];
    if (C == '"') throw EScriptError(AFile, ALine, "a quote inside a text must be written \\\"");
    if (C != '\\') {
      Out += C;
      continue;
    }
    // The backslash would escape the closing quote. In "a\" the size is 4 and the backslash is at
    // 2, so 2 + 2 >= 4 and the text is refused.
    if (I + 2 >= AText.size()) throw EScriptError(AFile, ALine, "a text ends with a lone \\");
    switch (AText[++I]) {
      case 'r':
        Out += '\r';
        break;
      case 'n':
        Out += '\n';
        break;
      case 't':
        Out += '\t';
        break;
      case '"':
        Out += '"';
        break;
      case '\\':
        Out += '\\';
        break;
      default:
        throw EScriptError(AFile, ALine, "unknown escape \\" + std::string(1, AText[I]));
    }
  }
  return Out;
}

long Number(const std::string& AText, long AMax, const std::string& AFile, int ALine) {
  std::size_t Used = 0;
  // Stays -1 when stol throws, on no digits as on overflow, so the one check below handles those
  // cases too.
  long Value = -1;
  try {
    Value = std::stol(AText, &Used, 10);
  } catch (const std::exception&) {
  }
  // Used must cover the whole text: for "12x" stol reads 2 of 3 characters, and the number is
  // refused.
  if (AText.empty() || Used != AText.size() || Value < 0 || Value > AMax)
    throw EScriptError(AFile, ALine,
                       "'" + AText + "' is not a number from 0 to " + std::to_string(AMax));
  return Value;
}

// "A.B.C.D" as the two DWORDs of VS_FIXEDFILEINFO.
std::array<System::Cardinal, 2> VersionNumbers(const std::string& AText, const std::string& AFile,
                                               int ALine) {
  std::array<long, 4> Parts{};
  std::stringstream In(AText);
  std::string Part;
  std::size_t Count = 0;
  while (std::getline(In, Part, '.')) {
    if (Count == 4) throw EScriptError(AFile, ALine, "a version has four numbers");
    Parts[Count++] = Number(Part, 65535, AFile, ALine);
  }
  if (Count != 4) throw EScriptError(AFile, ALine, "a version has four numbers");
  return {static_cast<System::Cardinal>(Parts[0] << 16 | Parts[1]),
          static_cast<System::Cardinal>(Parts[2] << 16 | Parts[3])};
}

// One block of a version resource: length, value length, type, key, value, children.
Bytes VersionBlock(std::u16string_view AKey, System::Word AType, const Bytes& AValue,
                   System::Word AValueLength, const std::vector<Bytes>& AChildren) {
  // Six zero bytes hold the place of the three header words, which are filled in at the end
  // because the length includes the children.
  Bytes Block(6);
  PutWide(Block, AKey, true);
  PadTo4(Block);
  Block.insert(Block.end(), AValue.begin(), AValue.end());
  for (const Bytes& Child : AChildren) {
    // Padding goes before a child, not after the last one, so the block's length has no trailing
    // fill. It is counted from the block's own start, which works because each parent also puts
    // the block at a multiple of four.
    PadTo4(Block);
    Block.insert(Block.end(), Child.begin(), Child.end());
  }
  Block[0] = static_cast<System::Byte>(Block.size());
  Block[1] = static_cast<System::Byte>(Block.size() >> 8);
  // The caller passes this length because its unit varies: UTF-16 units with the terminator for
  // texts, bytes for binary values. The text "1.0" has length 4 but takes 8 bytes.
  Block[2] = static_cast<System::Byte>(AValueLength);
  Block[3] = static_cast<System::Byte>(AValueLength >> 8);
  Block[4] = static_cast<System::Byte>(AType);
  return Block;
}

// Writes a length byte and then the text without a terminator, so 255 bytes is the most it can
// hold. The limit counts bytes, not characters.
void PutShortText(Bytes& AOut, const std::string& AText, const std::string& AFile, int ALine) {
  if (AText.empty() || AText.size() > 255)
    throw EScriptError(AFile, ALine, "a name has 1 to 255 bytes");
  AOut.push_back(static_cast<System::Byte>(AText.size()));
  AOut.insert(AOut.end(), AText.begin(), AText.end());
}

}  // namespace

// Works in two passes: the first collects the texts by number and the second spreads them over
// fixed-size blocks, with one entry for each block that has at least one string. The maps keep
// numbers and blocks ascending whatever the order in the source.
std::vector<TEntry> StringTableEntries(const std::string& AFileName, System::Word ALanguage) {
  std::map<long, std::u16string> Strings;
  // Line and Text are copies, so TakeWord may consume the text.
  for (auto [Line, Text] : SourceLines(AFileName)) {
    const long Id = Number(TakeWord(Text), 65535, AFileName, Line);
    const std::string Name = TakeWord(Text);
    // The name is checked but not stored; the entries carry only numbers and texts.
    if (!System::SysUtils::IsValidIdent(Name))
      throw EScriptError(AFileName, Line, "expected the resource-string name after the number");
    // emplace leaves an existing number alone and reports false, which catches duplicates.
    if (!Strings.emplace(Id, Utf8ToWide(QuotedText(Text, AFileName, Line))).second)
      throw EScriptError(AFileName, Line, "string " + std::to_string(Id) + " is given twice");
  }
  std::map<System::Word, std::array<std::u16string, System::ResourceImage::StringsPerBlock>> Blocks;
  for (const auto& [Id, Text] : Strings) {
    // The length is stored in one word, counted in UTF-16 units.
    if (Text.size() > 65535)
      throw EScriptError(AFileName, 0, "string " + std::to_string(Id) + " is too long");
    // The remainder picks the slot inside the block. With the 16 strings a Windows string block
    // holds, number 35 goes to slot 3.
    Blocks[System::ResourceImage::StringBlockOf(static_cast<System::Word>(Id))]
          [Id % System::ResourceImage::StringsPerBlock] = Text;
  }
  std::vector<TEntry> Entries;
  for (const auto& [Block, Texts] : Blocks) {
    TEntry Entry(System::ResourceImage::RT_STRING_ID, Block, ALanguage, {}, 0x1030);
    // Slots without a string are written too, as a zero length with no text, because a string's
    // number follows only from its position in the block.
    for (const std::u16string& Text : Texts) {
      PutWord(Entry.Data, static_cast<System::Word>(Text.size()));
      PutWide(Entry.Data, Text, false);
    }
    Entries.push_back(std::move(Entry));
  }
  return Entries;
}

// Accepts the keys in any order. A repeated version line replaces the earlier one, while string
// lines add up and keep their order in the table.
TEntry VersionEntry(const std::string& AFileName, System::Word ALanguage) {
  std::array<System::Cardinal, 2> FileVersion{}, ProductVersion{};
  bool HaveFile = false, HaveProduct = false;
  std::vector<Bytes> Strings;
  for (auto [Line, Text] : SourceLines(AFileName)) {
    const std::string Key = TakeWord(Text);
    if (Key == "fileversion") {
      FileVersion = VersionNumbers(Text, AFileName, Line);
      HaveFile = true;
    } else if (Key == "productversion") {
      ProductVersion = VersionNumbers(Text, AFileName, Line);
      HaveProduct = true;
    } else if (Key == "string") {
      const std::string Name = TakeWord(Text);
      const std::u16string Value = Utf8ToWide(QuotedText(Text, AFileName, Line));
      Bytes ValueBytes;
      PutWide(ValueBytes, Value, true);
      // The + 1 counts the terminating zero that PutWide appended to the value.
      Strings.push_back(VersionBlock(Utf8ToWide(Name), 1, ValueBytes,
                                     static_cast<System::Word>(Value.size() + 1), {}));
    } else {
      throw EScriptError(AFileName, Line, "unknown key '" + Key + "'");
    }
  }
  if (!HaveFile || !HaveProduct)
    throw EScriptError(AFileName, 0, "fileversion and productversion are both needed");
  Bytes Fixed;
  // Thirteen DWORDs, 52 bytes, in the fixed order of VS_FIXEDFILEINFO. Each version was already
  // split into its high and low DWORD.
  for (System::Cardinal V :
       {PI::VsFixedFileInfoSignature, 0x00010000u, FileVersion[0], FileVersion[1],
        ProductVersion[0], ProductVersion[1], 0x3Fu /* flags mask */, 0u /* flags */,
        0x00040004u /* NT, 32-bit */, 2u /* a library */, 0u, 0u, 0u})
    PutDword(Fixed, V);
  // A neutral language (0) is replaced by US English inside the version data only; the entry
  // itself keeps ALanguage.
  const System::Word Code = ALanguage ? ALanguage : System::ResourceImage::LANG_ENGLISH_US;
  // Eight hex digits and the terminator. Language 0x0409 gives "040904B0".
  char Table[9];
  std::snprintf(Table, sizeof Table, "%04X04B0", Code);  // the language, UTF-16 code page
  Bytes Translation;
  PutWord(Translation, Code);
  // 1200 is 04B0 in hex. This pair must agree with the table's name above, because readers build
  // that name from it to find the strings.
  PutWord(Translation, 1200);
  const Bytes StringFileInfo = VersionBlock(u"StringFileInfo", 1, {}, 0,
                                            {VersionBlock(Utf8ToWide(Table), 1, {}, 0, Strings)});
  const Bytes VarFileInfo =
      VersionBlock(u"VarFileInfo", 1, {}, 0, {VersionBlock(u"Translation", 0, Translation, 4, {})});
  return TEntry(System::ResourceImage::RT_VERSION_ID, PI::VersionResourceId, ALanguage,
                VersionBlock(u"VS_VERSION_INFO", 0, Fixed, static_cast<System::Word>(Fixed.size()),
                             {StringFileInfo, VarFileInfo}));
}

// Reads the whole source before writing anything, because the package info stores a count ahead of
// each list. The result is two language-neutral data entries: the description as zero-terminated
// UTF-16 and the package info with flags, required packages and units.
std::vector<TEntry> PackageEntries(const std::string& AFileName) {
  std::string Description;
  System::Word Flags = 0;
  std::vector<std::pair<int, std::string>> Requires;
  std::vector<std::pair<System::Byte, std::string>> Contains;
  // Runs parallel to Contains, so a bad unit name found later can still be reported with its line.
  std::vector<int> ContainsLines;
  for (auto [Line, Text] : SourceLines(AFileName)) {
    const std::string Key = TakeWord(Text);
    if (Key == "description") {
      // Takes the rest of the line as it stands, without quotes or escapes.
      Description = Text;
    } else if (Key == "flags") {
      // One line may hold several flags, and further flags lines add to them.
      while (!Text.empty()) {
        const std::string Flag = TakeWord(Text);
        if (Flag == "design-only")
          Flags |= PI::pfDesignOnly;
        else if (Flag == "run-only")
          Flags |= PI::pfRunOnly;
        else if (Flag == "never-build")
          Flags |= PI::pfNeverBuild;
        else
          throw EScriptError(AFileName, Line, "unknown flag '" + Flag + "'");
      }
    } else if (Key == "requires") {
      Requires.emplace_back(Line, Text);
    } else if (Key == "main" || Key == "contains") {
      // A main line is accepted only while the list is empty, which also rules out a second main
      // unit.
      if (Key == "main" && !Contains.empty())
        throw EScriptError(AFileName, Line, "the main unit comes first");
      Contains.emplace_back(Key == "main" ? PI::ufMainUnit : 0, Text);
      ContainsLines.push_back(Line);
    } else {
      throw EScriptError(AFileName, Line, "unknown key '" + Key + "'");
    }
  }
  if (Description.empty()) throw EScriptError(AFileName, 0, "the description is missing");
  // Catches a source with no units and one that has only contains lines, which the check above
  // lets through.
  if (Contains.empty() || Contains.front().first != PI::ufMainUnit)
    throw EScriptError(AFileName, 0, "the main unit is missing");
  // Copies exactly the four signature bytes, without any terminator.
  Bytes Info(PI::PackageInfoSignature, PI::PackageInfoSignature + 4);
  PutWord(Info, PI::PackageInfoFormat);
  PutWord(Info, Flags);  // module kind 0: a package
  PutWord(Info, static_cast<System::Word>(Requires.size()));
  for (const auto& [Line, Name] : Requires) PutShortText(Info, Name, AFileName, Line);
  PutWord(Info, static_cast<System::Word>(Contains.size()));
  for (std::size_t I = 0; I < Contains.size(); ++I) {
    // Each unit is its flag byte followed by its name; required packages have no such byte.
    Info.push_back(Contains[I].first);
    PutShortText(Info, Contains[I].second, AFileName, ContainsLines[I]);
  }
  Bytes Text;
  PutWide(Text, Utf8ToWide(Description), true);
  std::vector<TEntry> Entries;
  Entries.emplace_back(System::ResourceImage::RT_RCDATA_ID, PI::DescriptionResourceName,
                       System::ResourceImage::LANG_NEUTRAL, std::move(Text));
  Entries.emplace_back(System::ResourceImage::RT_RCDATA_ID, PI::PackageInfoResourceName,
                       System::ResourceImage::LANG_NEUTRAL, std::move(Info));
  return Entries;
}

TEntry BitmapEntry(const std::string& AFileName, const std::string& AName, System::Word ALanguage) {
  Bytes File = ReadFileBytes(AFileName);
  constexpr std::size_t FileHeaderSize = 14;
  // The size is tested first so that both index accesses are in range. The minimum is 14 + 40 = 54
  // bytes.
  if (File.size() < FileHeaderSize + 40 || File[0] != 'B' || File[1] != 'M')
    throw EScriptError(AFileName, 0, "not a bitmap file");
  // A bitmap resource starts at the info header, so the 14-byte file header is dropped.
  Bytes Dib(File.begin() + FileHeaderSize, File.end());
  // Built only for its checks, and before Dib is moved into the entry, since it would be empty
  // afterwards.
  System::ResourceImage::TDib Check(Dib, AFileName);  // raises on a damaged bitmap
  return TEntry(System::ResourceImage::RT_BITMAP_ID, AName, ALanguage, std::move(Dib), 0x1030);
}

}  // namespace kvrc
