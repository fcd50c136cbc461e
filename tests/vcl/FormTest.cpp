// Forms: the frame a border gives, size limits, fonts, and the snapshot as valid JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "VclFixture.hpp"

using namespace Vcl;
using VclFixture::TSampleForm;

// The tests set properties on bare or sample forms and read the results at once, with no modal
// run. Expected sizes rest on a dialog frame that adds 6 to the width and 29 to the height, so a
// client area of 472 by 225 gives 478 by 254. Font figures rest on 96 pixels per inch.
TEST(Form, DialogBorderAddsItsFrameAndConstraintsClampEveryResize) {
  Forms::TForm Form(nullptr, Forms::CreateNew);
  Form.SetBorderStyle(Forms::TFormBorderStyle::bsDialog);
  Form.SetClientWidth(472);
  Form.SetClientHeight(225);
  EXPECT_EQ(Form.Width(), 478);
  EXPECT_EQ(Form.Height(), 254);
  Form.Constraints().SetMaxWidth(400);
  EXPECT_EQ(Form.Width(), 400);
  Form.Constraints().SetMinWidth(400);
  Form.SetBounds(0, 0, 900, 100);
  EXPECT_EQ(Form.Width(), 400);
  EXPECT_EQ(Form.ClientWidth(), 394);
}

// Without akLeft and akTop the button keeps its distance to the right and bottom edges: the form
// grows by 50 and 30, so 120 becomes 170 and 60 becomes 90.
TEST(Form, RightAnchoredControlsFollowAResize) {
  Forms::TForm Form(nullptr, Forms::CreateNew);
  Form.SetBounds(0, 0, 200, 100);
  StdCtrls::TButton Button(nullptr);
  Button.SetParent(&Form);
  Button.SetBounds(120, 60, 75, 25);
  Button.SetAnchors({Controls::TAnchorKind::akRight, Controls::TAnchorKind::akBottom});
  Form.SetBounds(0, 0, 250, 130);
  EXPECT_EQ(Button.Left(), 170);
  EXPECT_EQ(Button.Top(), 90);
  Button.SetParent(nullptr);
}

TEST(Form, FontSizeAndHeightFollowPixelsPerInchAndChildrenTakeTheFormsFont) {
  TSampleForm Form;
  Form.Font().SetSize(9);
  // A height is minus the size times 96 / 72, so 9 points give -12; back from -11 comes 8.25,
  // rounded to 8.
  EXPECT_EQ(Form.Font().Height(), -12);
  Form.Font().SetName("MS Sans Serif");
  Form.Font().SetHeight(-11);
  EXPECT_EQ(Form.Font().Size(), 8);
  EXPECT_EQ(Form.lbLines->Font().Name(), "MS Sans Serif");
  Form.edtText->Font().SetHeight(-20);  // a font of its own
  Form.Font().SetHeight(-13);
  EXPECT_FALSE(Form.edtText->ParentFont());
  EXPECT_EQ(Form.edtText->Font().Height(), -20);
  EXPECT_EQ(Form.lbLines->Font().Height(), -13);
}

TEST(Form, SnapshotIsOneLineOfJsonInTheFormsShape) {
  TSampleForm Form;
  Form.lbLines->Items().Add("quote \" back \\ tab \t bell \x07 bad \xFF end");
  // The parser throws on raw control characters and on bytes that are not UTF-8, so getting past
  // this line already shows that the added item was escaped.
  const auto Json = nlohmann::json::parse(Form.Snapshot());
  EXPECT_EQ(Json["class"], "TForm");
  EXPECT_EQ(Json["caption"], "Sample");
  EXPECT_EQ(Json["clientWidth"], 300);
  EXPECT_EQ(Json["width"], 306);
  EXPECT_EQ(Json["height"], 229);
  EXPECT_EQ(Json["color"], "clBtnFace");
  EXPECT_EQ(Json["font"]["style"], nlohmann::json::array());
  const auto& Controls = Json["controls"];
  // The action is owned by the form but is no control, so it isn't counted; the order is that in
  // which the fixture places them.
  ASSERT_EQ(Controls.size(), 7u);
  EXPECT_EQ(Controls[0]["name"], "lbLines");
  EXPECT_EQ(Controls[0]["color"], "clWindow");
  // Index 3 follows a, b and c. The lone 0xFF can't stand in UTF-8 and comes out as the
  // replacement character U+FFFD.
  EXPECT_EQ(Controls[0]["items"][3], "quote \" back \\ tab \t bell \x07 bad \xEF\xBF\xBD end");
  EXPECT_EQ(Controls[0]["tabOrder"], 0);
  EXPECT_EQ(Controls[3]["class"], "TLabel");
  EXPECT_EQ(Controls[3]["alignment"], "taLeftJustify");
  EXPECT_EQ(Controls[4]["action"], "actRun");
  EXPECT_EQ(Controls[5]["default"], true);
  EXPECT_EQ(Controls[5]["modalResult"], 1);
  EXPECT_EQ(Controls[6]["anchors"], nlohmann::json::parse(R"(["akLeft","akTop"])"));
  EXPECT_EQ(Graphics::ColorToString(0x00123456), "$00123456");
  EXPECT_EQ(Graphics::ColorToString(Graphics::clPurple), "clPurple");
}

TEST(Form, TabOrderMovesAControlWithinThoseAlreadyPlaced) {
  TSampleForm Form;
  Form.btnCancel->SetTabOrder(0);
  Form.lbLines->SetTabOrder(99);
  EXPECT_EQ(Form.btnCancel->TabOrder(), 0);
  // The label has no place in the tab order, which leaves six controls numbered 0 to 5, and 99 is
  // cut down to the last.
  EXPECT_EQ(Form.lbLines->TabOrder(), 5);
}

TEST(Form, ParentUnparentsItsChildrenBeforeTheOwnerFreesThem) {
  auto* Owner = new System::Classes::TComponent(nullptr);
  auto* Panel = new Forms::TForm(Owner, Forms::CreateNew);  // created first, freed last
  auto* Child = new StdCtrls::TButton(Owner);
  Child->SetParent(Panel);
  // The child must leave its owner's list as well, or deleting Owner below would free it a second
  // time.
  delete Child;  // leaves its parent's list
  EXPECT_EQ(Panel->ControlCount(), 0);
  auto* Late = new StdCtrls::TButton(Owner);
  Late->SetParent(Panel);
  delete Owner;  // frees Late, then the form; nothing dangles
}
