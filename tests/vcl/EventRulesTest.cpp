// The visual layer's event rules: code changes raise no events, a person's changes do, the radio
// group's click rule, actions updated when idle, Enter, Escape and the close box.
#include <gtest/gtest.h>

#include "VclFixture.hpp"

using namespace Vcl;
using VclFixture::TSampleForm;

// The tests change a TSampleForm either straight from code or through script lines given to Run,
// then compare the counters that the form's handlers raise. Run returns once a script line ends
// the modal state, so a script normally closes with Enter, Escape, the close box or a click on OK
// or Cancel. Counters add up over the life of one form, and tables that need fresh counts or
// selections build a new form for each case.
TEST(EventRules, CodeChangesRaiseNoEvents) {
  TSampleForm Form;
  Form.lbLines->SetItemIndex(1);
  Form.lbLines->Items().Put(0, "z");
  Form.edtText->SetText("typed by code");
  Form.edtText->SetItemIndex(1);
  EXPECT_EQ(Form.edtText->Text(), "two");
  Form.edtText->SetText("other");
  EXPECT_EQ(Form.edtText->ItemIndex(), -1);
  EXPECT_EQ(Form.ListClicks + Form.TextChanges + Form.KeyPresses, 0);
}

// The index follows the selected line, not the position: inserting at 1 pushes b down to 2,
// inserting at 2 leaves it at 1, and deleting b itself gives -1.
TEST(EventRules, SelectionStaysOnItsLineAsLinesComeAndGo) {
  const struct {
    const char* Change;
    int Selected;  // after the change, with line 1 of a, b, c selected before it
  } Cases[] = {{"insert 0", 2},  {"insert 1", 2}, {"insert 2", 1}, {"delete 0", 0},
               {"delete 1", -1}, {"delete 2", 1}, {"clear", -1}};
  for (const auto& Case : Cases) {
    for (const bool InComboBox : {false, true}) {
      TSampleForm Form;
      StdCtrls::TItemStrings& Lines = InComboBox ? Form.edtText->Items() : Form.lbLines->Items();
      Lines.SetCommaText("a,b,c");
      InComboBox ? Form.edtText->SetItemIndex(1) : Form.lbLines->SetItemIndex(1);
      const String Change = Case.Change;
      // The last character is the position, so "insert 2" gives '2' - '0' = 2; this works for one
      // digit only.
      if (Change.starts_with("insert")) Lines.Insert(Change.back() - '0', "new");
      if (Change.starts_with("delete")) Lines.Delete(Change.back() - '0');
      if (Change == "clear") Lines.Clear();
      EXPECT_EQ(InComboBox ? Form.edtText->ItemIndex() : Form.lbLines->ItemIndex(), Case.Selected)
          << Case.Change << (InComboBox ? " in the combo box" : " in the list box");
    }
  }
}

// One form goes through all the steps, so Clicks is a running total. Selecting 0 twice counts
// once, -1 clears without a click, and 1 then counts again because nothing was selected. With two
// items, 5 is out of range and adds nothing.
TEST(EventRules, RadioGroupClicksWhenCodeSelectsAnotherItem) {
  TSampleForm Form;
  const struct {
    int Index;
    int Clicks;
  } Steps[] = {{0, 1}, {0, 1}, {1, 2}, {-1, 2}, {1, 3}, {5, 3}};
  for (const auto& Step : Steps) {
    Form.rdoKind->SetItemIndex(Step.Index);
    EXPECT_EQ(Form.GroupClicks, Step.Clicks) << "index " << Step.Index;
  }
}

TEST(EventRules, PersonChangesRaiseOneEventEach) {
  TSampleForm Form;
  EXPECT_EQ(Form.Run("select lbLines 2\n"
                     "pick edtText 1\n"
                     "type edtText 8x0\n"
                     "pick rdoKind 1\n"
                     "pick rdoKind 1\n"
                     "key Enter\n"),
            Controls::mrOk);
  EXPECT_EQ(Form.lbLines->ItemIndex(), 2);
  EXPECT_EQ(Form.ListClicks, 1);
  // The pick puts "two" in the box and typing appends to it; the fixture's OnKeyPress sets x to 0,
  // which drops it.
  EXPECT_EQ(Form.edtText->Text(), "two80");
  // "two80" equals none of the items, so the picked index 1 is lost.
  EXPECT_EQ(Form.edtText->ItemIndex(), -1);
  // The handler counts before it drops a key, so x is included here though not in TextChanges.
  EXPECT_EQ(Form.KeyPresses, 3);
  EXPECT_EQ(Form.TextChanges, 3);  // the pick, then 8 and 0; the x was dropped
  EXPECT_EQ(Form.GroupClicks, 1);  // picking the selected item again changes nothing
}

