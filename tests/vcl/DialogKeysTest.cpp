// The keyboard in a dialog: Tab and Shift+Tab walk the focus order and stay in the form, Space
// presses the focused button, the arrow keys move a list's or a group's selection as a person's
// change, accelerators act on the control whose caption marks the letter.
#include <gtest/gtest.h>

#include "VclFixture.hpp"
#include "Vcl.Forms.DialogKeys.hpp"

using namespace Vcl;
using VclFixture::TSampleForm;

namespace {

// The sample form with captions that mark accelerators.
struct TKeyForm : TSampleForm {
  TKeyForm() {
    lblText->SetCaption("&Text");
    rdoKind->SetCaption("&Kind");
    rdoKind->Items().SetCommaText("fir&st,se&cond");
    btnOk->SetCaption("OK");
    btnCancel->SetCaption("Cancel");
  }
  std::string Focused() const { return ActiveControl() ? ActiveControl()->Name() : "(none)"; }
};

}  // namespace

TEST(DialogKeys, TabAndShiftTabWalkTheFocusOrderRoundTheForm) {
  // The focus order: lbLines, edtText, rdoKind, btnRun (disabled here), btnOk, btnCancel.
  const struct {
    const char* Keys;
    const char* Focused;
  } Cases[] = {{"", "lbLines"},
               {"key Tab\n", "edtText"},
               {"key Tab\nkey Tab\nkey Tab\nkey Tab\n", "btnCancel"},
               {"key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\n", "lbLines"},
               {"key Shift+Tab\n", "btnCancel"},
               {"key Tab\nkey shift+tab\n", "lbLines"},
               {"focus rdoKind\nkey Shift+Tab\n", "edtText"},
               {"click btnCancel\n", "btnCancel"},
               {"pick rdoKind 1\n", "rdoKind"},
               {"type edtText 1\n", "edtText"}};
  for (const auto& Case : Cases) {
    TKeyForm Form;
    Form.actRun->OnUpdate = nullptr;
    Form.actRun->SetEnabled(false);
    Form.Run(std::string(Case.Keys) + "key Escape\n");
    EXPECT_EQ(Form.Focused(), Case.Focused) << Case.Keys;
  }
}

TEST(DialogKeys, TheSnapshotNamesTheFocusedControl) {
  TKeyForm Form;
  Form.Run("key Tab\ndump\nkey Escape\n");
  EXPECT_NE(Form.Output.str().find(R"("activeControl":"edtText")"), std::string::npos)
      << Form.Output.str();
}

TEST(DialogKeys, SpacePressesTheFocusedButtonOnly) {
  TKeyForm Form;
  EXPECT_EQ(Form.Run("focus btnRun\nkey Space\nkey Space\nfocus btnCancel\nkey Space\n"),
            Controls::mrCancel);
  EXPECT_EQ(Form.Runs, 2);
  TKeyForm Other;
  Other.Run("key Space\nkey Escape\n");  // the list box has the focus: Space does nothing
  EXPECT_EQ(Other.ListClicks + Other.Runs, 0);
}

TEST(DialogKeys, ArrowKeysMoveSelectionsAsAPersonsChange) {
  const struct {
    const char* Keys;
    int List, ListClicks, Group, GroupClicks, Combo, TextChanges;
  } Cases[] = {
      {"key Down\n", 0, 1, -1, 0, -1, 0},
      {"key Down\nkey Down\nkey Down\nkey Down\n", 2, 3, -1, 0, -1, 0},  // stops at the last
      {"key End\nkey Up\nkey Home\nkey Home\n", 0, 3, -1, 0, -1, 0},
      {"key Right\nkey Right\nkey Left\n", 0, 3, -1, 0, -1, 0},
      {"focus rdoKind\nkey Down\nkey Down\nkey Down\n", -1, 0, 0, 3, -1, 0},  // goes round
      {"focus rdoKind\nkey Up\n", -1, 0, 1, 1, -1, 0},
      {"focus rdoKind\nkey Home\n", -1, 0, -1, 0, -1, 0},
      {"focus edtText\nkey Down\nkey Down\nkey Down\nkey Up\n", -1, 0, -1, 0, 0, 3},
  };
  for (const auto& Case : Cases) {
    TKeyForm Form;
    Form.Run(std::string(Case.Keys) + "key Escape\n");
    EXPECT_EQ(Form.lbLines->ItemIndex(), Case.List) << Case.Keys;
    EXPECT_EQ(Form.ListClicks, Case.ListClicks) << Case.Keys;
    EXPECT_EQ(Form.rdoKind->ItemIndex(), Case.Group) << Case.Keys;
    EXPECT_EQ(Form.GroupClicks, Case.GroupClicks) << Case.Keys;
    EXPECT_EQ(Form.edtText->ItemIndex(), Case.Combo) << Case.Keys;
    EXPECT_EQ(Form.TextChanges, Case.TextChanges) << Case.Keys;
  }
}

