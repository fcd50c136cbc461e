// End-to-end: kivo-ide designing a form file with --form: a set or an edit rewrites only the
// property it changed, a set that changes nothing and every other command leave the file
// untouched, and a damaged or missing form is refused with its place. Also the help, the
// nearest-name hints and the tour's layout.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "AtomicFile.hpp"
#include "KivoIdeRun.hpp"
#include "System.QuotedText.hpp"
#include "NearestName.hpp"

namespace fs = std::filesystem;
using KivoIdeTests::TRun;
using System::String;

namespace {

// A data module as another tool wrote it: CR LF line breaks, classes and properties that this
// IDE does not know, a bindings collection with a host name in it.
const String Form =
    "object MainModule: TMainModule\r\n"
    "  OldCreateOrder = False\r\n"
    "  Height = 300\r\n"
    "  object KvTCPServer1: TKvTCPServer\r\n"
    "    Bindings = <\r\n"
    "      item\r\n"
    "        IP = '0.0.0.0'\r\n"
    "        Port = 80\r\n"
    "      end\r\n"
    "      item\r\n"
    "        IP = 'localhost'\r\n"
    "        Port = 8080\r\n"
    "      end>\r\n"
    "    DefaultPort = 80\r\n"
    "    OnExecute = KvTCPServer1Execute\r\n"
    "    Left = 40\r\n"
    "    Top = 16\r\n"
    "    FutureSetting = 'kept as it is'\r\n"
    "  end\r\n"
    "  object Gauge1: TVendorGauge\r\n"
    "    Needle.Colour = $00FF00\r\n"
    "    Ranges = <\r\n"
    "      item\r\n"
    "        Low = -1.5e3\r\n"
    "      end>\r\n"
    "  end\r\n"
    "end\r\n";

// googletest builds a fresh fixture for each TEST_F, so every test starts from its own copy of
// Form on disk, and a form that one test damages, renames or locks is not seen by the next.
class FormFileCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPath = (Ide.Dir() / "MainModule.dfm").string();
    AtomicFile::SaveFile(FPath, Form);
  }

  // kivo-ide on the form file.
  TRun Run(std::vector<String> AArgs) const {
    // The option goes before the command's own words, so {"get", "X"} becomes --form, the path,
    // get, X. An empty list leaves only the option and its path, which is how a test asks for the
    // tour of this form.
    AArgs.insert(AArgs.begin(), {"--form", FPath});
    return Ide.Run(std::move(AArgs));
  }

  // The file's identity and time: a rewrite, even with the same text, changes them.
  String Stamp() const {
    struct stat Info {};
    ::stat(FPath.c_str(), &Info);
    // Inode, seconds and nanoseconds together: a save that puts a new file in place shows in the
    // first, one that writes into the same file shows in the times, even within one second.
    return std::to_string(Info.st_ino) + "/" + std::to_string(Info.st_mtim.tv_sec) + "." +
           std::to_string(Info.st_mtim.tv_nsec);
  }

  KivoIdeTests::TKivoIde Ide;
  String FPath;
};

}  // namespace

TEST_F(FormFileCommandTest, ASetRewritesOnlyTheBindingsAndKeepsEverythingElse) {
  const TRun Set = Run({"set", "KvTCPServer1.Bindings", "0.0.0.0:21,[::1]:22"});
  ASSERT_EQ(Set.Status, 0) << Set.Err;
  EXPECT_EQ(Set.Out, "0.0.0.0:21,[::1]:22\n");
  const std::size_t Start = Form.find("<\r\n");
  const std::size_t End = Form.find("end>") + 4;
  String Expected = Form;
  Expected.replace(Start, End - Start,
                   "<\r\n"
                   "      item\r\n"
                   "        IP = '0.0.0.0'\r\n"
                   "        Port = 21\r\n"
                   "      end\r\n"
                   "      item\r\n"
                   "        IP = '::1'\r\n"
                   "        IPVersion = Kv_IPv6\r\n"
                   "        Port = 22\r\n"
                   "      end>");
  EXPECT_EQ(AtomicFile::LoadFile(FPath), Expected);
  EXPECT_EQ(std::distance(fs::directory_iterator(Ide.Dir()), {}), 3);  // no file left beside it

  const TRun Get = Run({"get", "KvTCPServer1.Bindings"});
  EXPECT_EQ(Get.Out, "0.0.0.0:21,[::1]:22\n");
}

