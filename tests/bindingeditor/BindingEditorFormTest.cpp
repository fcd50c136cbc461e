// The Binding Editor as built: its controls as the control table places them, the address lists,
// the port box, the fixed size, the address list writers, and a construction that fails.
#include "BindingEditorFixture.hpp"

using namespace BindingEditorFixture;
using System::Classes::TStringList;

namespace {
// Copies the list into a vector so that one EXPECT_EQ compares count, order and duplicates
// together, and a failure prints both lists in full.
std::vector<String> LinesOf(const System::Classes::TStrings& ALines) {
  std::vector<String> Result;
  for (int I = 0; I < ALines.Count(); ++I) Result.push_back(ALines.Get(I));
  return Result;
}
}  // namespace

TEST_F(BindingEditor, SnapshotAfterConstructionMatchesTheControlTable) {
  TKvDsnPropEdBindingVCL Dialog;
  // Escape closes the dialog after the dump, which is why Run gives false here. The script has to
  // end with something that closes the form, because a modal form that runs out of input raises
  // EInputEnded.
  ASSERT_FALSE(Run(Dialog, "dump\nkey Escape\n"));
  const json& Form = Dumps.at(0);
  EXPECT_EQ(Form["class"], "TKvDsnPropEdBindingVCL");
  EXPECT_EQ(Form["caption"], "Binding Editor");
  // The client area and the outer size are both pinned: the frame adds 6 to the width (472 + 6 =
  // 478) and 29 to the height (225 + 29 = 254).
  EXPECT_EQ(Form["clientWidth"], 472);
  EXPECT_EQ(Form["clientHeight"], 225);
  EXPECT_EQ(Form["width"], 478);
  EXPECT_EQ(Form["height"], 254);
  EXPECT_EQ(Form["font"], json::parse(R"({"name":"MS Sans Serif","height":-11,
                                          "color":"clBtnText","style":[]})"));

  // One expected control. A null Caption or a negative TabOrder turns that comparison off for the
  // row; it does not assert that the dump lacks the value.
  struct TRow {
    const char* Name;
    const char* Class;
    int Left, Top, Width, Height;
    const char* Caption;  // null: none
    bool Enabled;
    int TabOrder;  // -1: not windowed
  };
  // The focus runs OK, Cancel, list, New, Delete, address, port, IP version.
  const TRow Rows[] = {
      {"lblBindings", "TLabel", 8, 8, 35, 13, "&Binding", true, -1},
      {"lbBindings", "TListBox", 8, 24, 137, 161, nullptr, true, 2},
      {"btnNew", "TButton", 152, 72, 75, 25, "&New", true, 3},
      {"btnDelete", "TButton", 152, 104, 75, 25, "&Delete", false, 4},
      {"lblIPAddress", "TLabel", 240, 8, 54, 13, "&IP Address", false, -1},
      {"edtIPAddress", "TComboBox", 240, 24, 221, 21, nullptr, false, 5},
      {"lblPort", "TLabel", 240, 56, 22, 13, "&Port", false, -1},
      {"edtPort", "TComboBox", 240, 72, 221, 21, nullptr, false, 6},
      {"rdoBindingType", "TRadioGroup", 240, 120, 221, 65, "IP &Version", false, 7},
      {"btnOk", "TButton", 306, 193, 75, 25, "OK", true, 0},
      {"btnCancel", "TButton", 386, 193, 75, 25, "Cancel", true, 1},
  };
  // This must be an ASSERT, because the loop indexes the dumped controls by row number. Rows
  // follow parenting order, which is not tab order: btnOk is the tenth row but has tab order 0.
  ASSERT_EQ(Form["controls"].size(), std::size(Rows));
  for (std::size_t I = 0; I < std::size(Rows); ++I) {
    const TRow& Row = Rows[I];
    const json& C = Form["controls"][I];
    SCOPED_TRACE(Row.Name);
    EXPECT_EQ(C["name"], Row.Name);  // in parenting order
    EXPECT_EQ(C["class"], Row.Class);
    EXPECT_EQ(C["left"], Row.Left);
    EXPECT_EQ(C["top"], Row.Top);
    // Left and top are compared for labels too, but the label sizes in Rows, such as 35 by 13 for
    // lblBindings, are never checked.
    if (String(Row.Class) != "TLabel") {  // labels size themselves to their caption
      EXPECT_EQ(C["width"], Row.Width);
      EXPECT_EQ(C["height"], Row.Height);
    }
    if (Row.Caption) {
      EXPECT_EQ(C["caption"], Row.Caption);
    }
    EXPECT_EQ(C["enabled"], Row.Enabled);
    if (Row.TabOrder >= 0) {
      EXPECT_EQ(C["tabOrder"], Row.TabOrder);
    }
    EXPECT_EQ(C["font"], Form["font"]);
  }
  // The list holds no bindings yet, so both boxes are disabled, and they show it by taking the
  // button face colour and staying empty.
  for (const char* Box : {"edtIPAddress", "edtPort"}) {
    EXPECT_EQ(Control(Form, Box)["color"], "clBtnFace");
    EXPECT_EQ(Control(Form, Box)["text"], "");
  }
  EXPECT_EQ(Control(Form, "lbBindings")["items"], json::array());
  EXPECT_EQ(Control(Form, "btnNew")["action"], "btnBindingsNew");
  EXPECT_EQ(Control(Form, "btnOk")["default"], true);
  EXPECT_EQ(Control(Form, "btnOk")["anchors"], json::parse(R"(["akRight","akBottom"])"));
  EXPECT_EQ(Control(Form, "btnCancel")["cancel"], true);
  EXPECT_EQ(Control(Form, "btnCancel")["modalResult"], 2);
  const json& Group = Control(Form, "rdoBindingType");
  // The raw string needs the delimiter j because the item captions contain a closing parenthesis
  // followed by a quote, which would end a plain R"( literal early.
  EXPECT_EQ(Group["items"], json::parse(R"j(["IPv&4 (127.0.0.1)","IPv&6 (::1)"])j"));
  EXPECT_EQ(Group["itemIndex"], -1);
  EXPECT_EQ(Form["actions"], json::parse(R"([{"name":"btnBindingsNew","caption":"&New",
      "enabled":true},{"name":"btnBindingsDelete","caption":"&Delete","enabled":false}])"));

  // The port box: port 0, then one line per well-known port, empty where the stack knows no name.
  const json& Ports = Control(Form, "edtPort")["items"];
  // The extra line is "0: Any" at index 0. The size is an ASSERT because the lines below index
  // into the array.
  ASSERT_EQ(Ports.size(), static_cast<std::size_t>(KvGlobal::KvPorts().Count() + 1));
  EXPECT_EQ(Ports[0], "0: Any");
  EXPECT_EQ(Ports[PortLine(21)], "21: ftp");
  EXPECT_EQ(Ports[PortLine(80)], "80: http,www");
  // A port without a name still takes up a line, so the lines stay in step with the port list;
  // leaving it out would shift every later port.
  EXPECT_EQ(Ports[PortLine(443)], "");
  EXPECT_EQ(Dialog.edtPort->Items().Redraws(), 1);  // filled inside one update
  // The label cannot take the focus itself, so its accelerator, Alt+P, reaches the port box only
  // through this link.
  EXPECT_EQ(Dialog.lblPort->FocusControl(), Dialog.edtPort);
  EXPECT_EQ(Dialog.DefaultPort(), 0);
}

