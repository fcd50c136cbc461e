// End-to-end: the inspector on the command line: inspect lists the events under their heading
// after the properties, and set wires a reference and names an event's handler in a form file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TRun;

const std::string Form =
    "object Module1: TDataModule\n"
    "  object KvTCPServer1: TKvTCPServer\n"
    "    DefaultPort = 80\n"
    "    Scheduler = KvSchedulerOfThreadPool9\n"
    "  end\n"
    "  object KvServerIOHandlerStack1: TKvServerIOHandlerStack\n"
    "  end\n"
    "  object KvTCPClient1: TKvTCPClient\n"
    "  end\n"
    "end\n";

class InspectorCommand : public ::testing::Test {
 protected:
  InspectorCommand() : FPath(Ide.Write("Module1.dfm", Form).string()) {}
  TRun Run(std::vector<std::string> AArgs) const {
    AArgs.insert(AArgs.begin(), {"--form", FPath});
    return Ide.Run(std::move(AArgs));
  }
  std::string Saved() const { return KivoIdeTests::ReadFile(FPath); }

  KivoIdeTests::TKivoIde Ide;
  std::string FPath;
};

}  // namespace

TEST_F(InspectorCommand, InspectListsTheEventsUnderTheirHeadingAfterTheProperties) {
  const TRun Inspect = Run({"inspect", "KvTCPServer1"});
  ASSERT_EQ(Inspect.Status, 0) << Inspect.Err;
  const std::string& Out = Inspect.Out;
  const std::size_t Heading = Out.find("\nEvents:\n");
  ASSERT_NE(Heading, std::string::npos) << Out;
  EXPECT_EQ(Out.find("Events:"), Out.rfind("Events:"));
  for (const char* Property :
       {"\nDefaultPort = 80\n", "\nIOHandler = \n", "\nScheduler = KvSchedulerOfThreadPool9\n"})
    EXPECT_LT(Out.find(Property), Heading) << Property << " in\n" << Out;
  EXPECT_GT(Out.find("\nOnExecute = \n"), Heading) << Out;
  std::istringstream Events(Out.substr(Heading + std::string("\nEvents:\n").size()));
  for (std::string Line; std::getline(Events, Line);) EXPECT_TRUE(Line.starts_with("On")) << Line;
}

TEST_F(InspectorCommand, SetWiresAReferenceAndNamesAHandlerAndTheFormStoresBoth) {
  const std::string UsesBefore = Run({"uses"}).Out;
  const TRun Wire = Run({"set", "KvTCPServer1.IOHandler", "KvServerIOHandlerStack1"});
  ASSERT_EQ(Wire.Status, 0) << Wire.Err;
  EXPECT_EQ(Wire.Out, "KvServerIOHandlerStack1\n");
  const TRun Handler = Run({"set", "KvTCPServer1.OnExecute", "KvTCPServer1Execute"});
  ASSERT_EQ(Handler.Status, 0) << Handler.Err;
  EXPECT_NE(Saved().find("    IOHandler = KvServerIOHandlerStack1\n"), std::string::npos)
      << Saved();
  EXPECT_NE(Saved().find("    OnExecute = KvTCPServer1Execute\n"), std::string::npos) << Saved();
  EXPECT_NE(Saved().find("    Scheduler = KvSchedulerOfThreadPool9\n"), std::string::npos)
      << "the reference to a component the form lacks stays:\n"
      << Saved();
  const std::string UsesAfter = Run({"uses"}).Out;
  EXPECT_EQ(UsesAfter.find(UsesBefore), 0u) << UsesAfter;
  EXPECT_NE(("\n" + UsesAfter).find("\nKvContext\n"), std::string::npos) << "the handler's units:\n"
                                                                         << UsesAfter;

  struct Case {
    std::vector<std::string> Args;
    std::string Err;
  };
  const Case Refused[] = {
      {{"set", "KvTCPServer1.IOHandler", "KvTCPClient1"},
       "kivo-ide: KvTCPServer1.IOHandler takes a TKvServerIOHandler of the form; KvTCPClient1 is "
       "a TKvTCPClient\n"},
      {{"set", "KvTCPServer1.IOHandler", "Nowhere"},
       "kivo-ide: KvTCPServer1.IOHandler takes a TKvServerIOHandler of the form; the form has no "
       "component 'Nowhere'\n"},
      {{"set", "KvTCPClient1.IOHandler", "KvServerIOHandlerStack1"},
       "kivo-ide: KvTCPClient1.IOHandler takes a TKvIOHandler of the form; "
       "KvServerIOHandlerStack1 is a TKvServerIOHandlerStack\n"},
  };
  const std::string Before = Saved();
  for (const Case& C : Refused) {
    const TRun R = Run(C.Args);
    EXPECT_EQ(R.Status, 2) << C.Args[2];
    EXPECT_EQ(R.Err, C.Err) << C.Args[2];
  }
  EXPECT_EQ(Saved(), Before);

  const TRun Clear = Run({"set", "KvTCPServer1.IOHandler", ""});
  ASSERT_EQ(Clear.Status, 0) << Clear.Err;
  EXPECT_EQ(Saved().find("IOHandler ="), std::string::npos) << Saved();
}
