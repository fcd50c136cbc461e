// Fuzz target: the package information. The input holds the data of the DESCRIPTION, PACKAGEINFO
// and version resources, parted by "|KV|"; they go into a resource image and are read back. A
// read that succeeds agrees with an independent reading of the PACKAGEINFO record, and a record
// that reading refuses is never accepted.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "ResourceChecks.hpp"

namespace {

using System::Byte;
using System::String;
using namespace System::PackageInfo;
using Bytes = std::vector<Byte>;

// Builds a small resource image around three pieces of the fuzz input and compares what the
// library reads from it with a second, hand-written reader. The Put helpers append little-endian
// fields to a growing byte vector, and PutEntry combines them into one entry. The fuzz entry
// splits the input, writes three entries after an empty leading one, and runs ReadRecord on the
// same bytes that went into the second entry. Results are compared only when the library accepts
// the image.
void PutWord(Bytes& AOut, unsigned AValue) {
  AOut.push_back(static_cast<Byte>(AValue));
  AOut.push_back(static_cast<Byte>(AValue >> 8));
}

void PutDword(Bytes& AOut, unsigned AValue) {
  PutWord(AOut, AValue & 0xFFFF);
  PutWord(AOut, AValue >> 16);
}

// An identifier is either the marker 0xFFFF with an ordinal, or a zero-terminated name with each
// byte widened to 16 bits. The ordinal is ignored when a name is given.
void PutId(Bytes& AOut, std::string_view AName, unsigned AOrdinal) {
  if (AName.empty()) {
    PutWord(AOut, 0xFFFF);
    PutWord(AOut, AOrdinal);
    return;
  }
  for (char C : AName) PutWord(AOut, static_cast<unsigned char>(C));
  PutWord(AOut, 0);
}

void Pad4(Bytes& AOut) {
  while (AOut.size() % 4) AOut.push_back(0);
}

// One entry of a 32-bit resource image, language neutral.
void PutEntry(Bytes& AOut, unsigned AType, std::string_view AName, unsigned AOrdinal,
              std::string_view AData) {
  Bytes Header;
  PutId(Header, {}, AType);
  PutId(Header, AName, AOrdinal);
  Pad4(Header);
  PutDword(AOut, static_cast<unsigned>(AData.size()));
  // The 24 bytes are the two size fields (8) and the fixed fields after the names (16). With two
  // ordinals Header holds 8 bytes, so the stored size is 32.
  PutDword(AOut, static_cast<unsigned>(Header.size() + 24));
  AOut.insert(AOut.end(), Header.begin(), Header.end());
  for (int I = 0; I < 16; ++I) AOut.push_back(0);
  AOut.insert(AOut.end(), AData.begin(), AData.end());
  Pad4(AOut);
}

struct TRecord {
  Byte Kind;
  Byte Flags;
  std::vector<String> Requires, Contains;
  String MainUnit;
};

// The PACKAGEINFO record read independently of the library: nullopt when it is malformed.
std::optional<TRecord> ReadRecord(std::string_view AData) {
  std::size_t P = 0;
  const auto Take = [&](std::size_t ACount) -> std::optional<std::string_view> {
    // P never passes the end, so the subtraction cannot wrap. A failed take leaves P where it was.
    if (AData.size() - P < ACount) return std::nullopt;
    P += ACount;
    return AData.substr(P - ACount, ACount);
  };
  const auto Number = [&](std::size_t ACount) -> std::optional<unsigned> {
    const auto Piece = Take(ACount);
    if (!Piece) return std::nullopt;
    unsigned Value = 0;
    // Goes from the last byte to the first, since the lowest byte comes first: bytes 34 12 give
    // 0x1234.
    for (std::size_t I = ACount; I-- > 0;) Value = Value << 8 | static_cast<Byte>((*Piece)[I]);
    return Value;
  };
  const auto Text = [&]() -> std::optional<String> {
    const auto Length = Number(1);
    if (!Length) return std::nullopt;
    const auto Piece = Take(*Length);
    if (!Piece) return std::nullopt;
    return String(*Piece);
  };
  TRecord R{};
  const auto Signature = Take(4);
  const auto Version = Number(2);
  const auto Flags = Number(2);
  // An absent Version also compares unequal to 1, so a record cut short is refused here too.
  if (!Signature || *Signature != "KVPI" || Version != 1u || !Flags) return std::nullopt;
  R.Kind = static_cast<Byte>((*Flags & pfKindMask) >> pfKindShift);
  R.Flags = static_cast<Byte>(*Flags & 7);
  if (R.Kind > 1) return std::nullopt;
  const auto RequireCount = Number(2);
  if (!RequireCount) return std::nullopt;
  for (unsigned I = 0; I < *RequireCount; ++I) {
    auto Name = Text();
    if (!Name) return std::nullopt;
    R.Requires.push_back(std::move(*Name));
  }
  const auto UnitCount = Number(2);
  if (!UnitCount) return std::nullopt;
  for (unsigned I = 0; I < *UnitCount; ++I) {
    const auto UnitFlags = Number(1);
    // The flags byte stands before the name, so the name is read only once the flags were. If
    // several units carry the main flag, the last one wins.
    auto Name = UnitFlags ? Text() : std::nullopt;
    if (!Name) return std::nullopt;
    if (*UnitFlags & ufMainUnit) R.MainUnit = *Name;
    R.Contains.push_back(std::move(*Name));
  }
  // Bytes left over after the last unit make the record malformed.
  if (P != AData.size()) return std::nullopt;
  return R;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  using ResourceChecks::Require;
  const std::string_view Input(reinterpret_cast<const char*>(AData), ASize);
  std::string_view Parts[3];
  std::string_view Rest = Input;
  for (int I = 0; I < 2; ++I) {
    const std::size_t Mark = Rest.find("|KV|");
    Parts[I] = Rest.substr(0, Mark);
    // Without a mark the current part takes everything and the later ones stay empty: "a|KV|b"
    // gives "a", "b" and "". Marks after the second remain in the third part.
    Rest = Mark == std::string_view::npos ? std::string_view() : Rest.substr(Mark + 4);
  }
  Parts[2] = Rest;
  Bytes Image(32, 0);
  Image[4] = 32;
  Image[8] = Image[9] = Image[12] = Image[13] = 0xFF;
  PutEntry(Image, System::ResourceImage::RT_RCDATA_ID, DescriptionResourceName, 0, Parts[0]);
  PutEntry(Image, System::ResourceImage::RT_RCDATA_ID, PackageInfoResourceName, 0, Parts[1]);
  PutEntry(Image, System::ResourceImage::RT_VERSION_ID, {}, VersionResourceId, Parts[2]);

  // Built outside the try block, so a refusal of this image, which is well formed by construction,
  // ends the run as a failure.
  const System::ResourceImage::TResourceImage Resources(std::move(Image), "fuzz.res");
  const std::optional<TRecord> Expected = ReadRecord(Parts[1]);
  try {
    const TPackageInfo Info = ReadPackageInfo(Resources);
    // The check goes one way: a refusal by the library is accepted even where ReadRecord
    // succeeded.
    Require(Expected.has_value());
    Require(Info.Requires == Expected->Requires && Info.Contains == Expected->Contains &&
            Info.MainUnit == Expected->MainUnit);
    Require((Info.Kind == TModuleKind::Library) == (Expected->Kind == 1));
    Require(Info.DesignOnly == bool(Expected->Flags & pfDesignOnly) &&
            Info.RunOnly == bool(Expected->Flags & pfRunOnly) &&
            Info.NeverBuild == bool(Expected->Flags & pfNeverBuild));
  } catch (const System::ResourceImage::EResourceImageError&) {
  }
  return 0;
}