TEST_F(BindingEditor, AddressListsHoldTheirFixedEntriesFirst) {
  TKvDsnPropEdBindingVCL Dialog;
  EXPECT_EQ(LinesOf(*Dialog.IPv4Addresses()),
            (std::vector<String>{"0.0.0.0", "127.0.0.1", "127.0.0.1", "192.0.2.7"}));
  EXPECT_EQ(LinesOf(*Dialog.IPv6Addresses()), (std::vector<String>{"::", "::1", "fd00::7"}));

  // Switched off between the two constructions, so the second dialog shows what is left when the
  // stack reports nothing: the fixed entries alone.
  FakeStack.ReportAddresses = false;
  TKvDsnPropEdBindingVCL Bare;
  EXPECT_EQ(LinesOf(*Bare.IPv4Addresses()), (std::vector<String>{"0.0.0.0", "127.0.0.1"}));
  EXPECT_EQ(LinesOf(*Bare.IPv6Addresses()), (std::vector<String>{"::", "::1"}));
}

// Tries a larger and a smaller size, since a limit in one direction would not stop the other. The
// first is checked by the outer size, the second by the client area.
TEST_F(BindingEditor, DialogCannotBeResized) {
  TKvDsnPropEdBindingVCL Dialog;
  Dialog.SetBounds(0, 0, 800, 600);
  EXPECT_EQ(Dialog.Width(), 478);
  EXPECT_EQ(Dialog.Height(), 254);
  Dialog.SetBounds(0, 0, 100, 100);
  EXPECT_EQ(Dialog.ClientWidth(), 472);
  EXPECT_EQ(Dialog.ClientHeight(), 225);
}

