// platform/rtl/System.PackageInfo.cpp: decodes the DESCRIPTION, PACKAGEINFO and version resources.
#include "System.PackageInfo.hpp"

#include <cstring>

namespace System::PackageInfo {

namespace {

using ResourceImage::EResourceImageError;
using ResourceImage::TResourceEntry;
using ResourceImage::TResourceImage;

// A bounds-checked little-endian cursor over one resource's bytes.
class TReader {
 public:
  // Keeps a view of the bytes, not a copy, so the resource must outlive the reader. AWhat names
  // the resource at the front of each error.
  TReader(std::span<const Byte> AData, String AWhat) : FData(AData), FWhat(std::move(AWhat)) {}
  void Need(std::size_t ACount) const {
    // FPos never passes the end, so this subtraction cannot wrap; FPos + ACount is not computed,
    // so a huge count cannot overflow either.
    if (ACount > FData.size() - FPos) throw EResourceImageError(FWhat + " is truncated");
  }
  Byte ReadByte() {
    Need(1);
    return FData[FPos++];
  }
  Word ReadWord() {
    Need(2);
    Word W = static_cast<Word>(FData[FPos] | FData[FPos + 1] << 8);
    FPos += 2;
    return W;
  }
  Cardinal ReadDword() {
    // The low half is read in a statement of its own because the operands of | may be evaluated in
    // either order, which could swap the halves.
    Cardinal Low = ReadWord();
    return Low | static_cast<Cardinal>(ReadWord()) << 16;
  }
  String ReadShortText() {
    const std::size_t Length = ReadByte();
    Need(Length);
    String Text(reinterpret_cast<const char*>(&FData[FPos]), Length);
    FPos += Length;
    return Text;
  }
  std::u16string ReadWideText() {  // NUL-terminated
    std::u16string Text;
    // Text without its NUL ends in ReadWord's truncation error, not in a read past the data.
    for (char16_t C; (C = ReadWord()) != 0;) Text += C;
    return Text;
  }
  // Rounds up from the start of the resource. The clamp to the size keeps FPos within the data,
  // which Need's subtraction relies on.
  void Align4() { FPos = std::min((FPos + 3) & ~std::size_t{3}, FData.size()); }
  bool AtEnd() const { return FPos == FData.size(); }
  const String& What() const { return FWhat; }

