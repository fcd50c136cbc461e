// The real-shaped forms of tests/forms (a main form of nested, aligned controls and a menu, a
// data module of foreign non-visual components and binary data, a form of 3,000 lines, an
// inherited dialog indented with tabs) read and written back byte for byte, and a change to any
// object of them leaves every other byte as it was, through the tree and through kivo-ide.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AtomicFile.hpp"
#include "FormFileReader.hpp"
#include "FormFileWriter.hpp"
#include "KivoIdeRun.hpp"

using namespace FormFile;
using FormFileReader::ReadForm;
using FormFileWriter::WriteForm;
using System::SysUtils::SameText;

namespace {

const char* const Fixtures[] = {"MainForm.dfm", "RelayModule.dfm", "OrdersForm.dfm",
                                "OptionsDialog.dfm"};

String Fixture(const String& AName) { return AtomicFile::LoadFile(KV_FORMS_DIR "/" + AName); }

TFormObject* Find(TFormObject& AObject, std::string_view AName) {
  for (TFormObject& Child : AObject.Children) {
    if (SameText(Child.Name, AName)) return &Child;
    if (TFormObject* Found = Find(Child, AName)) return Found;
  }
  return nullptr;
}

std::size_t CountObjects(const TFormObject& AObject) {
  std::size_t Count = 1;
  for (const TFormObject& Child : AObject.Children) Count += CountObjects(Child);
  return Count;
}

TFormValue Value(TValueKind AKind, const String& AText) {
  TFormValue Value;
  Value.Kind = AKind;
  Value.Text = AText;
  if (AKind == TValueKind::Integer) Value.Int = std::stoll(AText);
  return Value;
}

// AText with its one occurrence of AOld replaced by ANew.
String Replaced(String AText, const String& AOld, const String& ANew) {
  const std::size_t At = AText.find(AOld);
  EXPECT_NE(At, String::npos) << AOld;
  EXPECT_EQ(AText.find(AOld, At + 1), String::npos) << AOld << " is not unique";
  return At == String::npos ? AText : AText.replace(At, AOld.size(), ANew);
}

}  // namespace

TEST(FormFileFixtures, EachReadsWithEveryObjectAndWritesBackByteForByte) {
  const std::size_t Objects[] = {59, 16, 364, 12};
  for (std::size_t I = 0; I < std::size(Fixtures); ++I) {
    const String Text = Fixture(Fixtures[I]);
    const TFormDocument Document = ReadForm(Text);
    EXPECT_EQ(CountObjects(Document.Root), Objects[I]) << Fixtures[I];
    EXPECT_EQ(WriteForm(Document), Text) << Fixtures[I];
  }
  const String Orders = Fixture("OrdersForm.dfm");
  EXPECT_GE(std::count(Orders.begin(), Orders.end(), '\n'), 3000);
}

