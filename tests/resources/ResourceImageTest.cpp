// The resource image reader, the ELF section finder and the resource calls: the package's image
// parses as built, and every cut or damaged input is refused with a message naming the file.
#include <set>

#include "ResourceFixtures.hpp"
#include "System.PackageInfo.hpp"

using namespace ResourceFixtures;
using namespace System::ResourceImage;
using namespace Winapi::Windows;

namespace {

// Raises with a message naming ASource and holding AReason.
template <class F>
void ExpectRefused(F ARead, const std::string& ASource, const std::string& AReason,
                   const std::string& ACase) {
  // Only EResourceImageError counts as a refusal. An exception of another type passes through and
  // fails the test, so a reader that stumbles over damage by accident is not taken for one that
  // detects it.
  try {
    ARead();
    ADD_FAILURE() << ACase << ": accepted";
  } catch (const EResourceImageError& E) {
    const std::string Message = E.Message();
    EXPECT_NE(Message.find(ASource), std::string::npos) << ACase << ": " << Message;
    EXPECT_NE(Message.find(AReason), std::string::npos) << ACase << ": " << Message;
  }
}

// Writes the value low byte first, as resource and ELF files here store it: 0x00410041 becomes 41
// 00 41 00. The four bytes from AAt on must lie inside the buffer, which is not extended.
void PutDword(Bytes& ABytes, std::size_t AAt, System::Cardinal AValue) {
  for (int I = 0; I < 4; ++I) ABytes[AAt + I] = static_cast<System::Byte>(AValue >> (8 * I));
}

}  // namespace

TEST(ResourceImage, ThePackageImageHoldsItsEntriesInOrder) {
  TResourceImage Image(ReadBytes(KV_PACKAGE_RES), "dclKivoCore230.res");
  const auto& E = Image.Entries();
  // Three string blocks, two RCDATA entries, one version block and 26 bitmaps: 25 palette pictures
  // and the About background. Asserted because the checks below index by position.
  ASSERT_EQ(E.size(), 3u + 2u + 1u + 26u);
  for (int I = 0; I < 3; ++I) {
    EXPECT_TRUE(E[I].Type.Matches(RT_STRING_ID));
    // A string's block is its number divided by 16, plus 1, so these blocks cover the strings
    // 65488 to 65535.
    EXPECT_TRUE(E[I].Name.Matches(System::Word(4094 + I)));
    EXPECT_EQ(E[I].LanguageId, LANG_NEUTRAL);
  }
  EXPECT_TRUE(E[3].Type.Matches(RT_RCDATA_ID));
  EXPECT_EQ(E[3].Name.Text(), "DESCRIPTION");
  EXPECT_EQ(E[4].Name.Text(), "PACKAGEINFO");
  EXPECT_TRUE(E[5].Type.Matches(RT_VERSION_ID));
  EXPECT_EQ(E[5].LanguageId, LANG_ENGLISH_US);
  std::set<std::string> Bitmaps;
  for (std::size_t I = 6; I < E.size(); ++I) {
    EXPECT_TRUE(E[I].Type.Matches(RT_BITMAP_ID));
    EXPECT_EQ(E[I].LanguageId, LANG_ENGLISH_US);
    // A set, so a name present twice would bring the count below 26.
    Bitmaps.insert(E[I].Name.Text());
  }
  EXPECT_EQ(Bitmaps.size(), 26u);
  EXPECT_TRUE(Bitmaps.count("KIVO_ABOUT_BACKGROUND"));
  EXPECT_FALSE(Bitmaps.count("TKVTRACEROUTE"));
  // Names ignore case; a language the image lacks falls back to one it has.
  EXPECT_NE(Image.Find(RT_BITMAP_ID, "TKvTCPClient", LANG_GERMAN), nullptr);
  // The exact search does not fall back to another language, unlike Find just above.
  EXPECT_EQ(Image.FindExact(RT_BITMAP_ID, "TKvTCPClient", LANG_GERMAN), nullptr);
  EXPECT_EQ(Image.Find(RT_BITMAP_ID, "TKvTraceRoute"), nullptr);
  // 65503 is slot 15 of block 4094. The block exists, so this shows that an empty slot is reported
  // as no string and not as empty text.
  EXPECT_EQ(Image.FindString(65503), std::nullopt);
  // 65531 is 4095 * 16 + 11, hence slot 11 of block 4096.
  EXPECT_EQ(Image.FindString(65531), "https://kivo.example.org/");
}