TEST_F(FormFileCommandTest, ASetToTheValueItHasAndReadingCommandsLeaveTheFileUntouched) {
  // Taken before the first command and compared only after the last, so one rewrite by any command
  // in the list fails the test, even if it wrote the same text.
  const String Before = Stamp();
  const std::vector<std::vector<String>> Commands = {
      {"set", "KvTCPServer1.DefaultPort", "80"},
      {"set", "KvTCPServer1.OnExecute", "KvTCPServer1Execute"},
      {"components"},
      {"inspect", "KvTCPServer1"},
      {"get", "KvTCPServer1.Bindings"},
      {"verbs", "KvTCPServer1"},
      {"uses"},
      {"info"},
      {"palette"},
      {"about-box"},
  };
  for (const auto& Command : Commands) {
    const TRun R = Run(Command);
    EXPECT_EQ(R.Status, 0) << Command[0] << ": " << R.Err;
  }
  EXPECT_EQ(Stamp(), Before);
  EXPECT_EQ(AtomicFile::LoadFile(FPath), Form);
  // Gauge1 is missing from the list because its class is unknown to the package, though the file
  // still holds it.
  EXPECT_EQ(Run({"components"}).Out, "KvTCPServer1: TKvTCPServer\n");
  EXPECT_EQ(Run({"uses"}).Out, "KvContext\n");  // the form's assigned OnExecute needs it
  EXPECT_EQ(Run({"get", "KvTCPServer1.Bindings"}).Out, "0.0.0.0:80,localhost:8080\n");
}

TEST_F(FormFileCommandTest, ValuesArePrintedAsTheyAreAndEscapedWhenTheyHoldUnprintableBytes) {
  const struct {
    String Written;
    String Printed;
  } Cases[] = {
      {"'C:\\tmp\\a b \xE2\x82\xAC'", "C:\\tmp\\a b \xE2\x82\xAC\n"},
      {"'C:\\a'#0'b'#27'[2J'", "C:\\\\a\\x00b\\x1B[2J\n"},
  };
  for (const auto& C : Cases) {
    AtomicFile::SaveFile(FPath, "object M: TDataModule\n  object C1: TKvTCPClient\n    Host = " +
                                    C.Written + "\n  end\nend\n");
    const TRun R = Run({"get", "C1.Host"});
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(R.Out, C.Printed) << C.Written;
    // The leading line break ties the match to the start of a row, and the one that ends C.Printed
    // ties it to the row's end, so the inspector must show the value exactly as get does.
    const String Row = "\nHost = " + C.Printed;
    EXPECT_NE(Run({"inspect", "C1"}).Out.find(Row), String::npos) << C.Written;
  }
  // Works on the form left by the last case. The escape byte now comes in as an argument and must
  // be escaped on the way out; a zero byte cannot be tried this way, since arguments end at one.
  EXPECT_EQ(Run({"set", "C1.Host", "a\x1B[2J"}).Out, "a\\x1B[2J\n");
}

TEST_F(FormFileCommandTest, ADamagedOrMissingFormIsRefusedWithItsPlace) {
  String Damaged = Form;
  // Takes the = away. In "  Height 300" the name fills columns 3 to 8 and 300 starts at column 10,
  // on the third line, which is the place the message must give.
  Damaged.replace(Damaged.find("Height = 300"), 12, "Height 300");
  AtomicFile::SaveFile(FPath, Damaged);
  const String Before = Stamp();
  const TRun R = Run({"set", "KvTCPServer1.DefaultPort", "21"});
  EXPECT_EQ(R.Status, 2);
  EXPECT_EQ(R.Out, "");
  EXPECT_EQ(R.Err, "kivo-ide: " + System::QuotedText::Quote(FPath) + ": line 3, column 10: expected '=', found '300'\n");
  EXPECT_EQ(Stamp(), Before);
  EXPECT_EQ(AtomicFile::LoadFile(FPath), Damaged);

  // This form is well formed, but its value does not fit: 70000 is above 65535, the highest port.
  // The refusal comes on loading, so even a command that only lists components meets it, with the
  // place of the value and not of its name.
  AtomicFile::SaveFile(FPath,
                       "object M: T\n  object KvTCPServer1: TKvTCPServer\n"
                       "    DefaultPort = 70000\n  end\nend\n");
  EXPECT_EQ(Run({"components"}).Err, "kivo-ide: " + System::QuotedText::Quote(FPath) +
                                         ": line 3, column 19: invalid value for "
                                         "KvTCPServer1.DefaultPort: 70000 is out of range\n");

  const String Missing = (Ide.Dir() / "none.dfm").string();
  // Calls Ide.Run itself, because the fixture's Run would put in the path of the form that exists.
  const TRun NoFile = Ide.Run({"--form", Missing, "components"});
  EXPECT_EQ(NoFile.Status, 2);
  EXPECT_EQ(NoFile.Err, "kivo-ide: cannot open " + System::QuotedText::Quote(Missing) + ": No such file or directory\n");
  EXPECT_FALSE(fs::exists(Missing));
}

