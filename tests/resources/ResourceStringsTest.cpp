// The resource strings through a loaded module: every identifier, the gap at 65503, the German
// translated module, a partial one, and damaged or truncated ones that are refused.
#include <algorithm>

#include "ResourceFixtures.hpp"

using namespace ResourceFixtures;
using System::LoadResString;
using System::String;
namespace Modules = System::Modules;

namespace {

// One expected string: the symbol the module exports, the identifier in its record and the English
// text.
struct TString {
  // Passed to ResString as the export name, so it has to match the module's symbol letter for
  // letter.
  const char* Name;
  int Id;
  const char* Text;
};

// Rows follow the numbering of the string blocks, sixteen identifiers to a block: 65520 to 65535,
// then 65504 to 65519, then 65488 to 65502. Identifier 65503 would be the last slot of the third
// block and has no row, because no text belongs to it.
const TString EnglishTable[] = {
    {"RSAAboutFormCaption", 65520, "About"},
    {"RSAAboutBoxCompName", 65521, "Orvalis (Kivo)"},
    {"RSAAboutMenuItemName", 65522, "About &Orvalis (Kivo) %s..."},
    {"RSAAboutBoxVersion", 65523, "Version %s"},
    {"RSAAboutBoxCopyright", 65524,
     "Copyright \u00A9 2026\r\nthe Kivo project authors\r\nAll rights reserved."},
    {"RSAAboutBoxTitle1", 65525, "KIVO"},
    {"RSAAboutBoxTitle2", 65526, "Orvalis"},
    {"RSAAboutBoxLicences", 65527, "Kivo Open Licence\r\nor the Kivo Public Licence"},
    {"RSAAboutBoxBuiltFor", 65528, "Kivo.Sockets (%s)"},
    {"RSAAboutBoxDescription", 65529,
     "Orvalis is an open source library which supports clients and servers of TCP, UDP and RAW "
     "sockets as well as over 100 higher level protocols."},
    {"RSAAboutBoxPleaseVisit", 65530, "For the latest updates and information please visit:"},
    {"RSAAboutBoxKivoWebsite", 65531, "https://kivo.example.org/"},
    {"RSAAboutCreditsCoordinator", 65532, "Project Coordinator"},
    {"RSAAboutCreditsCoCordinator", 65533, "Project Co-Coordinator"},
    {"RSAAboutCreditsDocumentation", 65534, "Documentation Coordinator"},
    {"RSAAboutCreditsDemos", 65535, "Demos Coordinator"},
    {"RSAAboutCreditsRetiredPast", 65504, "Retired/Past Contributors"},
    {"RSAAboutCreditsKivoCrew", 65505, "The Kivo Maintainers"},
    {"RSAAboutKitchenSink", 65506,
     "Kivo is written by its authors\r\nwith the help of many contributors\n\rwho test it, report "
     "faults\n\rand send in their fixes."},
    {"RSBindingFormCaption", 65507, "Binding Editor"},
    {"RSBindingNewCaption", 65508, "&New"},
    {"RSBindingDeleteCaption", 65509, "&Delete"},
    {"RSBindingRemoveCaption", 65510, "&Remove"},
    {"RSBindingLabelBindings", 65511, "&Bindings"},
    {"RSBindingHostnameLabel", 65512, "&IP Address"},
    {"RSBindingPortLabel", 65513, "&Port"},
    {"RSBindingIPVerLabel", 65514, "IP &Version"},
    {"RSBindingIPV4Item", 65515, "IPv&4 (127.0.0.1)"},
    {"RSBindingIPV6Item", 65516, "IPv&6 (::1)"},
    {"RSADlgSLMoveUp", 65517, "Move Up"},
    {"RSADlgSLMoveDown", 65518, "Move Down"},
    {"RSADlgSLAdd", 65519, "Add"},
    {"RSADlgSLRemove", 65488, "Remove"},
    {"RSADlgSLCaption", 65489, "Editing SASL List for %s"},
    {"RSADlgSLAvailable", 65490, "&Available"},
    {"RSADlgSLAssigned", 65491, "A&ssigned (tried in order listed)"},
    {"RSADlgSLEditList", 65492, "Edit &List"},
    {"RSBindingAll", 65493, "All"},
    {"RSBindingAny", 65494, "Any"},
    {"RSOk", 65495, "OK"},
    {"RSCancel", 65496, "Cancel"},
    {"RSHelp", 65497, "&Help"},
    {"RSRegKivoClients", 65498, "Kivo Clients"},
    {"RSRegKivoServers", 65499, "Kivo Servers"},
    {"RSRegKivoIntercepts", 65500, "Kivo Intercepts"},
    {"RSRegKivoIOHandlers", 65501, "Kivo I/O Handlers"},
    {"RSRegKivoMisc", 65502, "Kivo Misc"},
};

// Counts occurrences of APart, overlapping ones included.
int Count(const std::string& AText, const std::string& APart) {
  int N = 0;
  // The search resumes one character after the last hit, not after its end. In "\r\n\r\n" this
  // finds "\r\n" twice and "\n\r" once, so the two orders of line break can be counted
  // independently.
  for (auto At = AText.find(APart); At != std::string::npos; At = AText.find(APart, At + 1)) ++N;
  return N;
}

// A translation of the German module as a damaged copy: the header size of its first real
// entry made impossible, or the file cut inside its resource section.
Bytes DamagedGerman() {
  Bytes File = ReadBytes(BinDir() / "dclKivoCore230.DE");
  const std::size_t Image = ImageOffset(File);
  // The offset skips the 32 bytes before the first real entry and then 4 more to reach its header
  // size. Together with the next line this sets the low two bytes, which read little-endian as
  // 0xFFF0, or 65520.
  File[Image + 32 + 4] = 0xF0;
  File[Image + 32 + 5] = 0xFF;
  return File;
}
Bytes TruncatedGerman() {
  Bytes File = ReadBytes(BinDir() / "dclKivoCore230.DE");
  // The offset is worked out on the whole file before the cut. What stays is everything up to the
  // resource image plus its first 200 bytes, so the file can still be recognised as a module. The
  // image has to be longer than 200 bytes, since resize would pad a shorter file with zeros
  // instead of cutting it.
  File.resize(ImageOffset(File) + 200);
  return File;
}

}  // namespace