TEST(DialogKeys, AcceleratorsActOnTheMarkedControl) {
  const struct {
    const char* Keys;
    const char* Focused;
    int Runs, Group;
  } Cases[] = {
      {"key Alt+R\n", "lbLines", 1, -1},  // the button linked to "&Run" is clicked
      {"key alt+r\nkey Alt+R\n", "lbLines", 2, -1},
      {"key Alt+T\n", "edtText", 0, -1},  // the label focuses its focus control
      {"key Alt+C\n", "rdoKind", 0, 1},   // a group's item is picked
      {"key Alt+K\n", "rdoKind", 0, -1},  // the group's caption focuses it
      {"key Alt+Q\n", "lbLines", 0, -1},  // no control marks Q
      {"key R\n", "lbLines", 1, -1},      // the list box takes no typing: the letter alone acts
      {"focus edtText\nkey s\n", "edtText", 0, -1},  // the combo box takes it as typing
      {"focus edtText\nkey Alt+S\n", "rdoKind", 0, 0},
  };
  for (const auto& Case : Cases) {
    TKeyForm Form;
    Form.Run(std::string(Case.Keys) + "key Escape\n");
    EXPECT_EQ(Form.Focused(), Case.Focused) << Case.Keys;
    EXPECT_EQ(Form.Runs, Case.Runs) << Case.Keys;
    EXPECT_EQ(Form.rdoKind->ItemIndex(), Case.Group) << Case.Keys;
  }
  TKeyForm Form;
  Form.Run("focus edtText\nkey s\nkey 7\nkey Backspace\nkey Backspace\nkey 8\nkey Escape\n");
  EXPECT_EQ(Form.edtText->Text(), "8");
  EXPECT_EQ(Form.KeyPresses, 5);
}

TEST(DialogKeys, AcceleratorMarks) {
  using Winapi::Messages::WPARAM;
  const struct {
    const char* Caption;
    char Key;
    bool Marks;
  } Cases[] = {{"&New", 'N', true},    {"&new", 'N', true},      {"&New", 'E', false},
               {"Save &as", 'A', true}, {"R&&D", 'D', false},    {"R&&&D", 'D', true},
               {"End&", 'D', false},    {"IPv&6 (::1)", '6', true}, {"", 'A', false}};
  for (const auto& Case : Cases)
    EXPECT_EQ(Forms::IsAccel(static_cast<WPARAM>(Case.Key), Case.Caption), Case.Marks)
        << Case.Caption << " " << Case.Key;
}

TEST(DialogKeys, TabbingIntoATextSelectsItSoThatTypingReplacesIt) {
  const struct {
    const char* Keys;
    const char* Text;
  } Cases[] = {{"key Tab\nkey n\nkey 1\n", "n1"},
               {"key Tab\nkey Backspace\n", ""},
               {"key Alt+T\nkey n\n", "n"},  // the label's accelerator selects as Tab does
               {"focus edtText\nkey n\n", "oldn"},  // a click places the caret at the end
               {"key Tab\nfocus edtText\nkey n\n", "n"},  // a click on the focused box keeps it
               {"key Tab\ntype edtText xy\n", "y"}};     // x is dropped, y replaces the text
  for (const auto& Case : Cases) {
    TKeyForm Form;
    Form.edtText->SetText("old");
    Form.Run(std::string(Case.Keys) + "key Escape\n");
    EXPECT_EQ(Form.edtText->Text(), Case.Text) << Case.Keys;
  }
}
