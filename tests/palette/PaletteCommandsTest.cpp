// End to end through the kivo-ide program: the palette the package fills, in English and German,
// and the units that the uses clause of a designed form gets from its library components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KivoIdeRun.hpp"
#include "PackageFixture.hpp"

namespace {

using KivoIdeTests::TRun;
using PaletteTests::TExpectedPage;

// GoogleTest builds a new fixture for each test, so each one works with its own TKivoIde.
class PaletteCommands : public ::testing::Test {
 protected:
  KivoIdeTests::TKivoIde Ide;
};

// Only text ended by a line feed counts as a line: "a\nb" gives just "a". Two line feeds in a row
// give an empty line.
std::vector<std::string> LinesOf(const std::string& AText) {
  std::vector<std::string> Lines;
  std::size_t Start = 0;
  for (std::size_t End; (End = AText.find('\n', Start)) != std::string::npos; Start = End + 1)
    Lines.push_back(AText.substr(Start, End - Start));
  return Lines;
}

// The page lines and, under each, the class names of its component lines.
std::vector<TExpectedPage> Pages(const std::string& AOut) {
  std::vector<TExpectedPage> Result;
  for (const std::string& Line : LinesOf(AOut)) {
    // With start position 0, rfind can match only at the beginning, so this asks whether the line
    // is indented. Lines that are not indented are page names.
    if (Line.rfind("  ", 0) != 0) {
      Result.push_back({Line, {}});
    } else if (!Result.empty()) {
      // Skips the two spaces and stops before the colon. In "  TKvTraceRoute: no bitmap" the colon
      // is at index 15, so 13 characters are taken. A component line ahead of the first page is
      // passed over, as there is no page to hold it.
      Result.back().Classes.push_back(Line.substr(2, Line.find(':') - 2));
    }
  }
  return Result;
}

TEST_F(PaletteCommands, FivePagesWithTheirComponentsInOrderAndOneWithoutABitmap) {
  const TRun Run = Ide.Run({"palette"});
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  // Compares page names, class names and their order in one step; the bitmap details are dropped
  // by Pages and are checked on the raw output below.
  EXPECT_EQ(Pages(Run.Out), PaletteTests::ExpectedPalette()) << Run.Out;
  // The line feeds pin whole lines: the component without a bitmap is the last of its page,
  // directly before the next page's name.
  EXPECT_NE(Run.Out.find("\n  TKvTraceRoute: no bitmap\nKivo Servers\n"), std::string::npos);
  EXPECT_NE(Run.Out.find("\n  TKvAntiFreeze: bitmap TKVANTIFREEZE, 24 x 24, 24 bits\n"),
            std::string::npos)
      << Run.Out;
  int WithBitmap = 0;
  for (const std::string& Line : LinesOf(Run.Out))
    if (Line.find(", 24 x 24, 24 bits") != std::string::npos) ++WithBitmap;
  // The five pages hold 6 + 5 + 3 + 7 + 5 = 26 components, and all but TKvTraceRoute have a
  // bitmap.
  EXPECT_EQ(WithBitmap, 25);
}

TEST_F(PaletteCommands, WithTheGermanModuleThePagesHaveGermanNames) {
  const TRun English = Ide.Run({"palette"});
  const TRun German = Ide.Run({"--lang", "DE", "palette"});
  ASSERT_EQ(German.Status, 0) << German.Err;
  std::vector<std::string> Names;
  for (const TExpectedPage& Page : Pages(German.Out)) Names.push_back(Page.Name);
  EXPECT_EQ(Names, (std::vector<std::string>{"Kivo Clients", "Kivo Server", "Kivo E/A-Handler",
                                             "Kivo Abfangmodule", "Kivo Sonstiges"}));
  // Only the page names change: the same components, with the same bitmaps.
  auto SameComponents = Pages(English.Out);
  // Puts the German names on the English pages by position, so that the comparison below can
  // differ only in the components. The double bound keeps the loop in range when the page counts
  // differ, and the comparison then reports it.
  for (std::size_t I = 0; I < SameComponents.size() && I < Names.size(); ++I)
    SameComponents[I].Name = Names[I];
  EXPECT_EQ(Pages(German.Out), SameComponents);
}

// The units come from the parameter types of events that have a handler. A component without one
// adds nothing, and neither does a parameter type from System, as in a plain notification.
TEST_F(PaletteCommands, UsesNamesEachUnitOfTheAssignedEventsOnceInTheOrderFirstNamed) {
  const struct {
    const char* What;
    std::string Components;  // the form file's component objects
    std::string Units;       // what kivo-ide uses prints
  } Cases[] = {
      {"no components", "", ""},
      {"library components without assigned events",
       "  object KvUDPServer1: TKvUDPServer\n  end\n"
       "  object KvTCPServer1: TKvTCPServer\n  end\n",
       ""},
      {"a plain notification, whose sender is from System",
       "  object KvTCPClient1: TKvTCPClient\n    OnConnected = KvTCPClient1Connected\n  end\n", ""},
      {"two events with a System.Classes parameter, then a unit of the library's",
       "  object KvLogEvent1: TKvLogEvent\n    OnStatus = KvLogEvent1Status\n  end\n"
       "  object KvIcmpClient1: TKvIcmpClient\n    OnReply = KvIcmpClient1Reply\n  end\n",
       "System.Classes\nKvIcmpClient\n"},
      {"a server's context and exception events",
       "  object KvTCPServer1: TKvTCPServer\n    OnExecute = KvTCPServer1Execute\n"
       "    OnException = KvTCPServer1Exception\n  end\n",
       "KvContext\nSystem.SysUtils\n"},
  };
  // Both server events lead to a single KvContext line, as a unit is listed once, at the place
  // where it was first named.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const auto Form =
        Ide.Write("Form.dfm", "object DataModule1: TDataModule1\n" + Case.Components + "end\n");
    const TRun Run = Ide.Run({"--form", Form.string(), "uses"});
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    EXPECT_EQ(Run.Out, Case.Units);
  }
  // Run without --form, the command takes the program's own form, which is expected to need a
  // single unit.
  const TRun Demo = Ide.Run({"uses"});
  EXPECT_EQ(Demo.Status, 0) << Demo.Err;
  EXPECT_EQ(Demo.Out, "KvContext\n");
}

TEST_F(PaletteCommands, ErrorsEndWithOneClearLine) {
  // The two failures have different exit codes: 1 for a wrong argument list, 2 for a form file
  // that cannot be read.
  const TRun Extra = Ide.Run({"palette", "Kivo Misc"});
  EXPECT_EQ(Extra.Status, 1);
  EXPECT_NE(Extra.Err.find("palette takes no arguments"), std::string::npos) << Extra.Err;
  const TRun NoForm = Ide.Run({"--form", (Ide.Dir() / "missing.dfm").string(), "uses"});
  EXPECT_EQ(NoForm.Status, 2);
  EXPECT_NE(NoForm.Err.find("missing.dfm"), std::string::npos) << NoForm.Err;
  // Nothing may reach standard output before the error, so a caller cannot take part of a list for
  // a result.
  EXPECT_EQ(NoForm.Out, "");
}

}  // namespace