// Each change to a foreign object, deep in the tree or at its top, rewrites its own line and no
// other: a value, a value of a nested property, a new property, a removed object, a rename.
TEST(FormFileFixtures, AChangeToAnyObjectLeavesEveryOtherByte) {
  struct Case {
    const char* File;
    const char* Object;
    std::function<void(TFormObject&)> Edit;
    String From;
    String To;
  };
  const Case Cases[] = {
      {"MainForm.dfm", "edtPort",
       [](TFormObject& O) { O.SetProperty("Text", Value(TValueKind::String, "6100")); },
       "Text = '6000'", "Text = '6100'"},
      {"MainForm.dfm", "lblTitle",
       [](TFormObject& O) { O.SetProperty("Font.Height", Value(TValueKind::Integer, "-21")); },
       "Font.Height = -19", "Font.Height = -21"},
      {"MainForm.dfm", "chkIPv6",
       [](TFormObject& O) { O.SetProperty("Checked", Value(TValueKind::Ident, "True")); },
       "Caption = 'Also listen on IPv6'\r\n          TabOrder = 3",
       "Caption = 'Also listen on IPv6'\r\n          TabOrder = 3\r\n          Checked = True"},
      {"MainForm.dfm", "Splitter1", [](TFormObject& O) { O.Removed = true; },
       "  object Splitter1: TSplitter\r\n    Left = 185\r\n    Top = 49\r\n    Width = 4\r\n"
       "    Height = 493\r\n    MinSize = 120\r\n  end\r\n",
       ""},
      {"MainForm.dfm", "mnuFileExit",
       [](TFormObject& O) {
         O.Name = "mnuFileQuit";
         O.HeaderModified = true;
       },
       "object mnuFileExit: TMenuItem", "object mnuFileQuit: TMenuItem"},
      {"RelayModule.dfm", "LastPoll",
       [](TFormObject& O) { O.SetProperty("Started", Value(TValueKind::Float, "37623d")); },
       "Started = 37622d", "Started = 37623d"},
      {"RelayModule.dfm", "cdsSessionsBytesIn",
       [](TFormObject& O) { O.RemoveProperty("DefaultExpression"); },
       "      DefaultExpression = '0'\n", ""},
      {"OrdersForm.dfm", "edtHistoryPostCode0",
       [](TFormObject& O) { O.SetProperty("Text", Value(TValueKind::String, "2027-01-31")); },
       "Text = ''\r\n        end\r\n        object lblHistoryCountry0",
       "Text = '2027-01-31'\r\n        end\r\n        object lblHistoryCountry0"},
      {"OptionsDialog.dfm", "btnCancel",
       [](TFormObject& O) {
         O.Name = "btnAbort";
         O.HeaderModified = true;
       },
       "inherited btnCancel: TButton", "inherited btnAbort: TButton"},
      {"OptionsDialog.dfm", "gbRelay",
       [](TFormObject& O) { O.SetProperty("Hint", Value(TValueKind::String, "Relay")); },
       "\t\tTabOrder = 2\n", "\t\tTabOrder = 2\n\t\tHint = 'Relay'\n"},
  };
  for (const Case& C : Cases) {
    const String Text = Fixture(C.File);
    TFormDocument Document = ReadForm(Text);
    TFormObject* Object = Find(Document.Root, C.Object);
    ASSERT_NE(Object, nullptr) << C.Object;
    C.Edit(*Object);
    const String Written = WriteForm(Document);
    EXPECT_EQ(Written, Replaced(Text, C.From, C.To)) << C.File << ": " << C.Object;
    EXPECT_NO_THROW(ReadForm(Written)) << C.File << ": " << C.Object;
  }
}

// kivo-ide on the fixtures: a set on the library's component and a rename of it rewrite its own
// line alone; reading commands leave the file as it is.
TEST(FormFileFixtures, KivoIdeChangesOnlyTheLinesItsCommandsName) {
  const KivoIdeTests::TKivoIde Ide;
  struct Case {
    const char* File;
    std::vector<std::string> Command;
    String From;
    String To;
  };
  const Case Cases[] = {
      {"MainForm.dfm", {"components"}, "", ""},
      {"MainForm.dfm",
       {"set", "KvTCPServer1.MaxConnections", "80"},
       "MaxConnections = 50",
       "MaxConnections = 80"},
      {"RelayModule.dfm",
       {"set", "KvTCPClient1.Port", "6010"},
       "    Port = 6000\n",
       "    Port = 6010\n"},
      {"RelayModule.dfm",
       {"set", "KvAntiFreeze1.Name", "Freeze1"},
       "object KvAntiFreeze1: TKvAntiFreeze",
       "object Freeze1: TKvAntiFreeze"},
      {"OrdersForm.dfm",
       {"set", "KvTCPClient1.Host", "orders2.example.net"},
       "Host = 'orders.example.net'",
       "Host = 'orders2.example.net'"},
      {"OptionsDialog.dfm",
       {"set", "KvUDPServer1.BufferSize", "4096"},
       "\t\tBindings = <\n",
       "\t\tBufferSize = 4096\n\t\tBindings = <\n"},
  };
  for (const Case& C : Cases) {
    const String Text = Fixture(C.File);
    const std::string Path = Ide.Write(C.File, Text).string();
    std::vector<std::string> Args{"--form", Path};
    Args.insert(Args.end(), C.Command.begin(), C.Command.end());
    const KivoIdeTests::TRun Run = Ide.Run(Args);
    ASSERT_EQ(Run.Status, 0) << C.File << " " << C.Command[0] << ": " << Run.Err;
    EXPECT_EQ(AtomicFile::LoadFile(Path), C.From.empty() ? Text : Replaced(Text, C.From, C.To))
        << C.File << " " << C.Command.back();
  }
}
