// The constructs of real form files, each read and written: numbers with a floating-point type's
// letter, binary data in pairs, names of any script by one rule for every object, a rename that
// changes the name's bytes alone, new lines laid out as the file lays out its own, and a Tag as
// wide as a pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "AtomicFile.hpp"
#include "FormFileBinding.hpp"
#include "FormFileReader.hpp"
#include "FormFileWriter.hpp"
#include "KivoIdeRun.hpp"
#include "System.QuotedText.hpp"

using namespace FormFile;
using FormFileReader::ReadForm;
using FormFileWriter::WriteForm;
using System::Int64;

namespace {

TFormValue Integer(Int64 AValue) {
  TFormValue Value;
  Value.Kind = TValueKind::Integer;
  Value.Int = AValue;
  return Value;
}

// The fault ReadForm raises for AText, as "LINE:COLUMN: DETAIL"; "read" when there is none.
String FaultOf(const String& AText) {
  try {
    ReadForm(AText);
  } catch (const EFormFileError& E) {
    return std::to_string(E.Line()) + ":" + std::to_string(E.Column()) + ": " + E.Detail();
  }
  return "read";
}

}  // namespace

TEST(FormFileConstructs, ANumberWithAFloatTypesLetterIsAFloatKeptAsWritten) {
  for (const String Number : {"37622d", "1s", "5c", "-3D", "1.5d", "2.5E3S", "0C"}) {
    const String Text = "object A: T\n  Value = " + Number + "\n  Other = 1\nend\n";
    TFormDocument Document = ReadForm(Text);
    const TFormValue& Value = Document.Root.Properties[0].Value;
    EXPECT_EQ(Value.Kind, TValueKind::Float) << Number;
    EXPECT_EQ(Value.Text, Number);
    Document.Root.SetProperty("Other", Integer(2));
    String Expected = Text;
    Expected.replace(Expected.find("Other = 1"), 9, "Other = 2");
    EXPECT_EQ(WriteForm(Document), Expected);
  }
  EXPECT_EQ(FaultOf("object A: T\n  Value = 1dx\nend"),
            "2:12: unexpected character 'd' in a number");
  EXPECT_EQ(FaultOf("object A: T\n  Value = 1.5sd\nend"),
            "2:14: unexpected character 's' in a number");
}

TEST(FormFileConstructs, BinaryDataIsReadInPairsOfDigits) {
  const String Text = "object A: T\n  Data = {\n    0A0b\n    FF00 12}\nend\n";
  EXPECT_EQ(ReadForm(Text).Root.Properties[0].Value.Text, "0A0bFF0012");
  EXPECT_EQ(WriteForm(ReadForm(Text)), Text);
  const String NoPair = "binary data with an odd number of digits: this one has no pair";
  EXPECT_EQ(FaultOf("object A: T\n  Data = {0 F}\nend"), "2:11: " + NoPair);
  EXPECT_EQ(FaultOf("object A: T\n  Data = {\n    0A0B0\n    C}\nend"), "3:9: " + NoPair);
  EXPECT_EQ(FaultOf("object A: T\n  Data = {0A0}\nend"), "2:13: " + NoPair);
  EXPECT_EQ(FaultOf("object A: T\n  Data = {0A0x}\nend"),
            "2:14: unexpected character 'x' in binary data");
}

