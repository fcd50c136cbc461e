// The Binding Editor worked as a person works it: New, Delete, the port box, the address box and
// the IP version, through input scripts and the snapshots they dump.
#include "BindingEditorFixture.hpp"

using namespace BindingEditorFixture;

namespace {
// Builds one script line with its line end, so calls can be joined into a script: Pick("edtPort",
// 0) gives "pick edtPort 0". It serves port lines whose position is known only at run time, from
// PortLine.
String Pick(const char* ABox, int ALine) {
  return String("pick ") + ABox + " " + std::to_string(ALine) + "\n";
}
}  // namespace

TEST_F(BindingEditor, LoadedBindingsShowWithNoLineSelected) {
  TKvDsnPropEdBindingVCL Dialog;
  // The third entry has a host name in place of a numeric address, and loading drops it: two lines
  // show and GetList returns two bindings. A host name typed into the address box is kept, as a
  // later test shows.
  Dialog.SetList("0.0.0.0:80,[::]:81,localhost:82");
  // Escape makes Run return false, yet the dump taken before it is still read back into Dumps.
  ASSERT_FALSE(Run(Dialog, "dump\nkey Escape\n"));
  EXPECT_EQ(Control(Dumps[0], "lbBindings")["items"], json::parse(R"(["0.0.0.0:80","[::]:81"])"));
  EXPECT_EQ(Control(Dumps[0], "lbBindings")["itemIndex"], -1);
  for (const char* Name : {"lblIPAddress", "edtIPAddress", "lblPort", "edtPort", "rdoBindingType"})
    EXPECT_EQ(Control(Dumps[0], Name)["enabled"], false) << Name;
  EXPECT_EQ(Dialog.GetList(), "0.0.0.0:80,[::]:81");

  // The same dialog is loaded again, which shows that SetList replaces the earlier bindings and
  // does not add to them.
  Dialog.SetList("");
  ASSERT_FALSE(Run(Dialog, "dump\nkey Escape\n"));
  EXPECT_EQ(Control(Dumps[0], "lbBindings")["items"], json::array());
  EXPECT_EQ(Dialog.GetList(), "");

  // A collection handed over is copied: later changes to it stay out of the dialog.
  KvSocketHandle::TKvSocketHandles Given;
  // Filling replaces what the collection held, so the second call, with an empty list, empties
  // Given after the dialog has taken it over.
  KvDsnPropEdBindingVCL::FillHandleList("10.0.0.1:1,[::1]:2", Given);
  Dialog.SetHandles(&Given);
  KvDsnPropEdBindingVCL::FillHandleList("", Given);
  ASSERT_TRUE(Run(Dialog, "dump\nselect lbBindings 1\ndump\nkey Enter\n"));
  EXPECT_EQ(Control(Dumps[0], "lbBindings")["items"], json::parse(R"(["10.0.0.1:1","[::1]:2"])"));
  EXPECT_EQ(Control(Dumps[0], "lbBindings")["itemIndex"], -1);
  EXPECT_EQ(Control(Dumps[1], "edtIPAddress")["text"], "::1");
  EXPECT_EQ(Dialog.GetList(), "10.0.0.1:1,[::1]:2");
}

TEST_F(BindingEditor, NewAppendsAndSelectsABindingOnTheDefaultPort) {
  TKvDsnPropEdBindingVCL Dialog;
  // Port 21 is one of the two ports the fake stack names, so the port box can show "21: ftp" for
  // the new binding.
  Dialog.SetDefaultPort(21);
  ASSERT_TRUE(Run(Dialog, "click btnNew\ndump\nkey Enter\n"));
  const json& Form = Dumps.at(0);
  EXPECT_EQ(Control(Form, "lbBindings")["items"], json::parse(R"(["0.0.0.0:21"])"));
  EXPECT_EQ(Control(Form, "lbBindings")["itemIndex"], 0);
  const json& Address = Control(Form, "edtIPAddress");
  EXPECT_EQ(Address["enabled"], true);
  EXPECT_EQ(Address["color"], "clWindow");
  EXPECT_EQ(Address["text"], "0.0.0.0");
  EXPECT_EQ(Address["items"], json::parse(R"(["0.0.0.0","127.0.0.1","127.0.0.1","192.0.2.7"])"));
  const json& Port = Control(Form, "edtPort");
  EXPECT_EQ(Port["enabled"], true);
  EXPECT_EQ(Port["color"], "clWindow");
  EXPECT_EQ(Port["text"], "21: ftp");
  EXPECT_EQ(Port["itemIndex"], PortLine(21));
  EXPECT_EQ(Control(Form, "rdoBindingType")["itemIndex"], 0);
  for (const char* Name : {"lblIPAddress", "lblPort", "rdoBindingType", "btnDelete"})
    EXPECT_EQ(Control(Form, Name)["enabled"], true) << Name;
  EXPECT_EQ(Dialog.GetList(), "0.0.0.0:21");
}

