// End-to-end: the inspector on the command line: inspect lists the events under their heading
// after the properties, and set wires a reference and names an event's handler in a form file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TRun;

// Scheduler names a component that this form does not declare, so the tests can check that such a
// reference is still listed and survives a save. KvServerIOHandlerStack1 is a value the server's
// IOHandler accepts; KvTCPClient1 is one it refuses.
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

// A command that kivo-ide refuses, and the line it says.
struct TRefusal {
  // Starts at the subcommand, since Run adds the form option. It needs at least three entries,
  // because ExpectRefused labels its failures with Args[2], the value being set.
  std::vector<std::string> Args;
  // The whole of standard error, with the program's prefix and the final newline, as it is
  // compared for equality.
  std::string Err;
};

// GoogleTest builds a new fixture for each test, so each one starts from an unchanged Form. Within
// a test the commands work on one file, so a later command sees what an earlier one saved.
class InspectorCommand : public ::testing::Test {
 protected:
  InspectorCommand() : FPath(Ide.Write("Module1.dfm", Form).string()) {}
  TRun Run(std::vector<std::string> AArgs) const {
    // The form option goes in front of the subcommand, so every command of a test works on the
    // same file.
    AArgs.insert(AArgs.begin(), {"--form", FPath});
    return Ide.Run(std::move(AArgs));
  }
  std::string Saved() const { return KivoIdeTests::ReadFile(FPath); }
  // Each command is refused with its line and status 2, and the form file stays as it was.
  void ExpectRefused(const std::vector<TRefusal>& ARefused) const {
    // Read once for the whole list: the comparison after the loop shows that none of the refusals
    // left a change, but not which command made one.
    const std::string Before = Saved();
    for (const TRefusal& R : ARefused) {
      const TRun Ran = Run(R.Args);
      EXPECT_EQ(Ran.Status, 2) << R.Args[2];
      EXPECT_EQ(Ran.Err, R.Err) << R.Args[2];
    }
    EXPECT_EQ(Saved(), Before);
  }

  // Ide has to stay declared before FPath: members are initialized in declaration order, and
  // FPath's initializer writes the file through Ide.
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
  // A component without events keeps the heading, saying so.
  const TRun NoEvents = Ide.Run({"inspect", "KvAntiFreeze1"});  // of the demo form
  ASSERT_EQ(NoEvents.Status, 0) << NoEvents.Err;
  EXPECT_TRUE(NoEvents.Out.ends_with("\nEvents: none\n")) << NoEvents.Out;
}

// The form's design size is set, read and inspected as the page's inspector shows it; the default
// size where the file stores none.
TEST_F(InspectorCommand, TheFormsDesignSizeIsSetReadAndInspected) {
  EXPECT_EQ(Run({"get", "Module1.Height"}).Out, "300\n");
  const TRun Set = Run({"set", "Module1.Width", "320"});
  EXPECT_EQ(Set.Status, 0) << Set.Err;
  EXPECT_EQ(Set.Out, "320\n");
  EXPECT_NE(Saved().find("  Width = 320\n"), std::string::npos) << Saved();
  EXPECT_EQ(Run({"get", "Module1.Width"}).Out, "320\n");
  EXPECT_EQ(Run({"inspect", "Module1"}).Out,
            "Height = 300\nName = Module1\nTag = 0\nWidth = 320\nEvents: none\n");
  ExpectRefused({{{"set", "Module1.Height", "9"},
                  "kivo-ide: the form's Height is a number of pixels from 16 to 10000\n"}});
}