TEST_F(FormFileCommandTest, ASaveThatCannotWriteIsRefusedWithItsReasonAndLeavesTheFileAsItWas) {
  ASSERT_EQ(::chmod(FPath.c_str(), 0444), 0);  // no write bit: refused also for the superuser
  const TRun ReadOnly = Run({"set", "KvTCPServer1.DefaultPort", "21"});
  EXPECT_EQ(ReadOnly.Status, 2);
  EXPECT_EQ(ReadOnly.Err, "kivo-ide: " + System::QuotedText::Quote(FPath) + " is read-only; not saved\n");
  // The write bit must be back before the next part, or the save would be refused as read-only and
  // never reach the size limit.
  ASSERT_EQ(::chmod(FPath.c_str(), 0644), 0);

  rlimit Before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Before), 0);
  rlimit Small = Before;
  // Only the soft limit is lowered. The hard one stays, so the old value can be set again without
  // privileges.
  Small.rlim_cur = 256;  // the form is larger: its save passes the file-size limit
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
  // The program inherits the limit from this process, which is why it is set here and lifted
  // straight after the run, before the checks. Passing it also raises SIGXFSZ, whose default
  // action ends a process, so the expected status and message need a program that outlives the
  // signal.
  const TRun TooLarge = Run({"set", "KvTCPServer1.DefaultPort", "21"});
  ::setrlimit(RLIMIT_FSIZE, &Before);
  EXPECT_EQ(TooLarge.Status, 2);
  EXPECT_EQ(TooLarge.Err, "kivo-ide: cannot write " + System::QuotedText::Quote(FPath) + ": " + std::strerror(EFBIG) + "\n");

  // The failed save had room for 256 bytes only, so a writer that worked directly on the form
  // would have left it cut short here.
  EXPECT_EQ(AtomicFile::LoadFile(FPath), Form);
  EXPECT_EQ(std::distance(fs::directory_iterator(Ide.Dir()), {}), 3);  // the form, out and err
}

TEST(NearestName, FindsTheNameFewestEditsAway) {
  const std::vector<String> Names = {"Bindings", "DefaultPort", "OnExecute", "Active"};
  struct Case {
    String Typed;
    String Nearest;
  };
  // The typed names that get a hint are one edit away: a swap, a change of case that costs
  // nothing, or one letter left out, as in DefaultPrt. An empty Nearest means that no name is
  // close enough to offer.
  const Case Cases[] = {
      {"Bindigns", "Bindings"},  // two neighbours swapped
      {"bindings", "Bindings"},  // letter case does not count
      {"DefaultPrt", "DefaultPort"}, {"OnExecut", "OnExecute"},
      {"Activ", "Active"},           {"zzzzzzzz", ""},  // none is near: no hint
  };
  for (const Case& C : Cases) EXPECT_EQ(NearestName::NearestName(C.Typed, Names), C.Nearest);
  // With no names to choose from, both functions give an empty string instead of failing.
  EXPECT_EQ(NearestName::NearestName("x", {}), "");
  EXPECT_EQ(NearestName::NearestHint("x", {}), "");
}