 private:
  std::span<const Byte> FData;
  String FWhat;
  std::size_t FPos = 0;
};

// The reference points into AImage's own entry list, so it holds only while the image lives.
const TResourceEntry& Require(const TResourceImage& AImage, const ResourceImage::TResId& AType,
                              const ResourceImage::TResId& AName) {
  const TResourceEntry* Entry = AImage.Find(AType, AName);
  if (!Entry) throw EResourceImageError(AImage.Source() + ": no " + AName.Text() + " resource");
  return *Entry;
}

void ReadPackageRecord(TReader& R, TPackageInfo& AInfo) {
  char Signature[4];
  for (char& C : Signature) C = static_cast<char>(R.ReadByte());
  if (std::memcmp(Signature, PackageInfoSignature, 4) != 0)
    throw EResourceImageError(R.What() + " has a wrong signature");
  if (R.ReadWord() != PackageInfoFormat)
    throw EResourceImageError(R.What() + " has an unknown format version");
  const Word Flags = R.ReadWord();
  AInfo.DesignOnly = Flags & pfDesignOnly;
  AInfo.RunOnly = Flags & pfRunOnly;
  AInfo.NeverBuild = Flags & pfNeverBuild;
  // Flags 0x0101 give design-only from bit 0, and (0x0101 & 0x0300) >> 8 = 1, a library. The two
  // bits can also hold 2 and 3, which are refused below.
  const Word Kind = (Flags & pfKindMask) >> pfKindShift;
  if (Kind > 1) throw EResourceImageError(R.What() + " names an unknown module kind");
  AInfo.Kind = Kind == 0 ? TModuleKind::Package : TModuleKind::Library;
  // Count is read once, before the first name. A count larger than the data can fill ends in a
  // truncation error.
  for (Word I = 0, Count = R.ReadWord(); I < Count; ++I)
    AInfo.Requires.push_back(R.ReadShortText());
  for (Word I = 0, Count = R.ReadWord(); I < Count; ++I) {
    const Byte UnitFlags = R.ReadByte();
    AInfo.Contains.push_back(R.ReadShortText());
    // With several flagged units the last one wins; with none, MainUnit stays empty.
    if (UnitFlags & ufMainUnit) AInfo.MainUnit = AInfo.Contains.back();
  }
  if (!R.AtEnd()) throw EResourceImageError(R.What() + " has bytes after its last unit");
}

String VersionText(Cardinal AMost, Cardinal ALeast) {
  using SysUtils::IntToStr;
  return IntToStr(AMost >> 16) + "." + IntToStr(AMost & 0xFFFF) + "." + IntToStr(ALeast >> 16) +
         "." + IntToStr(ALeast & 0xFFFF);
}

void ReadVersion(TReader& R, TPackageInfo& AInfo) {
  R.ReadWord();  // the block's length: the fixed part is all that is read
  // 52 is the byte size of VS_FIXEDFILEINFO, held in the block's value length field.
  if (R.ReadWord() != 52) throw EResourceImageError(R.What() + " has no VS_FIXEDFILEINFO");
  R.ReadWord();  // type: binary
  if (R.ReadWideText() != u"VS_VERSION_INFO")
    throw EResourceImageError(R.What() + " is not a VS_VERSION_INFO block");
  // Three words (6 bytes) and the 15-letter key with its NUL (32 bytes) end at 38; the fixed part
  // starts at 40.
  R.Align4();
  if (R.ReadDword() != VsFixedFileInfoSignature)
    throw EResourceImageError(R.What() + " has a wrong VS_FIXEDFILEINFO signature");
  R.ReadDword();  // structure version
  // The high half of each version comes first, and the declarators run left to right, so the reads
  // follow the stored order.
  const Cardinal FileMost = R.ReadDword(), FileLeast = R.ReadDword();
  const Cardinal ProductMost = R.ReadDword(), ProductLeast = R.ReadDword();
  AInfo.FileVersion = VersionText(FileMost, FileLeast);
  AInfo.ProductVersion = VersionText(ProductMost, ProductLeast);
}

}  // namespace

// Design-only is tested before run-only, so it wins when both flags are set; a library's flags are
// not shown.
String TPackageInfo::KindText() const {
  if (Kind == TModuleKind::Library) return "library";
  if (DesignOnly) return "package module, design-only";
  if (RunOnly) return "package module, run-only";
  return "package module";
}

// The three resources are read in turn, and the first one missing or damaged ends the call with an
// error, so no half-filled record is returned.
TPackageInfo ReadPackageInfo(const TResourceImage& AImage) {
  TPackageInfo Info;
  const String& Source = AImage.Source();
  TReader Description(Require(AImage, ResourceImage::RT_RCDATA_ID, DescriptionResourceName).Data,
                      Source + ": resource DESCRIPTION");
  Info.Description = ResourceImage::WideToUtf8(Description.ReadWideText());
  TReader Package(Require(AImage, ResourceImage::RT_RCDATA_ID, PackageInfoResourceName).Data,
                  Source + ": resource PACKAGEINFO");
  ReadPackageRecord(Package, Info);
  TReader Version(Require(AImage, ResourceImage::RT_VERSION_ID, VersionResourceId).Data,
                  Source + ": version resource");
  ReadVersion(Version, Info);
  return Info;
}

TPackageInfo ReadPackageInfoFromFile(const String& AFileName) {
  return ReadPackageInfo(*ResourceImage::ReadModuleResources(AFileName));
}

}  // namespace System::PackageInfo
