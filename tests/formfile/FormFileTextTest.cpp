// The text form of form files: what the reader makes of it, its faults with their places, and the
// writer's exact copy of what did not change.
#include <gtest/gtest.h>

#include <algorithm>

#include "FormFileReader.hpp"
#include "FormFileWriter.hpp"

using namespace FormFile;
using FormFileReader::ReadForm;
using FormFileWriter::WriteForm;

namespace {

// Every kind of value, unknown classes and properties, CR LF line breaks, odd spacing.
const String Sample =
    "object DataModule1: TDataModule1\r\n"
    "  OldCreateOrder = False\r\n"
    "  Height = 150\r\n"
    "  Width = -215\r\n"
    "  object KvTCPServer1: TKvTCPServer\r\n"
    "    Bindings = <\r\n"
    "      item\r\n"
    "        IP = '0.0.0.0'\r\n"
    "        Port = 80\r\n"
    "      end\r\n"
    "      item [1]\r\n"
    "        IP = '::'\r\n"
    "        IPVersion = Kv_IPv6\r\n"
    "      end>\r\n"
    "    DefaultPort = 80\r\n"
    "    OnExecute = KvTCPServer1Execute\r\n"
    "    Left   =   $20\r\n"
    "  end\r\n"
    "  object Gadget1: TThirdPartyGadget\r\n"
    "    Ratio = 1.5E3\r\n"
    "    Caption = 'It''s '#233't'#233 +\r\n"
    "      ' ok'#13#10\r\n"
    "    Options = [goFast, goQuiet]\r\n"
    "    Empty = []\r\n"
    "    Lines.Strings = (\r\n"
    "      'one'\r\n"
    "      'two')\r\n"
    "    Picture.Data = {\r\n"
    "      0A0b FF\r\n"
    "      00}\r\n"
    "    Link = Form2.Gadget7\r\n"
    "    Items = <>\r\n"
    "    inline Frame1: TFrame1 [2]\r\n"
    "    end\r\n"
    "  end\r\n"
    "end\r\n";

}  // namespace

TEST(FormFileReader, ReadsEveryKindOfValue) {
  const TFormDocument Document = ReadForm(Sample);
  const TFormObject& Root = Document.Root;
  EXPECT_EQ(Root.Name, "DataModule1");
  EXPECT_EQ(Root.ClassName, "TDataModule1");
  EXPECT_EQ(Document.LineBreak, "\r\n");
  ASSERT_EQ(Root.Properties.size(), 3u);
  EXPECT_EQ(Root.Properties[2].Value.Int, -215);
  ASSERT_EQ(Root.Children.size(), 2u);

  const TFormObject& Server = Root.Children[0];
  EXPECT_EQ(Server.ClassName, "TKvTCPServer");
  const TFormValue& Bindings = Server.FindProperty("bindings")->Value;
  ASSERT_EQ(Bindings.Kind, TValueKind::Collection);
  ASSERT_EQ(Bindings.Collection().size(), 2u);
  EXPECT_EQ(Bindings.Collection()[0].Properties[0].Value.Text, "0.0.0.0");
  EXPECT_EQ(Bindings.Collection()[0].Properties[1].Value.Int, 80);
  EXPECT_EQ(Bindings.Collection()[1].Order, "1");
  EXPECT_EQ(Bindings.Collection()[1].Properties[1].Value.Text, "Kv_IPv6");
  EXPECT_EQ(Server.FindProperty("OnExecute")->Value.Text, "KvTCPServer1Execute");
  EXPECT_EQ(Server.FindProperty("Left")->Value.Int, 32);

  const TFormObject& Gadget = Root.Children[1];
  EXPECT_EQ(Gadget.FindProperty("Ratio")->Value.Kind, TValueKind::Float);
  EXPECT_EQ(Gadget.FindProperty("Caption")->Value.Text, "It's \xC3\xA9t\xC3\xA9 ok\r\n");
  const auto& Options = Gadget.FindProperty("Options")->Value.Elements();
  EXPECT_EQ(std::vector<String>(Options.begin(), Options.end()),
            (std::vector<String>{"goFast", "goQuiet"}));
  EXPECT_TRUE(Gadget.FindProperty("Empty")->Value.Elements().empty());
  const TFormValue& Lines = Gadget.FindProperty("Lines.Strings")->Value;
  ASSERT_EQ(Lines.Items().size(), 2u);
  EXPECT_EQ(Lines.Items()[1].Text, "two");
  EXPECT_EQ(Gadget.FindProperty("Picture.Data")->Value.Text, "0A0bFF00");
  EXPECT_EQ(Gadget.FindProperty("Link")->Value.Text, "Form2.Gadget7");
  EXPECT_TRUE(Gadget.FindProperty("Items")->Value.Collection().empty());
  ASSERT_EQ(Gadget.Children.size(), 1u);
  EXPECT_EQ(Gadget.Children[0].Kind, TObjectKind::Inline);
  EXPECT_EQ(Gadget.Children[0].Order, "2");
}

