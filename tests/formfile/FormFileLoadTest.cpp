// Opening a form file that is no text form, or too big for the memory there is: refused at once,
// by its place or by its name and size, never read whole first nor ended by the allocator.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "AtomicFile.hpp"
#include "FormFileReader.hpp"
#include "KivoIdeRun.hpp"
#include "System.QuotedText.hpp"

using System::String;

namespace {

// What FormFileReader::CheckBlock raises on AText read in blocks of ABlock bytes.
String CheckedInBlocks(const String& AText, std::size_t ABlock) {
  try {
    for (std::size_t New = 0; New < AText.size(); New += ABlock)
      FormFileReader::CheckBlock(std::string_view(AText).substr(0, New + ABlock), New);
  } catch (const FormFile::EFormFileError& E) {
    return E.Message();
  }
  return "read";
}

}  // namespace

TEST(FormFileLoad, ABlockWithANulByteOrInUtf16IsRefusedAtItsPlace) {
  const String Nul = "unexpected character #0: a NUL byte, which no text form holds";
  EXPECT_EQ(CheckedInBlocks(String(4096, '\0'), 1024), "line 1, column 1: " + Nul);
  EXPECT_EQ(CheckedInBlocks("object A: T\r\n  X = '\xC3\xA9'" + String(3, '\0'), 4),
            "line 2, column 10: " + Nul);
  EXPECT_EQ(CheckedInBlocks("\xEF\xBB\xBFobject A: T\rend" + String(1, '\0'), 7),
            "line 2, column 4: " + Nul);
  EXPECT_EQ(CheckedInBlocks(String("o\0b\0j\0", 6), 2),
            "line 1, column 1: a form in UTF-16 (little-endian, without a byte-order mark); only "
            "UTF-8 text is read");
  EXPECT_EQ(CheckedInBlocks("object A: T\nend\n", 3), "read");
  // The binary format's signature is told before the NUL bytes that follow it.
  const String Binary = "line 1, column 1: a form in the binary format; only the text form is read";
  EXPECT_EQ(CheckedInBlocks(String("TPF0\x05TForm\x02"
                                   "F1\x00\x00",
                                   14),
                            1024),
            Binary);
  EXPECT_EQ(CheckedInBlocks(String("\xFF\x0A\x00TFORM1\x00", 11), 1024), Binary);
}

// A file of 1 GiB of NUL bytes is refused at its first block, whatever follows.
TEST(FormFileLoad, KivoIdeRefusesAFileOfNulBytesAtItsFirstByte) {
  const KivoIdeTests::TKivoIde Ide;
  const std::string Path = Ide.Write("zeros.dfm", "").string();
  ASSERT_EQ(::truncate(Path.c_str(), AtomicFile::MaxFileSize), 0);
  const KivoIdeTests::TRun Run = Ide.Run({"--form", Path, "components"});
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "kivo-ide: " + System::QuotedText::Quote(Path) +
                         ": line 1, column 1: unexpected character #0: a NUL byte, which no "
                         "text form holds\n");
}

#ifndef KV_SANITIZED  // the sanitizers reserve more address room than the limit leaves
// Under a limit on its memory, a form that does not fit is refused by its name and size.
TEST(FormFileLoad, KivoIdeRefusesAFormTooBigForTheMemoryThereIsByNameAndSize) {
  const KivoIdeTests::TKivoIde Ide;
  const std::string Path = (Ide.Dir() / "big.dfm").string();
  {
    std::ofstream Out(Path, std::ios::binary);
    Out << "object Form1: TForm1\n";
    for (int I = 0; I < 400000; ++I)
      Out << "  object Label" << I << ": TLabel\n    Left = 8\n    Caption = 'Label'\n  end\n";
    Out << "end\n";
  }
  rlimit Before{};
  ASSERT_EQ(::getrlimit(RLIMIT_DATA, &Before), 0);
  rlimit Small = Before;
  Small.rlim_cur = 100 << 20;
  ASSERT_EQ(::setrlimit(RLIMIT_DATA, &Small), 0);
  const KivoIdeTests::TRun Run = Ide.Run({"--form", Path, "components"});
  ::setrlimit(RLIMIT_DATA, &Before);
  EXPECT_EQ(Run.Status, 2);
  EXPECT_EQ(Run.Err, "kivo-ide: " + System::QuotedText::Quote(Path) +
                         " (27 MB) is too big to read in the memory there is; nothing was read\n");
}
#endif

// A tree may take 8 times its text (64 MiB at least): a form of an odd shape that would take
// more, such as a list of millions of one-digit numbers, is refused where it outgrows that room;
// lists of the same length whose items weigh their text are read.
TEST(FormFileLoad, AFormWhoseTreeOutgrowsItsRoomIsRefusedWhereItDoes) {
  String Digits = "object A: T\n  X = (";
  for (int I = 0; I < 2000000; ++I) Digits += "0 ";
  Digits += ")\nend\n";
  try {
    FormFileReader::ReadForm(Digits);
    ADD_FAILURE() << "read";
  } catch (const FormFile::EFormFileError& E) {
    EXPECT_EQ(E.Line(), 2);
    EXPECT_GT(E.Column(), 1000000);
    EXPECT_EQ(E.Detail(),
              "the form's tree would take more than 64 MiB here (the room of a form "
              "is 8 times its text, and 64 MiB at least): a form of this shape is "
              "not read");
  }
  String Lines = "object A: T\n  Lines.Strings = (\n";
  for (int I = 0; I < 200000; ++I) Lines += "    'a line of the memo, as long as lines are'\n";
  Lines += "  )\nend\n";
  EXPECT_EQ(FormFileReader::ReadForm(Lines).Root.Properties[0].Value.Items().size(), 200000u);
}