// One rule for the name of every object, the form's, a library component's and a foreign one's:
// an identifier, of letters of any script, digits and _.
TEST(FormFileConstructs, NamesAreIdentifiersOfAnyScriptByOneRuleForEveryObject) {
  const String Places[] = {
      "object @: TForm1\nend\n",
      "object Form1: TForm1\n  object @: TKvTCPServer\n  end\nend\n",
      "object Form1: TForm1\n  object Panel1: TPanel\n    object @: TVendorThing\n    end\n  end\n"
      "end\n",
  };
  for (const String& Place : Places) {
    const auto With = [&](const String& AName) {
      String Text = Place;
      return Text.replace(Text.find('@'), 1, AName);
    };
    for (const String Name : {"\xD0\xA4\xD0\xBE\xD1\x80\xD0\xBC\xD0\xB0"
                              "1",
                              "_x", "\xC3\x84rger_2", "\xE5\x90\x8D\xE5\x89\x8D", "A\xD9\xA3"}) {
      const String Text = With(Name);
      EXPECT_EQ(FaultOf(Text), "read") << Text;
      EXPECT_EQ(WriteForm(ReadForm(Text)), Text);
    }
    const std::size_t At = Place.find('@');
    const std::size_t LineStart =
        Place.rfind('\n', At) == String::npos ? 0 : Place.rfind('\n', At) + 1;
    const String Where = std::to_string(1 + std::count(Place.begin(), Place.begin() + At, '\n')) +
                         ":" + std::to_string(At - LineStart + 1) + ": ";
    for (const String Name : {"A\xE2\x82\xAC", "A.B", "A\xC3", "A\xCC\x81"}) {
      const String Text = With(Name);
      EXPECT_EQ(FaultOf(Text),
                Where + System::QuotedText::Quote(Name) + " is not a valid component name");
    }
  }
}

// Names are unique on the form ignoring letter case, the form's own among them; a frame's
// components are its own, and a clipboard's text may repeat names, since a paste renames.
TEST(FormFileConstructs, NamesAreUniqueOnTheFormIgnoringLetterCase) {
  const String Rule =
      ": a name is unique on the form, the form's own name included, ignoring "
      "letter case";
  EXPECT_EQ(FaultOf("object Form1: TForm1\n  object FORM1: TKvTCPServer\n  end\nend"),
            "2:10: 'FORM1' is the form's name, Form1" + Rule);
  EXPECT_EQ(FaultOf("object Form1: TForm1\n  object Panel1: TPanel\n    object Label1: TLabel\n"
                    "    end\n  end\n  object label1: TLabel\n  end\n  object PANEL1: TEdit\n"
                    "  end\nend"),
            "6:10: 'label1' is the name of Label1 (line 3) already" + Rule);
  EXPECT_EQ(
      FaultOf("object Form1: TForm1\n  inline Frame1: TFrame1\n    inherited Button1: TButton\n"
              "    end\n  end\n  inline Frame2: TFrame1\n    inherited Button1: TButton\n"
              "    end\n  end\n  object Button1: TButton\n  end\nend"),
      "read");
  EXPECT_NO_THROW(ReadForm("object TClipboard\n  object A1: TX\n  end\n  object a1: TX\n  end\nend",
                           FormFileReader::TNames::MayRepeat));
}

// A rename writes the name's bytes anew and nothing else of the header.
TEST(FormFileConstructs, ARenameChangesOnlyTheNamesBytesInTheHeader) {
  struct Case {
    String Header;
    String NewName;
    String Written;
  };
  const Case Cases[] = {
      {"Object K1 : TKvUDPServer", "K2", "Object K2 : TKvUDPServer"},
      {"INHERITED K1:TKvUDPServer [3]", "Longer1", "INHERITED Longer1:TKvUDPServer [3]"},
      {"inline\tK1\t:\tTFrame1  [ 0 ]", "K2", "inline\tK2\t:\tTFrame1  [ 0 ]"},
      {"object K1\n    : TKvUDPServer", "K2", "object K2\n    : TKvUDPServer"},
      {"object\f\fK1\f: TKvUDPServer", "K2", "object\f\fK2\f: TKvUDPServer"},
      {"object TKvUDPServer [1]", "K2", "object K2: TKvUDPServer [1]"},
      {"Object K1 : TKvUDPServer", "", "Object TKvUDPServer"},
  };
  for (const Case& C : Cases) {
    const String Text = "object Form1: TForm1\n  " + C.Header + "\n    Port = 1\n  end\nend\n";
    TFormDocument Document = ReadForm(Text);
    TFormObject& Object = Document.Root.Children[0];
    Object.Name = C.NewName;
    Object.HeaderModified = true;
    String Expected = Text;
    Expected.replace(Expected.find(C.Header), C.Header.size(), C.Written);
    EXPECT_EQ(WriteForm(Document), Expected) << C.Header;
  }
}