// Each value is set into a one-property form, so the string rules are tested apart from the rest
// of the grammar.
TEST(FormFileReader, ReadsStringsAndNames) {
  struct Case {
    String Value;
    String Text;
  };
  // Character codes may be decimal or hexadecimal and may touch each other or a quoted part: #65
  // is A and #$42 is 66, B. The last case builds its text by length because a literal "\0" would
  // convert to an empty string.
  const Case Cases[] = {
      {"''", ""},
      {"''''", "'"},
      {"#65#$42'c'", "ABc"},
      {"'a' + 'b'+'c'", "abc"},
      {"#55357#56832", "\xF0\x9F\x98\x80"},          // a surrogate pair is one character
      {"'\xC3\xA9t\xC3\xA9'", "\xC3\xA9t\xC3\xA9"},  // UTF-8 text inside the quotes
      {"#0", String(1, '\0')},
  };
  for (const Case& C : Cases) {
    const TFormDocument Document = ReadForm("object A: T\n  S = " + C.Value + "\nend\n");
    EXPECT_EQ(Document.Root.Properties[0].Value.Text, C.Text) << C.Value;
  }
  // The byte-order mark is skipped, a lone word after the kind is the class and leaves the name
  // empty, and the last line needs no line break.
  const TFormDocument Bare = ReadForm("\xEF\xBB\xBFinherited TForm2\nend");
  EXPECT_EQ(Bare.Root.Kind, TObjectKind::Inherited);
  EXPECT_EQ(Bare.Root.Name, "");
  EXPECT_EQ(Bare.Root.ClassName, "TForm2");
  EXPECT_EQ(Bare.LineBreak, "\n");
}

// The ':' after an object's name and the '=' after a property's name give the same names and
// places however they are spaced, on the name's line or on the next.
TEST(FormFileReader, ANameReadsAlikeHoweverTheSignAfterItIsSpaced) {
  struct Case {
    String Header;
    String Property;
    String Name;
    String PropertyName;
  };
  const Case Cases[] = {
      {"object A: T", "X = 7", "A", "X"},
      {"object A:T", "X=7", "A", "X"},
      {"object A \t: T", "X\t =  7", "A", "X"},
      {"object A\n  : T", "X\n    = 7", "A", "X"},
      {"object A  :  T", "Font . Size = 7", "A", "Font.Size"},
      {"object T", "X = 7", "", "X"},
  };
  for (const Case& C : Cases) {
    const String Text = C.Header + "\n  " + C.Property + "\nend\n";
    const TFormDocument Document = ReadForm(Text);
    const TFormObject& Root = Document.Root;
    ASSERT_EQ(Root.Properties.size(), 1u) << Text;
    const TFormProperty& P = Root.Properties[0];
    const std::size_t Value = Text.find('7');
    const std::size_t ValueLineStart = Text.rfind('\n', Value) + 1;
    EXPECT_EQ(Root.Name, C.Name) << Text;
    EXPECT_EQ(Root.ClassName, "T") << Text;
    EXPECT_EQ(Root.NamePos.Offset, 7u) << Text;
    EXPECT_EQ(Root.HeaderEnd, C.Header.size()) << Text;
    EXPECT_EQ(P.Name, C.PropertyName) << Text;
    EXPECT_EQ(P.Pos.Offset, C.Header.size() + 3) << Text;
    EXPECT_EQ(P.ValueStart, Value) << Text;
    EXPECT_EQ(P.ValueEnd, Value + 1) << Text;
    EXPECT_EQ(P.Value.Int, 7) << Text;
    EXPECT_EQ(P.Value.Pos.Offset, Value) << Text;
    EXPECT_EQ(P.Value.Pos.Line, 1 + std::count(Text.begin(), Text.begin() + Value, '\n')) << Text;
    EXPECT_EQ(P.Value.Pos.Column, static_cast<int>(Value - ValueLineStart) + 1) << Text;
  }
}