TEST_F(BindingEditor, AddressListWritersCopyAndAddTheMissingFixedEntries) {
  const struct {
    const char* Given;  // comma text; null: nil
    const char* Result;
  } V4[] = {
      {"10.0.0.1,127.0.0.1,0.0.0.0", "10.0.0.1,127.0.0.1,0.0.0.0"},
      {"10.0.0.1,10.0.0.2", "0.0.0.0,127.0.0.1,10.0.0.1,10.0.0.2"},
      {"10.0.0.1,10.0.0.2,0.0.0.0", "127.0.0.1,10.0.0.1,10.0.0.2,0.0.0.0"},
      {"", "0.0.0.0,127.0.0.1"},
      {nullptr, "0.0.0.0,127.0.0.1,127.0.0.1,192.0.2.7"},
  };
  for (const auto& Case : V4) {
    // A new dialog for each case, because the nil row expects the list exactly as construction
    // left it, not the result of the row before.
    TKvDsnPropEdBindingVCL Dialog;
    TStringList Given;
    if (Case.Given) Given.SetCommaText(Case.Given);
    Dialog.SetIPv4Addresses(Case.Given ? &Given : nullptr);
    Given.Add("10.9.9.9");  // a copy: later changes stay out
    EXPECT_EQ(Dialog.IPv4Addresses()->CommaText(), Case.Result)
        << (Case.Given ? Case.Given : "nil");
  }
  TKvDsnPropEdBindingVCL Dialog;
  TStringList Given;
  Given.SetCommaText("fd00::1");
  Dialog.SetIPv6Addresses(&Given);
  EXPECT_EQ(Dialog.IPv6Addresses()->CommaText(), "::,::1,fd00::1");
  // Removes "::1" from "::,::1,fd00::1". Writing nil then copies nothing but still restores
  // missing fixed entries, and the restored one goes to the front, giving "::1,::,fd00::1".
  Dialog.IPv6Addresses()->Delete(1);
  Dialog.SetIPv6Addresses(nullptr);
  EXPECT_EQ(Dialog.IPv6Addresses()->CommaText(), "::1,::,fd00::1");
}

// C++ does not run the destructor of an object whose constructor threw, so the stack usage taken
// during construction has to be given back on the way out, whichever step failed.
TEST_F(BindingEditor, StackThatFailsDuringConstructionGivesBackItsUsage) {
  for (const bool InPortBox : {false, true}) {
    // Both flags are set on each pass, so exactly one failure is active: first the address lookup,
    // then the service names that the port box asks for.
    FakeStack.FailAddresses = !InPortBox;
    FakeStack.FailServiceNames = InPortBox;
    const int Usage = KvStack::TKvStack::UsageCount();
    EXPECT_THROW(TKvDsnPropEdBindingVCL Dialog, System::SysUtils::Exception);
    EXPECT_EQ(KvStack::TKvStack::UsageCount(), Usage);  // the sanitizer build checks for leaks
  }
}