TEST(EventRules, PasteAndClearChangeTheWholeTextOnce) {
  TSampleForm Form;
  // The script's quotes keep the outer spaces, and its backslashes escape a quote and a backslash.
  // Each dump must come before the next change, as it records the text of that moment.
  Form.Run("paste edtText \"  a \\\"b\\\" \\\\ \"\ndump\nclear edtText\ndump\nkey Escape\n");
  EXPECT_EQ(Form.TextChanges, 2);
  EXPECT_EQ(Form.KeyPresses, 0);
  EXPECT_NE(Form.Output.str().find(R"("text":"  a \"b\" \\ ")"), std::string::npos);
  EXPECT_NE(Form.Output.str().find(R"("text":"")"), std::string::npos);
}

TEST(EventRules, TypedCharacterOutside16BitsIsJoinedFromItsSurrogatePair) {
  TSampleForm Form;
  std::vector<System::WideChar> Keys;
  // This replaces the fixture's handler, so KeyPresses is not counted and x is not dropped in this
  // test.
  Form.edtText->OnKeyPress = [&](System::TObject*, System::WideChar& AKey) {
    Keys.push_back(AKey);
  };
  Form.Run("type edtText a\xF0\x9F\x98\x80\xC3\xA9\nkey Enter\n");
  EXPECT_EQ(Form.edtText->Text(), "a\xF0\x9F\x98\x80\xC3\xA9");
  // The four-byte character is U+1F600. Less 0x10000 that is 0xF600, whose upper ten bits 0x3D
  // give 0xD83D and lower ten 0x200 give 0xDE00, so the handler sees two keys for one character.
  EXPECT_EQ(Keys, (std::vector<System::WideChar>{u'a', 0xD83D, 0xDE00, 0xE9}));
}

TEST(EventRules, ActionsUpdateWhenIdleAndButtonsFollowThem) {
  TSampleForm Form;
  EXPECT_EQ(Form.btnRun->Caption(), "&Run");
  Form.RunAllowed = false;
  Form.Run("dump\nkey Escape\n");
  // Only a lower bound is checked, so the test doesn't depend on how many idle passes a run makes.
  EXPECT_GE(Form.Updates, 1);
  EXPECT_FALSE(Form.btnRun->Enabled());
  EXPECT_NE(
      Form.Output.str().find(R"("actions":[{"name":"actRun","caption":"&Run","enabled":false}])"),
      std::string::npos);

  Form.RunAllowed = true;
  // The action is still disabled from the first run, so an idle update must read RunAllowed before
  // the first click can count.
  Form.Run("click btnRun\nclick btnRun\nkey Enter\n");
  EXPECT_EQ(Form.Runs, 2);
  EXPECT_TRUE(Form.btnRun->Enabled());
}

TEST(EventRules, DisabledActionDoesNotRun) {
  TSampleForm Form;
  Form.RunAllowed = false;
  // No modal run comes between, so the new RunAllowed can reach the action only if Execute itself
  // calls OnUpdate first.
  EXPECT_FALSE(Form.actRun->Execute());
  EXPECT_EQ(Form.Runs, 0);
}

TEST(EventRules, EnterEscapeAndCloseBoxEndTheModalRun) {
  const struct {
    const char* Script;
    Controls::TModalResult Result;
  } Cases[] = {{"key Enter\n", Controls::mrOk},
               {"key escape\n", Controls::mrCancel},
               {"close\n", Controls::mrCancel},
               {"click btnOk\n", Controls::mrOk},
               {"click btnCancel\n", Controls::mrCancel}};
  for (const auto& Case : Cases) {
    TSampleForm Form;
    EXPECT_EQ(Form.Run(Case.Script), Case.Result) << Case.Script;
    EXPECT_FALSE(Form.Visible());
    EXPECT_EQ(Forms::Application().ActiveForm(), nullptr);
  }
}

TEST(EventRules, EnterDoesNothingWhileTheDefaultButtonIsDisabled) {
  TSampleForm Form;
  Form.btnOk->SetEnabled(false);
  // Enter finds no button to press, the form stays open and the script runs out; the exception is
  // the proof that it never closed.
  EXPECT_THROW(Form.Run("key Enter\n"), Forms::EInputEnded);
}

TEST(EventRules, LabelClickFocusesItsControl) {
  TSampleForm Form;
  Form.Run("click lblText\nkey Tab\nkey Enter\n");
  EXPECT_EQ(Form.ActiveControl(), Form.rdoKind);  // from the combo box, Tab moves on
}