TEST(ResourceStrings, EveryIdentifierLoadsItsTextThroughTheModuleHandle) {
  // Two full blocks of 16 and one of 15 make 47. The loop below checks only the rows that exist,
  // so a dropped row would go unnoticed without this count.
  ASSERT_EQ(std::size(EnglishTable), 47u);
  // Declared before the module so that it is destroyed after it: the directory has to outlive the
  // module loaded from it.
  TScratch Scratch;
  TLoadedModule Module(Scratch.Dir(), "");
  ASSERT_NE(Module.Instance(), nullptr);
  for (const TString& S : EnglishTable) {
    const System::TResStringRec* Rec = Module.ResString(S.Name);
    ASSERT_NE(Rec, nullptr) << S.Name << " is not exported";
    EXPECT_EQ(Rec->Identifier, S.Id) << S.Name;
    // The record holds a pointer to a handle, not the handle itself, hence the extra dereference.
    EXPECT_EQ(*Rec->Module, Module.Instance()) << S.Name;
    EXPECT_EQ(LoadResString(Rec), S.Text) << S.Name;
  }
  // An empty error text means that no resource problem was recorded.
  EXPECT_EQ(Modules::ResourceError(Module.Instance()), "");
  EXPECT_EQ(Modules::ModuleFileName(Module.Instance()), Module.File().string());
}

TEST(ResourceStrings, GapsAndStrangeRecordsGiveTheEmptyText) {
  TScratch Scratch;
  TLoadedModule Module(Scratch.Dir(), "");
  const System::HINSTANCE Instance = Module.Instance();
  // A null handle behind a valid pointer, as opposed to the last case below, where the pointer
  // itself is null.
  const System::HINSTANCE Unknown = nullptr;
  // The first five cases use the loaded module with identifiers that have no text. 65503 is the
  // empty slot of a block in use, and 65487 lies just below the lowest block. -1 would turn into
  // 65535, which has a text, if it were narrowed to 16 bits. The last two use the good identifier
  // 65520, so only the module can be the reason for the empty result.
  const struct {
    const System::HINSTANCE* Module;
    System::NativeInt Id;
  } Cases[] = {{&Instance, 65503}, {&Instance, 1},    {&Instance, 65487}, {&Instance, 70000},
               {&Instance, -1},    {&Unknown, 65520}, {nullptr, 65520}};
  for (const auto& C : Cases) {
    const System::TResStringRec Rec{C.Module, C.Id};
    EXPECT_EQ(LoadResString(&Rec), "") << C.Id;
  }
  // Together with the next check this settles what a nested LoadResString(ResString(Name)) does
  // for an unknown name: null in, empty text out. A misspelled name in the tests below therefore
  // shows up as a wrong text, not as a crash.
  EXPECT_EQ(LoadResString(nullptr), "");
  EXPECT_EQ(Module.ResString("RSAAboutBoxGap"), nullptr);
}