TEST_F(FormFileCommandTest, HelpAndOneLineWithTheNearestNameForWhatIsUnknown) {
  const TRun Help = Ide.Run({"--help"});
  EXPECT_EQ(Help.Status, 0);
  EXPECT_NE(Help.Out.find("\n  --form FILE "), String::npos) << Help.Out;
  EXPECT_NE(Help.Out.find("\n  set COMPONENT.PROPERTY TEXT "), String::npos) << Help.Out;
  const TRun SetHelp = Ide.Run({"set", "--help"});
  EXPECT_EQ(SetHelp.Status, 0);
  // rfind from offset 0 can match only at the very start, so this checks that the help begins with
  // the usage line and lets the rest of its text vary.
  EXPECT_EQ(SetHelp.Out.rfind("usage: kivo-ide [OPTIONS] set COMPONENT.PROPERTY TEXT\n\nset: ", 0),
            0u)
      << SetHelp.Out;

  // The status tells the two kinds of mistake apart: 1 for a command that does not exist, 2 for a
  // known command whose component or property is not found.
  struct Case {
    std::vector<String> Args;
    int Status;
    String FirstLine;
  };
  const Case Cases[] = {
      {{"inspekt", "KvTCPServer1"},
       1,
       "kivo-ide: unknown command 'inspekt'; the nearest is 'inspect'"},
      {{"get", "KvTCPSrever1.Bindings"},
       2,
       "kivo-ide: Unknown component 'KvTCPSrever1' on MainModule; the nearest is 'KvTCPServer1'"},
      {{"set", "KvTCPServer1.DefaultPrt", "21"},
       2,
       "kivo-ide: Unknown property 'DefaultPrt' of KvTCPServer1 (TKvTCPServer); the nearest is "
       "'DefaultPort'"},
  };
  for (const Case& C : Cases) {
    const TRun R = Run(C.Args);
    EXPECT_EQ(R.Status, C.Status) << C.Args[0];
    // Compares only the text before the first line break, so more lines may follow. If there is no
    // break, find gives npos and substr takes the whole text.
    EXPECT_EQ(R.Err.substr(0, R.Err.find('\n')), C.FirstLine);
  }
  // One of the refused commands is a set, so the form must still be as it was.
  EXPECT_EQ(AtomicFile::LoadFile(FPath), Form);
}

TEST_F(FormFileCommandTest, TheTourShowsEachPartUnderItsHeadingInOrder) {
  // Runs without --form, so this tour shows the demo form; the fixture's Run({}) further down
  // tours the form file.
  const TRun Tour = Ide.Run({});
  ASSERT_EQ(Tour.Status, 0) << Tour.Err;
  std::size_t At = 0;
  for (const char* Heading :
       {"A tour of the design-time package ", "\nPackage information, read from the file",
        "\n  Description: Kivo 10 Core Design Time\n", "\nLoaded\n",
        "\n  Registered KvRegisterCore\n",
        "\nPalette: 26 components on 5 pages, 25 with a bitmap\n", "\nIDE About box\n",
        "\nDemo form DataModule1: ", "\n  KvTCPServer1: TKvTCPServer\n",
        "\nInspector: KvTCPServer1", "\n  Bindings = 0.0.0.0:80,[::]:80 [...]\n",
        "\nVerbs of KvTCPServer1\n  0: ", "\nUnits the form needs\n", "\nUnloaded\n"}) {
    // Each search starts where the last heading was found, which enforces the order. It starts at
    // that heading's first character and not after its end, so the line break that closes one
    // heading may also open the next.
    const std::size_t Found = Tour.Out.find(Heading, At);
    // Stops at the first heading missing, because npos would be no use as the start of the next
    // search.
    ASSERT_NE(Found, String::npos) << Heading << " after offset " << At << " in\n" << Tour.Out;
    At = Found;
  }
  const TRun OnFile = Run({});  // the tour of a form file names it as the form, not the demo
  EXPECT_NE(OnFile.Out.find("\nForm MainModule: TMainModule\n  KvTCPServer1: TKvTCPServer\n"),
            String::npos)
      << OnFile.Out;
  EXPECT_EQ(AtomicFile::LoadFile(FPath), Form);
}