// A new line goes after the blanks that end the line before it, which keeps them; a line left
// out takes its own blanks with it and leaves its neighbours' as they were.
TEST(FormFileConstructs, ANewOrDroppedLineLeavesTheBlanksThatEndTheLinesAroundIt) {
  const String Text =
      "object Form1: TForm1  \n"
      "  Left = 1   \n"
      "  Top = 2 \t\n"
      "  Items = <\n"
      "    item\n"
      "      X = 1  \n"
      "    end   \n"
      "    item\n"
      "      X = 2\n"
      "    end  >\n"
      "  object B: TB \n"
      "    Z = 1  \n"
      "  end  \n"
      "end\n";
  struct Case {
    void (*Edit)(TFormDocument&);
    String From;
    String To;
  };
  const Case Cases[] = {
      {[](TFormDocument& D) {
         D.Root.Properties.insert(D.Root.Properties.begin() + 1, [] {
           TFormProperty P;
           P.Name = "Width";
           P.Value = Integer(5);
           return P;
         }());
       },
       "  Left = 1   \n", "  Left = 1   \n  Width = 5\n"},
      {[](TFormDocument& D) { D.Root.Properties[1].Removed = true; }, "  Top = 2 \t\n", ""},
      {[](TFormDocument& D) { D.Root.Children[0].SetProperty("Y", Integer(5)); }, "    Z = 1  \n",
       "    Z = 1  \n    Y = 5\n"},
      {[](TFormDocument& D) { D.Root.Children[0].Removed = true; },
       "  object B: TB \n    Z = 1  \n  end  \n", ""},
      {[](TFormDocument& D) {
         TFormObject Added;
         Added.Name = "C";
         Added.ClassName = "TC";
         D.Root.Children.push_back(Added);
       },
       "  end  \nend\n", "  end  \n  object C: TC\n  end\nend\n"},
      {[](TFormDocument& D) {
         auto& Items = const_cast<TFormList<TFormItem>&>(D.Root.Properties[2].Value.Collection());
         Items[0].Removed = true;
       },
       "    item\n      X = 1  \n    end   \n", ""},
  };
  for (const Case& C : Cases) {
    TFormDocument Document = ReadForm(Text);
    C.Edit(Document);
    String Expected = Text;
    Expected.replace(Expected.find(C.From), C.From.size(), C.To);
    EXPECT_EQ(WriteForm(Document), Expected) << C.From;
  }
}

// New lines take the break most of the file's lines end in, and its own indentation step.
TEST(FormFileConstructs, NewLinesFollowTheFilesPrevailingLineBreakAndIndentation) {
  TFormDocument Mixed = ReadForm("object A: T\r\n  X = 1\n  Y = 2\n  object B: U\n  end\nend\n");
  EXPECT_EQ(Mixed.LineBreak, "\n");
  Mixed.Root.Children[0].SetProperty("Z", Integer(3));
  EXPECT_EQ(WriteForm(Mixed),
            "object A: T\r\n  X = 1\n  Y = 2\n  object B: U\n    Z = 3\n  end\nend\n");
  EXPECT_EQ(ReadForm("object A: T\n  X = 1\r\n  Y = 2\r\nend\r\n").LineBreak, "\r\n");
  EXPECT_EQ(ReadForm("object A: T\n  X = 1\r\nend").LineBreak, "\n");  // as many: the first
  EXPECT_EQ(ReadForm("object A: T\r  X = 1\r\n  Y = 2\nend\r").LineBreak, "\r");

  const String Tabbed = "object A: T\n\tX = 1\n\tobject B: U\n\t\tY = (\n\t\t\t1)\n\tend\nend\n";
  TFormDocument Document = ReadForm(Tabbed);
  EXPECT_EQ(Document.IndentStep, "\t");
  TFormObject Added;
  Added.Name = "C";
  Added.ClassName = "TC";
  Added.SetProperty("Tag", Integer(1));
  TFormValue Lines;
  Lines.Kind = TValueKind::List;
  Lines.EditItems().push_back(Integer(7));
  Added.SetProperty("Lines", Lines);
  Document.Root.Children[0].Children.push_back(Added);
  Document.Root.Children[0].SetProperty("W", Integer(2));
  EXPECT_EQ(WriteForm(Document),
            "object A: T\n\tX = 1\n\tobject B: U\n\t\tY = (\n\t\t\t1)\n"
            "\t\tW = 2\n\t\tobject C: TC\n\t\t\tTag = 1\n\t\t\tLines = (\n"
            "\t\t\t\t7)\n\t\tend\n\tend\nend\n");
}