// The tree's names and texts point into the text it was read from, which its document keeps:
// a moved document keeps them, and a copy keeps texts of its own.
TEST(FormFileReader, ATreeKeepsItsTextWhereverItGoes) {
  TFormDocument Short = ReadForm("object A:B end");  // a text short enough to live inside a string
  TFormDocument Moved = std::move(Short);
  EXPECT_EQ(Moved.Root.Name, "A");
  EXPECT_EQ(Moved.Root.ClassName, "B");
  Moved = ReadForm("object C: T\n  Font . Name = 1\n  Font.Size = 2\nend\n");
  EXPECT_EQ(Moved.Root.Name, "C");
  EXPECT_EQ(Moved.Root.Properties[0].Name, "Font.Name");
  EXPECT_EQ(Moved.Root.Properties[1].Name, "Font.Size");

  const TFormObject Copy =
      ReadForm(Sample).Root.Children[0];  // the document goes at the end of the statement
  EXPECT_EQ(Copy.Name, "KvTCPServer1");
  EXPECT_EQ(Copy.FindProperty("OnExecute")->Value.Text, "KvTCPServer1Execute");
  EXPECT_EQ(Copy.FindProperty("Bindings")->Value.Collection()[1].Properties[1].Value.Text,
            "Kv_IPv6");
  TFormObject Edited = Copy;
  Edited.SetProperty("Options", ReadForm(Sample).Root.Children[1].FindProperty("Options")->Value);
  EXPECT_EQ(Edited.FindProperty("Options")->Value.Elements()[1], "goQuiet");

  // A read that fails halfway through a collection leaves nothing behind for the next one.
  EXPECT_THROW(ReadForm("object A: T\n  B = <\n    item\n      C = [x]\n      D = 1\n"),
               EFormFileError);
  const TFormDocument After = ReadForm(Sample);
  EXPECT_EQ(After.Root.Children[0].Properties.size(), 4u);
  EXPECT_EQ(WriteForm(After), Sample);
}

TEST(FormFileReader, NamesTheLineAndColumnOfEveryFault) {
  struct Case {
    String Text;
    int Line;
    int Column;
    String Detail;
  };
  const Case Cases[] = {
      {"", 1, 1, "expected 'object', found the end of the file"},
      {"object A: T\n  X 1\nend", 2, 5, "expected '=', found '1'"},
      {"object A: T\n  X = \nend", 3, 1, "expected a value, found 'end'"},
      {"object A: T\n  X = 'abc\nend", 2, 7, "string not closed before the end of the line"},
      {"object A: T\n  X = 1\n", 3, 1,
       "expected a property, an object or 'end', found the end "
       "of the file"},
      {"object A: T\nend\nobject B: T\nend", 3, 1, "text after the form's 'end'"},
      {"object A: T\n  X = [a b]\nend", 2, 10, "expected ',', found 'b'"},
      {"object A: T\n  X = { 0F 1 }\nend", 2, 12,
       "binary data with an odd number of digits: this one has no pair"},
      {"object A: T\n  X = {0F0\n    F0F}\nend", 2, 10,
       "binary data with an odd number of digits: this one has no pair"},
      {"object A: T\n  X = {0G}\nend", 2, 9, "unexpected character 'G' in binary data"},
      {"object A: T\n  X = 99999999999999999999\nend", 2, 7, "number out of range"},
      {"object A: T\n  X = 12ab\nend", 2, 9, "unexpected character 'a' in a number"},
      {"object A: T\n  X = #55357\nend", 2, 7, "unpaired surrogate character code"},
      {"object A: T\n  X = <item Y = 1>\nend", 2, 18, "expected a property or 'end', found '>'"},
      {"object A: T\n  object B: T\n  end\n  X = 1\nend", 4, 3,
       "expected an object or 'end', found 'X'"},
      {"object A: T\n  X = 'a' + 1\nend", 2, 13, "expected a string after '+', found '1'"},
      {"object A: T\n  \xC3\xA9\xC3\xA9 = ;\nend", 2, 8, "unexpected character ';'"},
      {"object A: T\n\tX = \x01\nend", 2, 6, "unexpected character #1"},
      // Columns count characters after a string of two-byte characters, and after each kind of
      // line break and a byte-order mark.
      {"object A: T\n  X = '\xC3\xA9\xC3\xA9' 1\nend", 2, 12,
       "expected a property, an object or 'end', found '1'"},
      {"object A: T\r  X 1\rend", 2, 5, "expected '=', found '1'"},
      {"object A: T\r\n  X 1\r\nend", 2, 5, "expected '=', found '1'"},
      {"\xEF\xBB\xBFobject 1", 1, 8, "expected the object's name, found '1'"},
      // What the text holds is quoted with every byte that starts no character shown as \xNN.
      {"\xFF\xFDo", 1, 1, "expected 'object', found '\\xFF\\xFDo'"},
      {"object A: T\n  X = 12\xC3\xA9\nend", 2, 9, "unexpected character '\xC3\xA9' in a number"},
      {"object A: T\n  X = 12\xC3\nend", 2, 9, "unexpected character '\\xC3' in a number"},
      {"TPF0\x0ATDataModule", 1, 1, "a form in the binary format; only the text form is read"},
  };
  for (const Case& C : Cases) {
    try {
      ReadForm(C.Text);
      ADD_FAILURE() << "read without fault: " << C.Text;
    } catch (const EFormFileError& E) {
      EXPECT_EQ(E.Line(), C.Line) << C.Text;
      EXPECT_EQ(E.Column(), C.Column) << C.Text;
      EXPECT_EQ(E.Detail(), C.Detail) << C.Text;
      EXPECT_EQ(E.Message().rfind("line " + std::to_string(C.Line) + ", column ", 0), 0u);
    }
  }
}