TEST_F(BindingEditor, PortBoxTextStandsForItsLeadingDigits) {
  TKvDsnPropEdBindingVCL Dialog;
  Dialog.SetList("0.0.0.0:21");
  // Each step is followed by a dump, so Dumps lines up with the Expected table. Clearing the box
  // gives port 0. Typing 8x0 leaves "80", the letter being dropped. Picking the line of port 80
  // shows its names but keeps the port.
  ASSERT_TRUE(Run(Dialog,
                  "select lbBindings 0\n"
                  "clear edtPort\ndump\n"
                  "type edtPort 8x0\ndump\n" +
                      Pick("edtPort", PortLine(80)) + "dump\n" + Pick("edtPort", 0) + "dump\n" +
                      Pick("edtPort", PortLine(443)) + "dump\nkey Enter\n"));
  const struct {
    const char* Line;
    const char* PortText;
  } Expected[] = {{"0.0.0.0:0", ""},
                  {"0.0.0.0:80", "80"},
                  {"0.0.0.0:80", "80: http,www"},
                  {"0.0.0.0:0", "0: Any"},
                  {"0.0.0.0:0", ""}};  // a well-known port without a name: an empty line
  // The count is asserted first because the loop uses the index of each dump to read Expected.
  ASSERT_EQ(Dumps.size(), std::size(Expected));
  for (std::size_t I = 0; I < Dumps.size(); ++I) {
    EXPECT_EQ(Control(Dumps[I], "lbBindings")["items"][0], Expected[I].Line) << I;
    EXPECT_EQ(Control(Dumps[I], "edtPort")["text"], Expected[I].PortText) << I;
  }
}

TEST_F(BindingEditor, PortBoxShowsThePortsLineOrElseItsNumber) {
  TKvDsnPropEdBindingVCL Dialog;
  Dialog.SetList("0.0.0.0:80,0.0.0.0:8081,0.0.0.0:0");
  Run(Dialog,
      "select lbBindings 0\ndump\nselect lbBindings 1\ndump\nselect lbBindings 2\ndump\n"
      "key Escape\n");
  EXPECT_EQ(Control(Dumps[0], "edtPort")["itemIndex"], PortLine(80));
  // Port 8081 is not in the port list, so no line is selected and the box shows the bare number.
  // Port 0 has a line of its own, "0: Any".
  EXPECT_EQ(Control(Dumps[1], "edtPort")["itemIndex"], -1);
  EXPECT_EQ(Control(Dumps[1], "edtPort")["text"], "8081");
  EXPECT_EQ(Control(Dumps[2], "edtPort")["text"], "0: Any");
}

TEST_F(BindingEditor, PortAbove65535IsLimitedTo65535) {
  // Port 65616 is 65536 + 80, so cutting it to 16 bits would give 80; the result must be 65535.
  // The twenty nines do not fit in 64 bits and must still end at the limit. Text without leading
  // digits counts as port 0.
  const struct {
    const char* Script;
    const char* List;
  } Cases[] = {
      {"paste edtPort 65616\n", "0.0.0.0:65535"},
      {"clear edtPort\ntype edtPort 70000\n", "0.0.0.0:65535"},
      {"paste edtPort 99999999999999999999: far too long\n", "0.0.0.0:65535"},
      {"paste edtPort 65535\n", "0.0.0.0:65535"},
      {"paste edtPort http\n", "0.0.0.0:0"},
  };
  for (const auto& Case : Cases) {
    // A new dialog for each case starts again from port 1, which is none of the expected results,
    // so a script that changed nothing would fail.
    TKvDsnPropEdBindingVCL Dialog;
    Dialog.SetList("0.0.0.0:1");
    Run(Dialog, String("select lbBindings 0\n") + Case.Script + "key Enter\n");
    EXPECT_EQ(Dialog.GetList(), Case.List) << Case.Script;
  }
  // A default port outside the range is limited at both ends: 70000 becomes 65535 and -5 becomes
  // 0.
  for (const auto& [DefaultPort, List] :
       {std::pair{70000, "0.0.0.0:65535"}, std::pair{-5, "0.0.0.0:0"}}) {
    TKvDsnPropEdBindingVCL Dialog;
    Dialog.SetDefaultPort(DefaultPort);
    Run(Dialog, "click btnNew\nkey Enter\n");
    EXPECT_EQ(Dialog.GetList(), List) << DefaultPort;
  }
}