TEST(FormFileConstructs, AUtf16FormIsNamedAsSuch) {
  const String Little("o\0b\0j\0", 6);
  const String Big("\0o\0b\0j", 6);
  EXPECT_EQ(FaultOf(Little),
            "1:1: a form in UTF-16 (little-endian, without a byte-order mark); only UTF-8 text is "
            "read");
  EXPECT_EQ(FaultOf(Big),
            "1:1: a form in UTF-16 (big-endian, without a byte-order mark); only UTF-8 text is "
            "read");
  EXPECT_EQ(FaultOf("\xFF\xFE" + Little),
            "1:1: a form in UTF-16 (little-endian, with a byte-order mark); only UTF-8 text is "
            "read");
  EXPECT_EQ(FaultOf(String("object A: T\n  S = 'a\0b'\nend", 27)),
            "2:9: unexpected character #0 in a string (written #0)");
}

// The root's Tag holds what a pointer holds: 64 bits here.
TEST(FormFileConstructs, ATagIsAsWideAsAPointer) {
  const auto Load = [](const String& ATag) {
    TFormDocument Document = ReadForm("object M: TM\n  Tag = " + ATag + "\nend\n");
    System::Classes::TComponent Root(nullptr);
    FormFileBinding::TFormBinding Binding(Document, Root,
                                          [](const String&) { return System::TClass(); });
    return Root.Tag();
  };
  EXPECT_EQ(Load("5000000000"), 5000000000);
  EXPECT_EQ(Load("-9223372036854775808"), INT64_MIN);
  EXPECT_THROW(Load("9223372036854775808"), EFormFileError);
}

// kivo-ide designs a form whose root and library component are named in another script, and
// renames the component in its header's own layout.
TEST(FormFileConstructs, KivoIdeDesignsNamesOfAnyScriptAndRenamesInTheHeadersLayout) {
  const KivoIdeTests::TKivoIde Ide;
  const String Server = "\xD0\xA1\xD0\xB5\xD1\x80\xD0\xB2\xD0\xB5\xD1\x80";  // Сервер
  const String Text =
      "object \xD0\xA4\xD0\xBE\xD1\x80\xD0\xBC\xD0\xB0"
      "1: TDataModule1\n"
      "  Object " +
      Server +
      "1 : TKvUDPServer\n    DefaultPort = 7\n  end\n"
      "  object Label1: TLabel\n  end\nend\n";
  const String Path = Ide.Write("unicode.dfm", Text).string();
  const KivoIdeTests::TRun Listed = Ide.Run({"--form", Path, "components"});
  EXPECT_EQ(Listed.Out, Server + "1: TKvUDPServer\n") << Listed.Err;
  const KivoIdeTests::TRun Renamed =
      Ide.Run({"--form", Path, "set", Server + "1.Name", Server + "2"});
  ASSERT_EQ(Renamed.Status, 0) << Renamed.Err;
  String Expected = Text;
  Expected.replace(Expected.find(Server + "1 :"), Server.size() + 1, Server + "2");
  EXPECT_EQ(AtomicFile::LoadFile(Path), Expected);
}