// Each bracket opens a list inside the last one. A reader that followed all 100000 by recursion
// would end the process, so it has to give up at some depth and report an ordinary fault.
TEST(FormFileReader, RefusesNestingThatWouldExhaustTheStack) {
  const String Deep = "object A: T\n  X = " + String(100000, '(') + "\nend";
  EXPECT_THROW(ReadForm(Deep), EFormFileError);
}

// Sample has odd spacing, a hexadecimal number and a string split over two lines, none of which
// the parsed values record, so the writer has to copy the source text.
TEST(FormFileWriter, WritesAnUnchangedFormExactlyAsRead) {
  EXPECT_EQ(WriteForm(ReadForm(Sample)), Sample);
}

// Makes one edit of each sort, then builds the expected text from Sample by replacing just those
// places, so a change anywhere else fails the test.
TEST(FormFileWriter, RewritesOnlyTheChangedProperties) {
  TFormDocument Document = ReadForm(Sample);
  TFormObject& Server = Document.Root.Children[0];
  TFormValue Port;
  Port.Kind = TValueKind::Integer;
  Port.Int = 21;
  // The name finds the existing property whatever its case, and the file keeps its own spelling:
  // the line becomes DefaultPort = 21.
  Server.SetProperty("defaultport", Port);
  TFormValue Bindings;
  Bindings.Kind = TValueKind::Collection;
  // A collection made from nothing has no source text to copy, so the item is written new,
  // indented as an item at that depth.
  Bindings.EditCollection().resize(1);
  TFormProperty Ip;
  Ip.Name = "IP";
  Ip.Value.Kind = TValueKind::String;
  Ip.Value.Text = "10.0.0.1";
  Bindings.EditCollection()[0].Properties.push_back(Ip);
  Server.SetProperty("Bindings", Bindings);
  Server.RemoveProperty("OnExecute");
  TFormValue Active;
  // The kind is left at its default, which is written as a bare word without quotes.
  Active.Text = "True";
  Server.SetProperty("Active", Active);
  // The frame has no properties yet, so the new line goes straight after its header, two spaces
  // deeper than the frame.
  Document.Root.Children[1].Children[0].SetProperty("Caption", Ip.Value);
  ASSERT_TRUE(Document.Changed());

  String Expected = Sample;
  // The ASSERT leaves only the lambda when the old text is not found; the test itself goes on to
  // the comparison.
  const auto Replace = [&](const String& AOld, const String& ANew) {
    const std::size_t P = Expected.find(AOld);
    ASSERT_NE(P, String::npos) << AOld;
    Expected.replace(P, AOld.size(), ANew);
  };
  // Takes Bindings from its "<" up to and including "end>", which is the 4 added to the length.
  // The empty collection "<>" does not match, since a line break must follow the "<".
  Replace(Sample.substr(Sample.find("<\r\n"), Sample.find("end>") + 4 - Sample.find("<\r\n")),
          "<\r\n      item\r\n        IP = '10.0.0.1'\r\n      end>");
  Replace("DefaultPort = 80", "DefaultPort = 21");
  // The line break before the property goes with it, so no blank line remains.
  Replace("\r\n    OnExecute = KvTCPServer1Execute", "");
  // The new property follows the last one the object had, and $20 is not turned into 32 by the
  // edits around it.
  Replace("$20\r\n", "$20\r\n    Active = True\r\n");
  Replace("TFrame1 [2]\r\n", "TFrame1 [2]\r\n      Caption = '10.0.0.1'\r\n");
  EXPECT_EQ(WriteForm(Document), Expected);
}

