// The input script: errors name their line, a script that runs out fails instead of hanging.
#include <gtest/gtest.h>

#include "VclFixture.hpp"

using namespace Vcl;
using VclFixture::TSampleForm;

// Faulty scripts raise EInputScriptError and exhausted ones EInputEnded, and both pass out through
// ShowModal. The tests therefore check the message and also that the form was taken down on the
// way. Two of them go through the fixture's Run; the last installs its own TInputScript to read
// from a stream.
TEST(InputScript, FaultyLinesFailNamingTheLine) {
  using namespace std::string_literals;
  const struct {
    // A std::string, not a char pointer, because one script holds a NUL byte and would otherwise
    // end there.
    std::string Script;
    const char* Message;
  } Cases[] = {
      {"# a comment\n\nclick btnMissing\n",
       "script line 3: the form \"Sample\" has no control \"btnMissing\""},
      {"click lbHidden\n", "script line 1: \"lbHidden\" is hidden"},
      {"click btnOff\n", "script line 1: \"btnOff\" is disabled"},
      {"click lbLines\n", "script line 1: \"lbLines\" (TListBox) cannot take \"click\""},
      {"select lbLines 3\n", "script line 1: there is no line 3 (the control has 3 lines)"},
      {"select lbLines x\n", "script line 1: select needs a line number, not \"x\""},
      {"pick rdoKind -1\n", "script line 1: there is no line -1 (the control has 2 lines)"},
      {"type edtText \"open\n", "script line 1: the closing quote of the text is missing"},
      {"type edtText \"a\\n\"\n", "script line 1: a backslash in a quoted text must be followed"},
      {"type edtText\n", "script line 1: a text is missing"},
      {"type edtText a\xC3\n", "script line 1: the line is not UTF-8: byte 15 is 0xC3"},
      {"type edtText \xED\xA0\x80\n", "script line 1: the line is not UTF-8: byte 14 is 0xED"},
      {"type edtText \xC0\xAF\n", "script line 1: the line is not UTF-8: byte 14 is 0xC0"},
      {"paste edtText h\xFFst\n", "script line 1: the line is not UTF-8: byte 16 is 0xFF"},
      {"# a comment\n#\xFF\n", "script line 2: the line is not UTF-8: byte 2 is 0xFF"},
      {"paste edtText a\0b\nkey Enter\n"s, "script line 1: byte 16 of the line is a NUL byte"},
      {"key Ctrl+Z\n", "script line 1: key needs Enter, Escape, Tab, Shift+Tab, Space, Up, Down,"},
      {"key Alt+Enter\n", "script line 1: key needs Enter"},
      {"key Shift+a\n", "script line 1: key needs Enter"},
      {"key\n", "script line 1: key needs Enter"},
      {"focus lblText\n", "script line 1: \"lblText\" (TLabel) cannot take \"focus\""},
      {"click btnOk now\n", "script line 1: unexpected text after \"click\""},
      {"wave\n", "script line 1: unknown action \"wave\""},
  };
  for (const auto& Case : Cases) {
    TSampleForm Form;
    // The sample form has no hidden or disabled control, so each case adds one of both; the form
    // owns and frees them.
    auto* Hidden = new StdCtrls::TListBox(&Form);
    Hidden->SetName("lbHidden");
    Hidden->SetParent(&Form);
    Hidden->SetVisible(false);
    auto* Off = new StdCtrls::TButton(&Form);
    Off->SetName("btnOff");
    Off->SetParent(&Form);
    Off->SetEnabled(false);
    try {
      Form.Run(Case.Script);
      ADD_FAILURE() << "no error for " << Case.Script;
    } catch (const EInputScriptError& E) {
      // Searching backwards from position 0 can match only at the start, so a case may give just
      // the beginning of a long message.
      EXPECT_EQ(std::string(E.Message()).rfind(Case.Message, 0), 0u) << E.Message();
    }
    EXPECT_EQ(Forms::Application().ActiveForm(), nullptr);
  }
}

TEST(InputScript, RunningOutWhileAFormWaitsFailsNamingTheForm) {
  TSampleForm Form;
  try {
    Form.Run("select lbLines 0  # a trailing comment\nidle\n");
    ADD_FAILURE() << "the modal run returned";
  } catch (const Forms::EInputEnded& E) {
    EXPECT_EQ(E.Message(),
              "the input script ended while the form \"Sample\" (TForm) still waits for "
              "input");
  }
  // The lines before the end still took effect: the selection was made and counted once.
  EXPECT_EQ(Form.ListClicks, 1);
  EXPECT_FALSE(Form.Visible());
}

TEST(InputScript, ScriptReadFromAStreamLineByLine) {
  TSampleForm Form;
  // The carriage returns must not become part of the arguments, or "1\r" would be no line number.
  std::istringstream Input("select lbLines 1\r\nkey Enter\r\nselect lbLines 2\n");
  TInputScript Script(Input, Form.Output);
  Forms::Application().SetInputSource(&Script);
  // Declared after Script, so it is destroyed first and the application drops its pointer while
  // Script still exists.
  System::TScopeExit Restore([] { Forms::Application().SetInputSource(nullptr); });
  EXPECT_EQ(Form.ShowModal(), Controls::mrOk);
  EXPECT_EQ(Script.LineNumber(), 2);  // the rest stays unread for the next dialog
  // Had the third line been read as well, the index would be 2.
  EXPECT_EQ(Form.lbLines->ItemIndex(), 1);
}