// A key typed over the whole selected text goes through the box's key filter like any other.
TEST_F(BindingEditor, TypingOverTheSelectedPortTextGoesThroughItsKeyFilter) {
  const struct {
    const char* Script;
    const char* List;
  } Cases[] = {
      {"selectall edtPort\ntype edtPort h\n", "0.0.0.0:8081"},
      {"selectall edtPort\ntype edtPort 9\n", "0.0.0.0:9"},
      {"selectall edtPort\ntype edtPort http9\n", "0.0.0.0:9"},
      {"type edtPort 9\n", "0.0.0.0:65535"},
  };
  for (const auto& Case : Cases) {
    TKvDsnPropEdBindingVCL Dialog;
    Dialog.SetList("0.0.0.0:8081");
    Run(Dialog, String("select lbBindings 0\n") + Case.Script + "key Enter\n");
    EXPECT_EQ(Dialog.GetList(), Case.List) << Case.Script;
  }
}

TEST_F(BindingEditor, SwitchingTheVersionResetsTheAddressAndKeepsThePort) {
  TKvDsnPropEdBindingVCL Dialog;
  Dialog.SetList("10.0.0.1:8080");
  ASSERT_TRUE(Run(Dialog,
                  "select lbBindings 0\npick rdoBindingType 1\ndump\n"
                  "pick rdoBindingType 1\ndump\npick rdoBindingType 0\ndump\nkey Enter\n"));
  EXPECT_EQ(Control(Dumps[0], "lbBindings")["items"][0], "[::]:8080");
  EXPECT_EQ(Control(Dumps[0], "edtIPAddress")["text"], "::");
  EXPECT_EQ(Control(Dumps[0], "edtIPAddress")["items"], json::parse(R"(["::","::1","fd00::7"])"));
  EXPECT_EQ(Dumps[1], Dumps[0]);  // the version it already has: nothing changes
  EXPECT_EQ(Control(Dumps[2], "lbBindings")["items"][0], "0.0.0.0:8080");
  // Entry 3 is the last IPv4 address of the fake stack, so the list has been refilled for the
  // version and not just had its text changed.
  EXPECT_EQ(Control(Dumps[2], "edtIPAddress")["items"][3], "192.0.2.7");
  EXPECT_EQ(Dialog.GetList(), "0.0.0.0:8080");
}

TEST_F(BindingEditor, ShowingABindingNeverChangesIt) {
  // The list mixes both versions and each kind of port: 80 with names, 443 without, 8081 outside
  // the port list, and 0. Selecting a line loads the edit controls, and nothing that loading sets
  // off may write a different value back.
  const String List = "127.0.0.1:80,[::1]:443,[fd00::7]:8081,0.0.0.0:7,10.0.0.1:0";
  TKvDsnPropEdBindingVCL Dialog;
  Dialog.SetList(List);
  ASSERT_TRUE(
      Run(Dialog,
          "select lbBindings 1\ndump\nselect lbBindings 0\nselect lbBindings 2\n"
          "select lbBindings 3\nselect lbBindings 4\nselect lbBindings 1\nselect lbBindings -1\n"
          "dump\nkey Enter\n"));
  EXPECT_EQ(Dialog.GetList(), List);
  EXPECT_EQ(Control(Dumps[0], "rdoBindingType")["itemIndex"], 1);
  EXPECT_EQ(Control(Dumps[0], "edtIPAddress")["text"], "::1");
  // Picking the nameless line of port 443 would give an empty text and port 0, so showing such a
  // binding has to put the number itself in the box.
  EXPECT_EQ(Control(Dumps[0], "edtPort")["text"], "443");
  // No line selected: the edit controls are empty and disabled; the group keeps its selection.
  EXPECT_EQ(Control(Dumps[1], "edtPort")["enabled"], false);
  EXPECT_EQ(Control(Dumps[1], "edtIPAddress")["text"], "");
  EXPECT_EQ(Control(Dumps[1], "rdoBindingType")["itemIndex"], 1);
}