// Characters outside ASCII are written as UTF-16 codes, so U+1F600 becomes the pair #55357#56832.
// A byte that belongs to no valid character is written by its own value, as #255 for FF.
TEST(FormFileWriter, QuotesTextAsTheTextFormDoes) {
  struct Case {
    String Text;
    String Quoted;
    bool Utf8;  // valid UTF-8 reads back as it was; other bytes read back as characters
  };
  const Case Cases[] = {
      {"", "''", true},
      {"it's", "'it''s'", true},
      {"a\r\nb", "'a'#13#10'b'", true},
      {"\xC3\xA9t\xC3\xA9", "#233't'#233", true},
      {"\xF0\x9F\x98\x80", "#55357#56832", true},
      {"\xFF", "#255", false},
      {"\xED\xA0\x80", "#237#160#128", false},  // an encoded surrogate is no character
      {"\xC0\xAF", "#192#175", false},          // nor is an overlong form
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(FormFileWriter::QuotedString(C.Text), C.Quoted);
    const String Form = "object A: T\n  S = " + C.Quoted + "\nend";
    const String Read = ReadForm(Form).Root.Properties[0].Value.Text;
    // The byte FF is written as #255, which reads back as the character U+00FF in two bytes, so
    // such text does not return as it was.
    if (C.Utf8) {
      EXPECT_EQ(Read, C.Text);
    }
  }
}

// A closing quote may touch the next word, but 5 may not: "5end" would be a fault in a number. The
// writer has to add a space where an edit takes away what kept two words apart.
TEST(FormFileWriter, KeepsTextThatRanTogetherApartAfterAnEdit) {
  TFormValue Five;
  Five.Kind = TValueKind::Integer;
  Five.Int = 5;
  struct Case {
    const char* Text;
    // A plain function pointer, so the edits cannot capture Five and get it as an argument.
    void (*Edit)(TFormDocument&, const TFormValue&);
    const char* Written;
  };
  const Case Cases[] = {
      {"object A: T S = 'x'end",
       [](TFormDocument& D, const TFormValue&) { D.Root.RemoveProperty("S"); }, "object A: T end"},
      {"object A: T S = 'x'end",
       [](TFormDocument& D, const TFormValue& V) { D.Root.SetProperty("S", V); },
       "object A: T S = 5 end"},
      {"object A: T S = 'x'end",
       [](TFormDocument& D, const TFormValue& V) { D.Root.SetProperty("N", V); },
       "object A: T S = 'x'\r\nN = 5\r\nend"},  // CR LF: a file without a line break has none
      {"object A: T object B: U end end",
       [](TFormDocument& D, const TFormValue&) { D.Root.Children[0].Removed = true; },
       "object A: T end"},
      {"object A: T\n  object B: U end end",
       [](TFormDocument& D, const TFormValue&) {
         // The name is a plain field, so the edit also sets HeaderModified to have the header
         // written anew; the text after the header stays on its line.
         D.Root.Children[0].Name = "Renamed";
         D.Root.Children[0].HeaderModified = true;
       },
       "object A: T\n  object Renamed: U end end"},
  };
  for (const Case& C : Cases) {
    TFormDocument Document = ReadForm(C.Text);
    C.Edit(Document, Five);
    const String Written = WriteForm(Document);
    EXPECT_EQ(Written, C.Written) << C.Text;
    // Whatever the exact text, the result must be a form the reader accepts.
    EXPECT_NO_THROW(ReadForm(Written)) << Written;
  }
}

TEST(FormFileWriter, NewLinesTakeTheFilesLineBreakAndTheIndentationOfTheirSiblings) {
  TFormValue Five;
  Five.Kind = TValueKind::Integer;
  Five.Int = 5;
  for (const String LineBreak : {"\r", "\n", "\r\n"}) {
    // Ends every line, the last one too, with the line break under test, so input and expected
    // text differ only in the new line.
    const auto Lines = [&](std::initializer_list<const char*> ALines) {
      String Text;
      for (const char* Line : ALines) Text += Line + LineBreak;
      return Text;
    };
    // The steps are three spaces wide, so the six spaces before Y can only come from its sibling
    // X, not from a fixed step of two.
    TFormDocument Document =
        ReadForm(Lines({"object A: T", "   object B: U", "      X = 1", "   end", "end"}));
    Document.Root.Children[0].SetProperty("Y", Five);
    EXPECT_EQ(WriteForm(Document), Lines({"object A: T", "   object B: U", "      X = 1",
                                          "      Y = 5", "   end", "end"}))
        << "line break of " << LineBreak.size() << " characters";
  }
}