TEST_F(InspectorCommand, SetWiresAReferenceAndNamesAHandlerAndTheFormStoresBoth) {
  // Taken before the first change, as the base that the list of units is compared with after the
  // handler is set.
  const std::string UsesBefore = Run({"uses"}).Out;
  const TRun Wire = Run({"set", "KvTCPServer1.IOHandler", "KvServerIOHandlerStack1"});
  ASSERT_EQ(Wire.Status, 0) << Wire.Err;
  EXPECT_EQ(Wire.Out, "KvServerIOHandlerStack1\n");
  const TRun Handler = Run({"set", "KvTCPServer1.OnExecute", "KvTCPServer1Execute"});
  ASSERT_EQ(Handler.Status, 0) << Handler.Err;
  // The four spaces and the newline pin the property to its depth inside the component and to its
  // whole value.
  EXPECT_NE(Saved().find("    IOHandler = KvServerIOHandlerStack1\n"), std::string::npos)
      << Saved();
  EXPECT_NE(Saved().find("    OnExecute = KvTCPServer1Execute\n"), std::string::npos) << Saved();
  EXPECT_NE(Saved().find("    Scheduler = KvSchedulerOfThreadPool9\n"), std::string::npos)
      << "the reference to a component the form lacks stays:\n"
      << Saved();
  const std::string UsesAfter = Run({"uses"}).Out;
  // Offset 0 means the earlier output is a prefix of the later one: units are added after the old
  // ones, which keep their order.
  EXPECT_EQ(UsesAfter.find(UsesBefore), 0u) << UsesAfter;
  // The newline put in front lets KvContext match as a whole line even if it is the first.
  EXPECT_NE(("\n" + UsesAfter).find("\nKvContext\n"), std::string::npos) << "the handler's units:\n"
                                                                         << UsesAfter;

  // A component of the wrong class, a name the form lacks, and a server's handler offered to a
  // client, whose IOHandler takes another class. The server is already wired by now, so the
  // unchanged file also shows that a refused set keeps the earlier reference.
  const std::vector<TRefusal> Refused = {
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
  ExpectRefused(Refused);

  // An empty value clears the reference, and the property then leaves the file instead of being
  // stored empty.
  const TRun Clear = Run({"set", "KvTCPServer1.IOHandler", ""});
  ASSERT_EQ(Clear.Status, 0) << Clear.Err;
  EXPECT_EQ(Saved().find("IOHandler ="), std::string::npos) << Saved();
}

// Handlers and components share the form's identifiers, ignoring letter case: a handler's name
// is refused where it stands for something else, and taken as the handler it already names.
TEST_F(InspectorCommand, AHandlerNameIsTheFormsIdentifierOfOneHandler) {
  // The refusals below depend on this: it ties the name KvTCPServer1Execute to the type
  // TKvServerThreadEvent, which OnConnected does not take.
  ASSERT_EQ(Run({"set", "KvTCPServer1.OnExecute", "KvTCPServer1Execute"}).Status, 0);
  const std::string Takes =
      "kivo-ide: KvTCPClient1.OnConnected takes the name of a TNotifyEvent "
      "handler, or nothing for none; ";
  // Names are matched ignoring case but reported as first spelt, so kvtcpserver1EXECUTE is
  // answered with KvTCPServer1Execute. The two cases that set Name test the other direction, a
  // component that asks for a handler's name or a reserved word, and have their own wording
  // without Takes.
  const std::vector<TRefusal> Refused = {
      {{"set", "KvTCPClient1.OnConnected", "KvTCPServer1Execute"},
       Takes + "KvTCPServer1Execute handles TKvServerThreadEvent events\n"},
      {{"set", "KvTCPClient1.OnConnected", "kvtcpserver1EXECUTE"},
       Takes + "KvTCPServer1Execute handles TKvServerThreadEvent events\n"},
      {{"set", "KvTCPClient1.OnConnected", "kvtcpserver1"},
       Takes + "kvtcpserver1 is the name of the component KvTCPServer1\n"},
      {{"set", "KvTCPClient1.OnConnected", "Module1"}, Takes + "Module1 is the form's name\n"},
      {{"set", "KvTCPClient1.OnConnected", "name"},
       Takes + "Name is the property of every component's name\n"},
      {{"set", "KvTCPClient1.OnConnected", "Begin"}, Takes + "'Begin' is a reserved word\n"},
      {{"set", "KvTCPClient1.OnConnected", std::string(256, 'a')},
       Takes + "an identifier is at most 255 characters long; this one has 256\n"},
      {{"set", "KvTCPClient1.Name", "KVTCPSERVER1EXECUTE"},
       "kivo-ide: KVTCPSERVER1EXECUTE is the name of the handler KvTCPServer1Execute: components "
       "and handlers share the form's identifiers, ignoring letter case\n"},
      {{"set", "KvTCPClient1.Name", "end"}, "kivo-ide: 'end' is a reserved word\n"},
  };
  ExpectRefused(Refused);

  // One letter and 254 more make 255 characters, the longest name accepted, next to the 256
  // refused above.
  ASSERT_EQ(Run({"set", "KvTCPClient1.OnConnected", "a" + std::string(254, 'b')}).Status, 0);
  // An event of the handler's own type takes the handler, spelt as it is.
  const TRun Same = Run({"set", "KvTCPServer1.OnConnect", "kvtcpserver1execute"});
  ASSERT_EQ(Same.Status, 0) << Same.Err;
  EXPECT_NE(Saved().find("    OnConnect = KvTCPServer1Execute\n"), std::string::npos) << Saved();
}