TEST_F(BindingEditor, DeletingTheMiddleTheLastAndTheOnlyLine) {
  TKvDsnPropEdBindingVCL Dialog;
  Dialog.SetList("10.0.0.1:1,10.0.0.2:2,10.0.0.3:3");
  ASSERT_TRUE(Run(Dialog,
                  "select lbBindings 1\nclick btnDelete\ndump\nclick btnDelete\ndump\n"
                  "click btnDelete\ndump\nkey Enter\n"));
  const struct {
    const char* Items;
    int Selected;
    const char* Address;
  } Expected[] = {{R"(["10.0.0.1:1","10.0.0.3:3"])", 1, "10.0.0.3"},
                  {R"(["10.0.0.1:1"])", 0, "10.0.0.1"},
                  {"[]", -1, ""}};
  for (std::size_t I = 0; I < std::size(Expected); ++I) {
    EXPECT_EQ(Control(Dumps[I], "lbBindings")["items"], json::parse(Expected[I].Items)) << I;
    EXPECT_EQ(Control(Dumps[I], "lbBindings")["itemIndex"], Expected[I].Selected) << I;
    EXPECT_EQ(Control(Dumps[I], "edtIPAddress")["text"], Expected[I].Address) << I;
  }
  EXPECT_EQ(Control(Dumps[2], "edtIPAddress")["enabled"], false);
  // With nothing left to delete the button goes off again, together with the edit controls.
  EXPECT_EQ(Control(Dumps[2], "btnDelete")["enabled"], false);
  EXPECT_EQ(Dialog.GetList(), "");
}

TEST_F(BindingEditor, DeleteIsDisabledWithNoLineSelectedAndHarmlessWhenRunAnyway) {
  TKvDsnPropEdBindingVCL Dialog;
  Dialog.SetList("10.0.0.1:1,10.0.0.2:2");
  try {
    Run(Dialog, "dump\nclick btnDelete\n");
    ADD_FAILURE() << "a disabled Delete was clicked";
  } catch (const Vcl::EInputScriptError& E) {
    EXPECT_EQ(E.Message(), "script line 2: \"btnDelete\" is disabled");
  }
  EXPECT_EQ(Dumps.size(), 0u);  // the run failed: nothing read back
  // No person can reach this: the action is disabled while no line is selected.
  Dialog.btnBindingsDeleteExecute(nullptr);
  EXPECT_EQ(Dialog.GetList(), "10.0.0.1:1,10.0.0.2:2");
  EXPECT_EQ(Dialog.lbBindings->ItemIndex(), -1);
  EXPECT_FALSE(Dialog.edtIPAddress->Enabled());
}

TEST_F(BindingEditor, TypedHostNameStaysInTheDialog) {
  TKvDsnPropEdBindingVCL Dialog;
  Dialog.SetList("0.0.0.0:80");
  ASSERT_TRUE(Run(Dialog,
                  "select lbBindings 0\nclear edtIPAddress\ntype edtIPAddress my-host\n"
                  "dump\nkey Enter\n"));
  EXPECT_EQ(Control(Dumps[0], "lbBindings")["items"][0], "my-host:80");
  // The typed name reaches GetList unchanged, whereas SetList would have dropped such an entry.
  EXPECT_EQ(Dialog.GetList(), "my-host:80");
}

TEST_F(BindingEditor, KeystrokeRewritesOnlyTheLineThatChanged) {
  TKvDsnPropEdBindingVCL Dialog;
  Dialog.SetList("10.0.0.1:1,10.0.0.2:2,10.0.0.3:3");
  // The counter is reset after loading, so the lines written by SetList are not counted.
  Dialog.lbBindings->Items().ResetCounters();
  Run(Dialog, "select lbBindings 1\nclear edtPort\ntype edtPort 5\nkey Enter\n");
  EXPECT_EQ(Dialog.GetList(), "10.0.0.1:1,10.0.0.2:5,10.0.0.3:3");
  // Clearing the box changes port 2 to 0, and typing 5 changes 0 to 5. Selecting the line adds no
  // write, and neither do the other two lines; rewriting the whole list at each change would count
  // more.
  EXPECT_EQ(Dialog.lbBindings->Items().LineWrites(), 2);  // one for each change of the port
}

TEST_F(BindingEditor, EscapeAndTheCloseBoxCancel) {
  // All three ways out must make Execute return false, here even with an empty list. Each gets its
  // own dialog, so no result carries over.
  for (const char* Script : {"key Escape\n", "close\n", "click btnCancel\n"}) {
    TKvDsnPropEdBindingVCL Dialog;
    EXPECT_FALSE(Run(Dialog, Script)) << Script;
  }
}