TEST(ResourceImage, EveryCutInsideAnEntryIsRefused) {
  const Bytes Whole = ReadBytes(BinDir() / "../resources/dclKivoCore230.DE.res");
  // The lengths at which a cut leaves only whole entries behind, and so must be accepted.
  std::set<std::size_t> Boundaries;
  {
    // Given as a span so that the entries point into Whole itself; the subtraction below relies on
    // that to turn a data pointer into a file offset.
    TResourceImage Image(std::span<const System::Byte>(Whole), "whole");
    for (const TResourceEntry& E : Image.Entries()) {
      // An entry may end with or without the padding that aligns the next one.
      const auto End = static_cast<std::size_t>(E.Data.data() + E.Data.size() - Whole.data());
      // Data ending at 101 allows the lengths 101 to 104, data ending at 100 only 100.
      for (std::size_t Pad = End; Pad <= ((End + 3) & ~std::size_t{3}); ++Pad)
        Boundaries.insert(Pad);
    }
  }
  for (std::size_t Length = 0; Length < Whole.size(); ++Length) {
    const Bytes Cut(Whole.begin(), Whole.begin() + Length);
    // 32 is the length of the empty first entry alone, a valid image without resources. Length 0
    // lacks even that and must be refused.
    const bool AtBoundary = Length == 32 || Boundaries.count(Length);
    if (AtBoundary) {
      EXPECT_NO_THROW(TResourceImage(Cut, "cut.res")) << Length;
    } else {
      EXPECT_THROW(TResourceImage(Cut, "cut.res"), EResourceImageError) << Length;
    }
  }
}

// Offsets count from the start of the file. The empty entry fills bytes 0 to 31, so the first real
// entry has its data size at 32, its header size at 36 and its type at 40. The huge sizes are
// multiples of 4, which gets them past the alignment check to the bounds check, and the last case
// overwrites the numeric type's 0xFFFF marker with letters, so that it is read as text.
TEST(ResourceImage, DamagedHeadersAreRefusedWithTheirReason) {
  const Bytes Whole = ReadBytes(BinDir() / "../resources/dclKivoCore230.DE.res");
  const struct {
    const char* Case;
    std::size_t At;
    System::Cardinal Value;
    const char* Reason;
  } Cases[] = {
      {"first entry", 4, 64, "not a 32-bit resource image"},
      {"header size 0", 36, 0, "bad resource header size"},
      {"header size not aligned", 36, 33, "bad resource header size"},
      {"header size huge", 36, 0xFFFFFFF0, "truncated resource header"},
      {"data size huge", 32, 0xFFFFFFF0, "runs past the end of the image"},
      {"name instead of type, unterminated", 40, 0x00410041, "not terminated"},
  };
  for (const auto& C : Cases) {
    // Starts from the whole image each time, so a refusal comes from one changed field alone.
    Bytes Damaged = Whole;
    PutDword(Damaged, C.At, C.Value);
    ExpectRefused([&] { TResourceImage(Damaged, "damaged.res"); }, "damaged.res", C.Reason, C.Case);
  }
  Bytes BadBlock = Whole;
  PutDword(BadBlock, 64, 0xFFFF);  // the first string's length in the first block
  // Must succeed: string lengths are not examined when an image is opened, only by
  // CheckStringTables. It therefore stands outside ExpectRefused, where a throw fails the test.
  TResourceImage Image(BadBlock, "block.res");
  ExpectRefused([&] { Image.CheckStringTables(); }, "block.res", "string runs past", "block");
}

TEST(ResourceImage, TheSectionIsFoundInTheFileWithoutLoadingIt) {
  const Bytes Res = ReadBytes(KV_PACKAGE_RES);
  // The section must equal the compiled resource file byte for byte, with nothing added or padded.
  EXPECT_EQ(ReadElfSection((BinDir() / "kvrestest230.bpl").string()), Res);
  // The design package is compared only if it has been built; the test module is required.
  if (fs::exists(BinDir() / "dclKivoCore230.bpl")) {
    EXPECT_EQ(ReadElfSection((BinDir() / "dclKivoCore230.bpl").string()), Res);
  }
}

