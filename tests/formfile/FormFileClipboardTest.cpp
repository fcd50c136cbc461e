// The designer's clipboard as form text: copied objects read back as the form held them; pasted
// ones get unique names and a place beside their originals; text that is no form text is refused.
#include <gtest/gtest.h>

#include "FormFileClipboard.hpp"
#include "FormFilePositions.hpp"
#include "FormFileReader.hpp"

using FormFileClipboard::CopyText;
using FormFileClipboard::EClipboardError;
using FormFileClipboard::PasteText;
using System::String;

namespace {

const String Form =
    "object Module1: TDataModule\r\n"
    "  object KvTCPServer1: TKvTCPServer\r\n"
    "    Bindings = <\r\n"
    "      item\r\n"
    "        Port = 80\r\n"
    "      end>\r\n"
    "    Left = 40\r\n"
    "    Top = 16\r\n"
    "  end\r\n"
    "  object Listener: TKvUDPServer\r\n"
    "    Left = 56\r\n"
    "    Top = 32\r\n"
    "  end\r\n"
    "end\r\n";

}  // namespace

TEST(FormFileClipboard, CopiesObjectsAsTheFormHoldsThemFromTheFirstColumn) {
  EXPECT_EQ(CopyText(Form, {"Listener", "KvTCPServer1"}),
            "object Listener: TKvUDPServer\r\n  Left = 56\r\n  Top = 32\r\nend\r\n"
            "object KvTCPServer1: TKvTCPServer\r\n  Bindings = <\r\n    item\r\n"
            "      Port = 80\r\n    end>\r\n  Left = 40\r\n  Top = 16\r\nend\r\n");
  EXPECT_THROW(CopyText(Form, {"Nowhere"}), EClipboardError);
}

TEST(FormFileClipboard, PastedNamesAreUniqueAndPlacesDoNotHideTheOriginals) {
  const FormFileClipboard::TPasted Pasted =
      PasteText(Form, CopyText(Form, {"KvTCPServer1", "Listener"}), 16);
  EXPECT_EQ(Pasted.Names, (std::vector<String>{"KvTCPServer2", "Listener1"}));
  const FormFile::TFormDocument Read = FormFileReader::ReadForm(Pasted.FormText);
  ASSERT_EQ(Read.Root.Children.size(), 4u);
  EXPECT_TRUE(Pasted.FormText.starts_with(Form.substr(0, Form.size() - 5)));  // the form kept
  const auto Place = [&](std::size_t I) {
    return *FormFilePositions::PositionOf(Read.Root.Children[I]);
  };
  // KvTCPServer1's copy would stand on Listener at 56,32: it goes one step further, and so
  // Listener's copy after it.
  EXPECT_EQ(Place(2), (FormFilePositions::TPosition{72, 48}));
  EXPECT_EQ(Place(3), (FormFilePositions::TPosition{88, 64}));
  EXPECT_EQ(Read.Root.Children[2].Properties[0].Value.Collection().size(), 1u);

  // Text copied from a file that starts with a byte-order mark pastes as the file reads.
  EXPECT_EQ(PasteText(Form, "\xEF\xBB\xBFobject B1: TKvTCPServer\nend", 16).Names,
            (std::vector<String>{"B1"}));

  // A name the form lacks is kept; an object without a name is named after its class.
  EXPECT_EQ(PasteText(Form, "object Spare: TKvTCPServer\nend\nobject TKvUDPServer\nend", 16).Names,
            (std::vector<String>{"Spare", "KvUDPServer1"}));
}