TEST_F(FormFileCommandTest, TheTourShowsTheFirstComponentWithBindingsElseTheFirstOfTheLibrary) {
  struct Case {
    String Components;  // the objects of the form
    String Shown;       // the component whose inspector and verbs the tour shows; none: empty
  };
  // Freeze stands first but has no bindings, so Resolver wins. In the second form nothing has
  // bindings, and Gauge1 is passed over as foreign to the library, so Client is shown. The last
  // form has only a foreign object and gets a notice, yet the tour still runs to its end.
  const Case Cases[] = {
      {"  object Freeze: TKvAntiFreeze\n  end\n"
       "  object Resolver: TKvUDPServer\n    DefaultPort = 53\n  end\n",
       "Resolver"},
      {"  object Gauge1: TVendorGauge\n  end\n  object Client: TKvTCPClient\n  end\n"
       "  object Freeze: TKvAntiFreeze\n  end\n",
       "Client"},
      {"  object Gauge1: TVendorGauge\n  end\n", ""},
  };
  for (const Case& C : Cases) {
    const String Text = "object Other: TDataModule\n" + C.Components + "end\n";
    AtomicFile::SaveFile(FPath, Text);
    const TRun Tour = Run({});
    EXPECT_EQ(Tour.Status, 0) << Tour.Err;
    const std::vector<String> Expected =
        C.Shown.empty()
            ? std::vector<String>{"\nNo component of the library on the form: no inspector or "
                                  "verbs to show\n"}
            : std::vector<String>{"\nInspector: " + C.Shown + " ([...]: the property has a dialog)\n",
                                  "\n  Name = " + C.Shown + "\n", "\nVerbs of " + C.Shown + "\n  0: "};
    for (const String& E : Expected) EXPECT_NE(Tour.Out.find(E), String::npos) << E << Tour.Out;
    EXPECT_NE(Tour.Out.find("\nUnloaded\n"), String::npos) << Tour.Out;
    EXPECT_EQ(AtomicFile::LoadFile(FPath), Text);
  }
}

TEST_F(FormFileCommandTest, ACancelledEditDropsTheHostNameAndSavesOnlyBecauseThatChanged) {
  const String Script = (Ide.Dir() / "cancel.txt").string();
  AtomicFile::SaveFile(Script, "key Escape\n");
  const TRun Edit = Run({"--script", Script, "edit", "KvTCPServer1.Bindings"});
  ASSERT_EQ(Edit.Status, 0) << Edit.Err;
  // Escape does not bring the old list back: localhost is no address, so its binding is gone once
  // the dialog has opened, and cancelling returns the list as it then stood.
  EXPECT_EQ(Edit.Out, "0.0.0.0:80\n");  // the dialog opened without the host name's binding
  String Expected = Form;
  const std::size_t Start = Form.find("<\r\n");
  // Only the first item remains, and its end now carries the > that closed the second.
  Expected.replace(Start, Form.find("end>") + 4 - Start,
                   "<\r\n"
                   "      item\r\n"
                   "        IP = '0.0.0.0'\r\n"
                   "        Port = 80\r\n"
                   "      end>");
  EXPECT_EQ(AtomicFile::LoadFile(FPath), Expected);

  // The new stamp is needed because the first edit did save. From here the list holds addresses
  // only, so opening the dialog drops nothing and there is no change to write.
  const String Before = Stamp();  // a second cancelled edit changes nothing: no write
  EXPECT_EQ(Run({"--script", Script, "edit", "KvTCPServer1.Bindings"}).Status, 0);
  EXPECT_EQ(Stamp(), Before);
}

// An address typed into the dialog that is not one is dropped when OK gives the list back, and
// named, as the entries dropped when the dialog opened are.
TEST_F(FormFileCommandTest, AnEditNamesWhatOkDropsOfWhatWasTyped) {
  const String Script = (Ide.Dir() / "ok.txt").string();
  AtomicFile::SaveFile(Script,
                       "select lbBindings 0\npaste edtIPAddress 1.2.3.999\nidle\nclick btnOk\n");
  const TRun Edit = Run({"--script", Script, "edit", "KvTCPServer1.Bindings"});
  ASSERT_EQ(Edit.Status, 0) << Edit.Err;
  // Searches the error text instead of comparing all of it, since the localhost binding dropped on
  // opening is named there too.
  EXPECT_NE(Edit.Err.find("kivo-ide: dropped \"1.2.3.999:80\": "), String::npos) << Edit.Err;
}

