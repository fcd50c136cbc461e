// End-to-end: a package file whose own resources are damaged is refused with one line naming the
// file and what is damaged, both when it is loaded and when its information is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TKivoIde;
using KivoIdeTests::TRun;

// A copy of the package beside it (so that its libraries are found) in which the length of the
// string "Binding Editor" runs past the end of its string table block.
std::string DamagedStringTableCopy(const std::string& AName) {
  std::string Bytes = KivoIdeTests::ReadFile("dclKivoCore230.bpl");
  const std::u16string Text = u"Binding Editor";
  std::string Entry(1, static_cast<char>(Text.size()));
  Entry += '\0';
  for (const char16_t C : Text) Entry += {static_cast<char>(C), '\0'};
  const std::size_t At = Bytes.find(Entry);
  if (At == std::string::npos) return {};
  Bytes[At] = '\xFF';
  Bytes[At + 1] = '\x7F';
  std::ofstream("./" + AName, std::ios::binary) << Bytes;
  return "./" + AName;
}

}  // namespace

TEST(KivoIdePackage, ADamagedStringTableIsRefusedAtLoadingAndByInfo) {
  const std::string Package = DamagedStringTableCopy("dclKivoDamagedStrings230.bpl");
  ASSERT_FALSE(Package.empty());
  const TKivoIde Ide;
  for (const std::vector<std::string>& Command :
       {std::vector<std::string>{"verbs", "KvTCPServer1"}, {"palette"}, {"info"}}) {
    std::vector<std::string> Args = {"--package", Package};
    Args.insert(Args.end(), Command.begin(), Command.end());
    const TRun Run = Ide.Run(Args);
    EXPECT_EQ(Run.Status, 2) << Command[0];
    EXPECT_EQ(Run.Out, "") << Command[0];
    EXPECT_EQ(Run.Err.rfind("kivo-ide: ", 0), 0u) << Run.Err;
    EXPECT_NE(Run.Err.find(Package), std::string::npos) << Run.Err;
    EXPECT_NE(Run.Err.find("string block #4095: string runs past its table block\n"),
              std::string::npos)
        << Run.Err;
    EXPECT_EQ(std::count(Run.Err.begin(), Run.Err.end(), '\n'), 1) << Run.Err;
  }
  std::remove(Package.c_str());
}