TEST(ResourceStrings, TheGermanModuleChangesTheTextsAndTheUnloadReleasesIt) {
  TScratch Scratch;
  // The translation sits beside the module and carries the module's base name with the language as
  // its extension, so the file is renamed in the copy.
  fs::copy_file(BinDir() / "dclKivoCore230.DE", Scratch.Dir() / "kvrestest230.DE");
  // Keeps the handle beyond the inner block. Once the module is unloaded it serves only as a key
  // for the lookups that must come back empty.
  System::HINSTANCE Unloaded = nullptr;
  {
    TLoadedModule Module(Scratch.Dir(), "DE");
    Unloaded = Module.Instance();
    EXPECT_EQ(Modules::ResourceError(Module.Instance()), "");
    EXPECT_EQ(Modules::ResourceModuleFileName(Module.Instance()),
              (Scratch.Dir() / "kvrestest230.DE").string());
    // With a translation in use, resources come from another handle than the module's own. The
    // last check of this test shows the opposite case.
    EXPECT_NE(Modules::FindResourceHInstance(Module.Instance()), Module.Instance());
    EXPECT_EQ(LoadResString(Module.ResString("RSAAboutFormCaption")), "Info");
    EXPECT_EQ(LoadResString(Module.ResString("RSBindingFormCaption")), "Bindungseditor");
    EXPECT_EQ(LoadResString(Module.ResString("RSRegKivoMisc")), "Kivo Sonstiges");
    EXPECT_EQ(LoadResString(Module.ResString("RSBindingDeleteCaption")), "&L\u00F6schen");
    int Changed = 0;
    for (const TString& S : EnglishTable) {
      const String German = LoadResString(Module.ResString(S.Name));
      EXPECT_FALSE(German.empty()) << S.Name;
      // The comparison adds 0 or 1. Some texts may be the same in both languages, so the test asks
      // for more than 30 of the 47 to differ, not for all of them.
      Changed += German != S.Text;
      // Placeholders and line breaks keep their shape.
      EXPECT_EQ(Count(German, "%s"), Count(S.Text, "%s")) << S.Name;
      EXPECT_EQ(Count(German, "\r\n"), Count(S.Text, "\r\n")) << S.Name;
      EXPECT_EQ(Count(German, "\n\r"), Count(S.Text, "\n\r")) << S.Name;
    }
    EXPECT_GT(Changed, 30);
  }
  EXPECT_EQ(Modules::ModuleFileName(Unloaded), "");
  EXPECT_EQ(Modules::ResourceModuleFileName(Unloaded), "");
  // Block 4096 is the one that holds 65520 to 65535: 65520 / 16 + 1 = 4096. It was in use while
  // the module was loaded, so a null here comes from the unload.
  EXPECT_EQ(Modules::FindModuleResource(Unloaded, System::ResourceImage::RT_STRING_ID, 4096, 0),
            nullptr);
  // Loaded again without a language: the package's own texts.
  TLoadedModule Again(Scratch.Dir(), "");
  // The German file still lies in the directory, so the chosen language decides, not the presence
  // of the file.
  EXPECT_EQ(LoadResString(Again.ResString("RSAAboutFormCaption")), "About");
  EXPECT_EQ(Modules::FindResourceHInstance(Again.Instance()), Again.Instance());
}