TEST(ResourceImage, DamagedOrTruncatedElfFilesAreRefused) {
  TScratch Scratch;
  const Bytes Module = ReadBytes(BinDir() / "kvrestest230.bpl");
  // The .kvres section header: the one whose offset is where the image starts.
  const std::size_t ShOff =
      Module[0x28] | Module[0x29] << 8 | Module[0x2A] << 16 | Module[0x2B] << 24;
  // The number of section headers, a 16-bit field of the ELF header.
  const std::size_t ShNum = Module[0x3C] | Module[0x3D] << 8;
  std::size_t KvresHeader = 0;
  for (std::size_t I = 0; I < ShNum; ++I) {
    // A section header in a 64-bit ELF file takes 64 bytes.
    const std::size_t H = ShOff + I * 64;
    // Field 0x18 is the section's file offset. Only its low three bytes are read, which is enough
    // for a module below 16 MiB.
    if (static_cast<std::size_t>(Module[H + 0x18] | Module[H + 0x19] << 8 |
                                 Module[H + 0x1A] << 16) == ImageOffset(Module))
      KvresHeader = H;
  }
  // Zero can stand for "not found", because the ELF header itself occupies the start of the file.
  ASSERT_NE(KvresHeader, 0u);
  // Returns a changed copy and leaves Module intact for the other cases.
  auto Edited = [&](auto AEdit) {
    Bytes B = Module;
    AEdit(B);
    return B;
  };
  // The edits aim at fixed ELF fields: byte 4 is the file class, where 1 means 32-bit; 0x20 in a
  // section header is the section's size; 0x3E in the file header is the index of the name table,
  // and 0x3C the section count. Case also serves as the file name.
  const struct {
    const char* Case;
    Bytes File;
    const char* Reason;
  } Cases[] = {
      {"text", Bytes{'#', '!', '/', 'b', 'i', 'n'}, "not an ELF file"},
      {"32-bit", Edited([](Bytes& B) { B[4] = 1; }), "not a 64-bit little-endian ELF file"},
      {"cut", Bytes(Module.begin(), Module.begin() + Module.size() / 2),
       "runs past the end of the file"},
      {"section past the end",
       Edited([&](Bytes& B) { PutDword(B, KvresHeader + 0x20, 0x7FFFFFFF); }),
       "section .kvres runs past the end of the file"},
      {"name table index", Edited([](Bytes& B) {
         B[0x3E] = 0xFF;
         B[0x3F] = 0xFF;
       }),
       "out of range"},
      {"no section table", Edited([](Bytes& B) {
         B[0x3C] = 0;
         B[0x3D] = 0;
       }),
       "no section header table"},
  };
  for (const auto& C : Cases) {
    const fs::path File = Scratch.Dir() / (std::string(C.Case) + ".bpl");
    WriteBytes(File, C.File);
    ExpectRefused([&] { ReadModuleResources(File.string()); }, File.string(), C.Reason, C.Case);
    // The package information is read through the same file, so the same damage has to surface
    // with the same reason and path.
    ExpectRefused([&] { System::PackageInfo::ReadPackageInfoFromFile(File.string()); },
                  File.string(), C.Reason, C.Case);
  }
  // A well-formed ELF file that simply carries no resources gets a reason of its own, distinct
  // from damage.
  const std::string Rtl = (BinDir() / "rtl230.bpl").string();
  ExpectRefused([&] { ReadModuleResources(Rtl); }, Rtl, "has no .kvres section", "rtl");
  const std::string Missing = (Scratch.Dir() / "missing.bpl").string();
  ExpectRefused([&] { ReadModuleResources(Missing); }, Missing, "cannot open", "missing");
}

TEST(PackageInfo, ReadsBackFromThePackageFile) {
  std::vector<fs::path> Files = {BinDir() / "kvrestest230.bpl"};
  if (fs::exists(BinDir() / "dclKivoCore230.bpl")) Files.push_back(BinDir() / "dclKivoCore230.bpl");
  // Both files must give identical answers, so the test module has to be built with the same
  // resources as the package.
  for (const fs::path& File : Files) {
    const auto Info = System::PackageInfo::ReadPackageInfoFromFile(File.string());
    EXPECT_EQ(Info.Description, "Kivo 10 Core Design Time");
    EXPECT_EQ(Info.KindText(), "package module, design-only");
    EXPECT_TRUE(Info.DesignOnly);
    EXPECT_FALSE(Info.RunOnly);
    EXPECT_EQ(Info.Requires, (std::vector<std::string>{"KivoCore230.bpl", "KivoSystem230.bpl",
                                                       "designide230.bpl"}));
    EXPECT_EQ(Info.Contains,
              (std::vector<std::string>{"dclKivoCore", "KvRegisterCore", "KvAntiFreeze", "SysInit",
                                        "KvDsnCoreResourceStrings", "KvDsnPropEdBindingVCL",
                                        "KvCoreDsnRegister", "KvAboutVCL"}));
    EXPECT_EQ(Info.MainUnit, "dclKivoCore");
    EXPECT_EQ(Info.FileVersion, "1.0.0.0");
    EXPECT_EQ(Info.ProductVersion, "1.0.0.0");
  }
  // A file with resources but no package information.
  const std::string German = (BinDir() / "dclKivoCore230.DE").string();
  // The file opens as a resource module, so the refusal has to come from the missing entry and not
  // from the ELF or image reader.
  ExpectRefused([&] { System::PackageInfo::ReadPackageInfoFromFile(German); }, German,
                "no DESCRIPTION resource", "resource module");
}