// The form's own name is taken as a component's is, and so are the names inside a pasted object;
// a whole form file of the form's class pastes as its components.
TEST(FormFileClipboard, PastedNamesMissTheFormsOwnAndWholeFormsGiveTheirComponents) {
  const FormFileClipboard::TPasted Pasted =
      PasteText(Form,
                "object Module1: TKvTCPServer\nend\nobject Box: TKvTCPServer\n"
                "  object Listener: TKvUDPServer\n  end\nend",
                16);
  EXPECT_EQ(Pasted.Names, (std::vector<String>{"Module2", "Box"}));
  ASSERT_EQ(Pasted.Objects.size(), 3u);
  EXPECT_EQ(Pasted.Objects[2].Name, "Listener1");
  EXPECT_EQ(Pasted.Objects[2].ClassName, "TKvUDPServer");
  EXPECT_EQ(Pasted.Objects[2].Line, 4);
  EXPECT_NE(Pasted.FormText.find("    object Listener1: TKvUDPServer"), String::npos);

  // Copied from an inherited form, a component comes as the form's own.
  const String Inherited =
      PasteText(Form,
                "inherited Listener: TKvUDPServer\n  inherited Inner: TKvUDPServer\n  end\nend", 16)
          .FormText;
  EXPECT_NE(Inherited.find("  object Listener1: TKvUDPServer"), String::npos) << Inherited;
  EXPECT_NE(Inherited.find("    object Inner: TKvUDPServer"), String::npos) << Inherited;
  EXPECT_EQ(Inherited.find("inherited"), String::npos) << Inherited;

  const FormFileClipboard::TPasted Whole = PasteText(Form, Form, 16);
  EXPECT_EQ(Whole.Names, (std::vector<String>{"KvTCPServer2", "Listener1"}));
  EXPECT_EQ(Whole.Objects[1].Line, 10);
  EXPECT_EQ(FormFileReader::ReadForm(Whole.FormText).Root.Children.size(), 4u);

  // A name as long as an identifier may be stays so long once numbered: its stem is cut.
  const String Longest(255, 'A');
  const String Copy = "object " + Longest + ": TKvTCPServer\nend\n";
  const FormFileClipboard::TPasted Twice = PasteText(PasteText(Form, Copy, 16).FormText, Copy, 16);
  EXPECT_EQ(Twice.Names, (std::vector<String>{String(254, 'A') + "1"}));
}

TEST(FormFileClipboard, TextThatIsNoFormTextIsRefused) {
  for (const String Text : {"hello, world", "", "Left = 8", "object A: TA\n  Left = 8\n",
                            "object A: TA\nend\nend", "object M: TDataModule\nend"}) {
    try {
      PasteText(Form, Text, 16);
      ADD_FAILURE() << "pasted: " << Text;
    } catch (const EClipboardError& E) {
      EXPECT_TRUE(E.Message().starts_with("The clipboard was refused: it holds no")) << E.Message();
    }
  }
}

TEST(FormFilePositions, FreePlacesAreOnTheGridAndOverlapNoPlaceTaken) {
  using FormFilePositions::TPosition;
  // 40,16 and 56,32 take the top rows up to 56 + 64 across; a place far down, one left of the
  // form and one off the grid take what they overlap alone (3,173: the rows from 128 to 216).
  for (const auto& [Width, First, Second] :
       {std::tuple{480, TPosition{120, 8}, TPosition{184, 8}}, {120, {8, 80}, {8, 224}}}) {
    FormFilePositions::TFreePlaces Free(Width);
    for (const TPosition Taken :
         {TPosition{40, 16}, {56, 32}, {8, 2000000000}, {-60, 300}, {3, 173}})
      Free.Take(Taken);
    EXPECT_EQ(Free.TakeNext(), First);
    EXPECT_FALSE(Free.IsFree(First));
    EXPECT_EQ(Free.TakeNext(), Second);
  }
  FormFilePositions::TFreePlaces Free(2000);
  Free.Take({800, 8000});
  for (const auto& [Place, IsFree] : {std::pair{TPosition{736, 8000}, true},
                                      {{744, 8000}, false},
                                      {{856, 8040}, false},
                                      {{864, 8000}, true},
                                      {{800, 8048}, true},
                                      {{800, 7952}, true},
                                      {{800, 7960}, false},
                                      {{804, 7000}, false},
                                      {{1944, 8}, false},
                                      {{1936, 8}, true}})
    EXPECT_EQ(Free.IsFree(Place), IsFree) << Place.Left << "," << Place.Top;
  EXPECT_EQ(FormFilePositions::Snapped({3, -5}), (FormFilePositions::TPosition{0, 0}));
  EXPECT_EQ(FormFilePositions::Snapped({12, 13}), (FormFilePositions::TPosition{16, 16}));
}