TEST(ResourceStrings, APartialTranslationFallsBackToThePackagesOwnTexts) {
  TScratch Scratch;
  fs::copy_file(BinDir() / "kvrestest230.XX", Scratch.Dir() / "kvrestest230.XX");
  TLoadedModule Module(Scratch.Dir(), "XX");
  EXPECT_EQ(Modules::ResourceError(Module.Instance()), "");
  // Identifiers 65520, 65523 and 65535 share block 4096, at slots 0, 3 and 15. The first and the
  // last are translated while the middle one falls back, so the choice is made for the single
  // string and not for its whole block.
  EXPECT_EQ(LoadResString(Module.ResString("RSAAboutFormCaption")), "Info");
  EXPECT_EQ(LoadResString(Module.ResString("RSAAboutCreditsDemos")), "Koordinator der Beispiele");
  // Same block, empty slot; and a block the translation lacks altogether.
  EXPECT_EQ(LoadResString(Module.ResString("RSAAboutBoxVersion")), "Version %s");
  // 65507 belongs to block 4095, and 65495 on the next line to block 4094.
  EXPECT_EQ(LoadResString(Module.ResString("RSBindingFormCaption")), "Binding Editor");
  EXPECT_EQ(LoadResString(Module.ResString("RSOk")), "OK");
}

// The directory holds no German file here. That is an ordinary state and leaves no error, unlike a
// file that is present but unusable.
TEST(ResourceStrings, AMissingTranslationIsNoError) {
  TScratch Scratch;
  TLoadedModule Module(Scratch.Dir(), "DE");
  EXPECT_EQ(Modules::ResourceError(Module.Instance()), "");
  EXPECT_EQ(LoadResString(Module.ResString("RSAAboutFormCaption")), "About");
}

TEST(ResourceStrings, ADamagedOrTruncatedTranslationIsRefusedAndTheOwnTextsStay) {
  const struct {
    const char* What;
    Bytes File;
    // A fragment the error text must contain, which ties the refusal to the intended cause and not
    // to some other failure.
    const char* Reason;
  } Cases[] = {
      {"damaged", DamagedGerman(), "resource header"},
      {"truncated", TruncatedGerman(), "runs past the end of the file"},
      {"not a module", Bytes{'h', 'e', 'l', 'l', 'o'}, "not an ELF file"},
  };
  for (const auto& C : Cases) {
    TScratch Scratch;
    const fs::path German = Scratch.Dir() / "kvrestest230.DE";
    // Written before the module is loaded, so that the bad file is in place when a translation is
    // looked for.
    WriteBytes(German, C.File);
    TLoadedModule Module(Scratch.Dir(), "DE");
    // Asked by file path here, where the other tests ask by handle.
    const String Error = Modules::ResourceError(Module.File().string());
    // The message has to name the refused translation, not just the module that wanted it.
    EXPECT_NE(Error.find(German.string()), String::npos) << C.What << ": " << Error;
    EXPECT_NE(Error.find(C.Reason), String::npos) << C.What << ": " << Error;
    EXPECT_EQ(Error.find('\n'), String::npos) << C.What;
    EXPECT_EQ(Modules::ResourceModuleFileName(Module.Instance()), "") << C.What;
    // This text and the next come from the highest and the lowest block, 65520 and 65502, to show
    // that no part of a refused translation is used.
    EXPECT_EQ(LoadResString(Module.ResString("RSAAboutFormCaption")), "About") << C.What;
    EXPECT_EQ(LoadResString(Module.ResString("RSRegKivoMisc")), "Kivo Misc") << C.What;
  }
}

TEST(ResourceStrings, ALanguageNameCannotReachAnotherPath) {
  // The name becomes part of a file name, so a slash, a blank or excessive length (25 characters
  // in the last one) is refused.
  for (const char* Bad : {"../DE", "DE/x", "D E", "a-very-long-language-name"}) {
    EXPECT_THROW(Modules::SetPreferredLanguage(Bad), System::SysUtils::EConvertError) << Bad;
  }
  // A refused name leaves the setting as it was. The check also relies on earlier tests in the
  // same process having left the language empty.
  EXPECT_EQ(Modules::PreferredLanguage(), "");
  Modules::SetPreferredLanguage("de-DE");
  EXPECT_EQ(Modules::PreferredLanguage(), "de-DE");
  // The language is shared by the whole process, so it is put back for the tests that follow.
  Modules::SetPreferredLanguage("");
}