TEST_F(FormFileCommandTest, ARenameRewritesOnlyTheObjectsHeader) {
  const TRun Set = Run({"set", "KvTCPServer1.Name", "Server1"});
  ASSERT_EQ(Set.Status, 0) << Set.Err;
  String Expected = Form;
  Expected.replace(Expected.find("KvTCPServer1: TKvTCPServer"), 12, "Server1");
  // Its handler of the default name is renamed with it.
  Expected.replace(Expected.find("KvTCPServer1Execute"), 19, "Server1Execute");
  EXPECT_EQ(AtomicFile::LoadFile(FPath), Expected);
  EXPECT_EQ(Run({"components"}).Out, "Server1: TKvTCPServer\n");
}

TEST_F(FormFileCommandTest, ANameIsAnIdentifierUniqueOnTheFormAndTheRefusalNamesTheRule) {
  const String Unique = ": a component's name is unique on the form";
  struct Case {
    String Name;
    String Error;
  };
  // The last case differs from MainModule in letter case alone and is still refused: the form
  // shares one set of names with its components.
  const Case Cases[] = {
      {"", "A component's name cannot be empty: it is an identifier, unique on the form"},
      {"9lives",
       "'9lives' is not an identifier: a component's name starts with a letter or _ and holds "
       "only letters, digits and _"},
      {"Server 1",
       "'Server 1' is not an identifier: a component's name starts with a letter or _ and "
       "holds only letters, digits and _"},
      {"mainmodule", "mainmodule is the form's name" + Unique +
                         ", the form's own name included, ignoring letter case"},
  };
  for (const Case& C : Cases) {
    const TRun R = Run({"set", "KvTCPServer1.Name", C.Name});
    EXPECT_EQ(R.Status, 2) << C.Name;
    EXPECT_EQ(R.Err, "kivo-ide: " + C.Error + "\n");
  }
  EXPECT_EQ(AtomicFile::LoadFile(FPath), Form);
  // The second object has no name, so commands reach it by its place, counted from 1: A1 is the
  // first and #2 the second.
  AtomicFile::SaveFile(FPath,
                       "object MainModule: TMainModule\n  object A1: TKvTCPServer\n  end\n"
                       "  object TKvTCPServer\n    DefaultPort = 81\n  end\nend\n");
  EXPECT_EQ(Run({"set", "#2.Name", "a1"}).Err,
            "kivo-ide: a1 is the name of A1 already" + Unique + ", ignoring letter case\n");
  // The search for a clash must leave out the component being named, or setting the name it
  // already has would be refused.
  EXPECT_EQ(Run({"set", "A1.Name", "A1"}).Status, 0);  // its own name again is no clash

  // An object without a name is read and kept, listed by its place, and can be named.
  EXPECT_EQ(Run({"components"}).Out, "A1: TKvTCPServer\n#2: TKvTCPServer\n");
  EXPECT_EQ(Run({"get", "#2.DefaultPort"}).Out, "81\n");
  const TRun Named = Run({"set", "#2.Name", "Server2"});
  EXPECT_EQ(Named.Status, 0) << Named.Err;
  // Naming the object puts the name and a colon before the class in its header; every other byte
  // stays.
  EXPECT_EQ(AtomicFile::LoadFile(FPath),
            "object MainModule: TMainModule\n  object A1: TKvTCPServer\n  end\n"
            "  object Server2: TKvTCPServer\n    DefaultPort = 81\n  end\nend\n");

  // An object of a class the package does not know holds its name on the form too.
  const String WithUnknown = "object MainModule: TMainModule\n  object A1: TKvTCPServer\n  end\n"
                             "  object Mystery1: TFoo\n  end\nend\n";
  AtomicFile::SaveFile(FPath, WithUnknown);
  // Mystery1 is not among the components, since its class is unknown, so the check has to look at
  // the objects of the file as well. The message gives the class, TFoo, to show what holds the
  // name.
  const TRun Taken = Run({"set", "A1.Name", "MYSTERY1"});
  EXPECT_EQ(Taken.Status, 2);
  EXPECT_EQ(Taken.Err, "kivo-ide: MYSTERY1 is the name of an object of class TFoo in the form file "
                       "already" + Unique + ", ignoring letter case\n");
  EXPECT_EQ(AtomicFile::LoadFile(FPath), WithUnknown);
}