// Places and sizes are the platform's Integers: one beyond their range is refused where it is
// written, and a paste that would move a place past it is refused whole, never wrapped.
TEST(FormFilePositions, PlacesAndSizesOutOfTheIntegerRangeAreRefused) {
  const String Range = " is out of the integer range (-2147483648 to 2147483647)";
  const auto Fault = [](const String& AText, auto ARead) -> String {
    try {
      ARead(FormFileReader::ReadForm(AText).Root);
    } catch (const FormFile::EFormFileError& E) {
      return E.Message();
    }
    return "read";
  };
  const auto Position = [](const FormFile::TFormObject& ARoot) {
    FormFilePositions::PositionOf(ARoot.Children[0]);
  };
  const auto Size = [](const FormFile::TFormObject& ARoot) { FormFilePositions::FormSize(ARoot); };
  EXPECT_EQ(Fault("object M: T\n  object A: U\n    Left = 4294967296\n  end\nend", Position),
            "line 3, column 12: Left = 4294967296" + Range);
  EXPECT_EQ(Fault("object M: T\n  object A: U\n    Top = -2147483649\n  end\nend", Position),
            "line 3, column 11: Top = -2147483649" + Range);
  EXPECT_EQ(Fault("object M: T\n  Width = $100000000\nend", Size),
            "line 2, column 11: Width = $100000000" + Range);
  EXPECT_EQ(Fault("object M: T\n  object A: U\n    Left = 2147483647\n  end\nend", Position),
            "read");

  const struct {
    String Clipboard;
    String Refusal;
  } Pastes[] = {
      {"object Far: TKvUDPServer\n  Left = 2147483647\nend",
       "line 1 of its text places Far at 2147483647, which a paste would move past the integer "
       "range; nothing was pasted."},
      {"object Far: TKvUDPServer\n  Top = 4294967296\nend",
       "line 2 of its text: Top = 4294967296" + Range + "; nothing was pasted."},
  };
  for (const auto& P : Pastes) {
    try {
      PasteText(Form, P.Clipboard, 16);
      ADD_FAILURE() << "pasted " << P.Clipboard;
    } catch (const EClipboardError& E) {
      EXPECT_EQ(E.Message(), FormFileClipboard::Refused + P.Refusal);
    }
  }
}

// A server copied with the handler it references pastes pointing at the handler's copy; a
// reference to a component left out of the copy stays.
TEST(FormFileClipboard, PastedReferencesToOneAnotherPointAtTheCopies) {
  const String Wired =
      "object Module1: TDataModule\r\n"
      "  object Stack1: TKvServerIOHandlerStack\r\n"
      "  end\r\n"
      "  object Log1: TKvLogEvent\r\n"
      "  end\r\n"
      "  object Server1: TKvTCPServer\r\n"
      "    Intercept = Log1\r\n"
      "    IOHandler = stack1\r\n"
      "  end\r\n"
      "end\r\n";
  const FormFileClipboard::TPasted Pasted =
      PasteText(Wired, CopyText(Wired, {"Server1", "Stack1"}), 16);
  EXPECT_EQ(Pasted.Names, (std::vector<String>{"Server2", "Stack2"}));
  const FormFile::TFormDocument Read = FormFileReader::ReadForm(Pasted.FormText);
  const FormFile::TFormObject& Copy = Read.Root.Children[3];
  ASSERT_EQ(Copy.Name, "Server2");
  const auto Value = [&](const char* AName) {
    for (const FormFile::TFormProperty& P : Copy.Properties)
      if (P.Name == std::string_view(AName)) return String(P.Value.Text.View());
    return String();
  };
  EXPECT_EQ(Value("IOHandler"), "Stack2");
  EXPECT_EQ(Value("Intercept"), "Log1");
  EXPECT_TRUE(Pasted.FormText.starts_with(Wired.substr(0, Wired.size() - 5)));  // the form kept
}