namespace {

// Walks a version block and its children: each length within its parent, the keys in order.
void WalkVersionBlock(std::span<const System::Byte> AData, std::vector<std::u16string>& AKeys) {
  // Six bytes hold the block's length, its value's length and its type. A failed ASSERT leaves
  // only the current call, so an outer call goes on with the next child.
  ASSERT_GE(AData.size(), 6u);
  const std::size_t Length = AData[0] | AData[1] << 8, ValueLength = AData[2] | AData[3] << 8;
  const bool Text = AData[4] == 1;
  ASSERT_LE(Length, AData.size());
  std::size_t At = 6;
  std::u16string Key;
  // The key is UTF-16 text ended by a zero word; the bound keeps an unterminated key from being
  // read past the block.
  for (; At + 1 < Length && (AData[At] | AData[At + 1]); At += 2)
    Key += static_cast<char16_t>(AData[At] | AData[At + 1] << 8);
  AKeys.push_back(Key);
  // Steps over the terminator and rounds up to 4. For VS_VERSION_INFO the 15 characters end at 36,
  // and the value starts at 40.
  At = (At + 2 + 3) & ~std::size_t{3};
  // A text value's length counts 16-bit characters, a binary value's counts bytes.
  At += Text ? ValueLength * 2 : ValueLength;
  // Children start on multiples of 4 from their parent's start, so alignment within the subspan
  // agrees with alignment in the whole block.
  while ((At = (At + 3) & ~std::size_t{3}) < Length) {
    const std::size_t ChildLength = AData[At] | AData[At + 1] << 8;
    // A child of length 0 would keep the loop at the same place for good.
    ASSERT_GT(ChildLength, 0u);
    ASSERT_LE(At + ChildLength, Length);
    WalkVersionBlock(AData.subspan(At, ChildLength), AKeys);
    At += ChildLength;
  }
}

}  // namespace

TEST(PackageInfo, TheVersionResourceIsAWholeVersionInfoBlock) {
  const Bytes Res = ReadBytes(KV_PACKAGE_RES);
  TResourceImage Image(std::span<const System::Byte>(Res), "pkg.res");
  const TResourceEntry* Version = Image.Find(RT_VERSION_ID, System::Word{1});
  ASSERT_NE(Version, nullptr);
  // The root's length covers the entry exactly, leaving no bytes after the block.
  EXPECT_EQ(Version->Data[0] | Version->Data[1] << 8, static_cast<int>(Version->Data.size()));
  std::vector<std::u16string> Keys;
  WalkVersionBlock(Version->Data, Keys);
  // Guards the fixed positions read below, from both ends of the list.
  ASSERT_GE(Keys.size(), 6u);
  EXPECT_EQ(Keys[0], u"VS_VERSION_INFO");
  EXPECT_EQ(Keys[1], u"StringFileInfo");
  // The string table's key joins the language 0409 and the code page 04B0, which is 1200, in
  // hexadecimal.
  EXPECT_EQ(Keys[2], u"040904B0");
  EXPECT_NE(std::find(Keys.begin(), Keys.end(), u"FileVersion"), Keys.end());
  // Parents are recorded before their children, so the last two keys are the closing VarFileInfo
  // block and its single child.
  EXPECT_EQ(Keys[Keys.size() - 2], u"VarFileInfo");
  EXPECT_EQ(Keys.back(), u"Translation");
}

TEST(PackageInfo, ADamagedRecordIsRefused) {
  const Bytes Res = ReadBytes(KV_PACKAGE_RES);
  TResourceImage Image(std::span<const System::Byte>(Res), "pkg.res");
  const TResourceEntry* Info = Image.Find(RT_RCDATA_ID, "PACKAGEINFO");
  ASSERT_NE(Info, nullptr);
  // Image is a view of Res, so this difference is the record's offset in the file, and the cases
  // can count from the record's own start.
  const std::size_t At = static_cast<std::size_t>(Info->Data.data() - Res.data());
  const struct {
    const char* Case;
    std::size_t Offset;
    System::Byte Value;
    const char* Reason;
  } Cases[] = {
      {"signature", 0, 'X', "wrong signature"},  {"format", 4, 9, "unknown format version"},
      {"kind", 7, 0x03, "unknown module kind"},  {"requires count", 8, 0xFF, "is truncated"},
      {"name length", 10, 0xFF, "is truncated"},
  };
  for (const auto& C : Cases) {
    Bytes Damaged = Res;
    Damaged[At + C.Offset] = C.Value;
    // Opening still works, because the damage lies in the record's content; ReadPackageInfo has to
    // notice it.
    TResourceImage DamagedImage(Damaged, "pkg.res");
    ExpectRefused([&] { System::PackageInfo::ReadPackageInfo(DamagedImage); }, "pkg.res", C.Reason,
                  C.Case);
  }
}

TEST(ResourceCalls, FindAndLoadThroughTheModuleHandle) {
  TScratch Scratch;
  // The translation takes the module's base name and must be in place before the module loads,
  // since TLoadedModule sets the preferred language only around that load. Scratch is declared
  // first, so the module is unloaded before its folder is removed.
  fs::copy_file(BinDir() / "dclKivoCore230.DE", Scratch.Dir() / "kvrestest230.DE");
  TLoadedModule Module(Scratch.Dir(), "DE");
  const HINSTANCE H = Module.Instance();
  HRSRC Background = FindResourceW(H, u"KIVO_ABOUT_BACKGROUND", RT_BITMAP);
  ASSERT_NE(Background, nullptr);
  EXPECT_EQ(SizeofResource(H, Background), 40u + 1664u * 336u);
  const void* Data = LockResource(LoadResource(H, Background));
  ASSERT_NE(Data, nullptr);
  EXPECT_EQ(*static_cast<const System::Byte*>(Data), 40);  // the info header's size
  // A different case must yield the very same handle, not merely some bitmap.
  EXPECT_EQ(FindResourceW(H, u"kivo_about_background", RT_BITMAP), Background);
  // 1033 is 0x409, US English.
  HRSRC Icon = FindResourceExW(H, RT_BITMAP, u"TKVTCPCLIENT", 1033);
  ASSERT_NE(Icon, nullptr);
  EXPECT_EQ(SizeofResource(H, Icon), 1768u);
  // The module's handle finds its own resources only; the translation mapped onto it is reached
  // through the translation's own handle, and holds no bitmaps.
  const HINSTANCE German = System::Modules::FindResourceHInstance(H);
  // If no translation had been mapped, the module's own handle would come back and the checks on
  // German would prove nothing.
  ASSERT_NE(German, H);
  EXPECT_EQ(FindResourceW(German, u"KIVO_ABOUT_BACKGROUND", RT_BITMAP), nullptr);
  HRSRC Block = FindResourceW(H, MAKEINTRESOURCE(4095), RT_STRING);
  ASSERT_NE(Block, nullptr);
  // The handle is in fact a pointer to the entry, which lets the test see which language was
  // chosen: neutral in the module, German in the translation for the same block.
  EXPECT_EQ(reinterpret_cast<const TResourceEntry*>(Block)->LanguageId, LANG_NEUTRAL);
  HRSRC GermanBlock = FindResourceW(German, MAKEINTRESOURCE(4095), RT_STRING);
  ASSERT_NE(GermanBlock, nullptr);
  EXPECT_EQ(reinterpret_cast<const TResourceEntry*>(GermanBlock)->LanguageId, LANG_GERMAN);
  EXPECT_EQ(FindResourceW(H, MAKEINTRESOURCE(4092), RT_STRING), nullptr);
  EXPECT_EQ(FindResourceW(H, u"NOSUCHBITMAP", RT_BITMAP), nullptr);
  // An absent module or resource gives null or a size of 0 rather than an exception, as callers of
  // these functions expect.
  EXPECT_EQ(FindResourceW(nullptr, u"KIVO_ABOUT_BACKGROUND", RT_BITMAP), nullptr);
  EXPECT_EQ(LoadResource(H, nullptr), nullptr);
  EXPECT_EQ(SizeofResource(H, nullptr), 0u);
}
