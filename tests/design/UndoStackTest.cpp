// The undo stack of design commands: steps undone and redone in order by their records, a new
// step dropping what was undone, commands that changed nothing or record nothing left out, the
// selection given back with each, and the oldest steps forgotten past the limit.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FileCommands.hpp"
#include "PropertyCommands.hpp"
#include "RenameCommand.hpp"
#include "TextForm.hpp"
#include "UndoStack.hpp"

namespace {

// A form whose whole text is one value: a set writes it, a rename writes the new name.
class TValueForm final : public DesignTests::TTextForm, public Design::TFormFiling {
 public:
  TValueForm() : TTextForm("0") {}
  std::vector<std::string> SetProperty(const std::vector<std::string>&, const std::string&,
                                       const std::string& AText) override {
    Text = AText;
    return {};
  }
  std::string Save() override {
    Text = "saved";  // as if a save changed the text: still no step
    return "Saved.";
  }
  std::string SaveOver(const std::string&) override { return ""; }
  std::string SaveAs(const std::string&) override { return ""; }
  std::string Reload() override { return ""; }
  std::string Recover(bool) override { return ""; }
};

class UndoStackTest : public ::testing::Test {
 protected:
  // Sets A.Tag to AValue as a step.
  void Set(const std::string& AValue) {
    auto Command =
        std::make_unique<Design::TSetPropertyCommand>(std::vector<std::string>{"A"}, "Tag", AValue);
    Command->Run(Form, Selection);
    Stack.Push(std::move(Command));
  }

  TValueForm Form;
  Design::TSelection Selection;
  Design::TUndoStack Stack;
};

TEST_F(UndoStackTest, UndoesAndRedoesStepsInOrder) {
  EXPECT_EQ(Stack.UndoName(), "");
  EXPECT_THROW(Stack.Undo(Form, Selection), std::invalid_argument);
  Set("1");
  Set("1");  // changed nothing: no step
  Set("2");
  EXPECT_EQ(Stack.UndoName(), "change of A.Tag");
  Stack.Undo(Form, Selection);
  EXPECT_EQ(Form.Text, "1");
  EXPECT_EQ(Stack.RedoName(), "change of A.Tag");
  Stack.Undo(Form, Selection);
  EXPECT_EQ(Form.Text, "0");
  EXPECT_THROW(Stack.Undo(Form, Selection), std::invalid_argument);
  Stack.Redo(Form, Selection);
  EXPECT_EQ(Form.Text, "1");
  Set("3");  // the undone step is gone
  EXPECT_EQ(Stack.RedoName(), "");
  EXPECT_THROW(Stack.Redo(Form, Selection), std::invalid_argument);
  Stack.Undo(Form, Selection);
  EXPECT_EQ(Form.Text, "1");
  Stack.Undo(Form, Selection);
  EXPECT_EQ(Form.Text, "0");
}

TEST_F(UndoStackTest, ASaveIsNoStep) {
  auto Save = std::make_unique<Design::TSaveCommand>(Form, Design::TSaveCommand::TKind::Save);
  EXPECT_EQ(Save->Run(Form, Selection).Message, "Saved.");
  Stack.Push(std::move(Save));
  EXPECT_EQ(Stack.UndoName(), "");
}

TEST_F(UndoStackTest, GivesBackTheSelectionBeforeAnUndoneStepAndAfterARedoneOne) {
  Selection.Select({"A"});
  auto Rename = std::make_unique<Design::TRenameCommand>("A", "B");
  EXPECT_EQ(Rename->Run(Form, Selection).Renamed, (std::pair<std::string, std::string>{"A", "B"}));
  Stack.Push(std::move(Rename));
  EXPECT_EQ(Selection.Names(), std::vector<std::string>{"B"});
  Stack.Undo(Form, Selection);
  EXPECT_EQ(Selection.Names(), std::vector<std::string>{"A"});
  Stack.Redo(Form, Selection);
  EXPECT_EQ(Selection.Names(), std::vector<std::string>{"B"});
}

TEST_F(UndoStackTest, ForgetsTheOldestStepsPastItsBytesAndSaysHowMany) {
  Stack = Design::TUndoStack(1000, 4096);
  auto Big = [&](char AFill) {
    auto Command = std::make_unique<Design::TSetPropertyCommand>(std::vector<std::string>{"A"},
                                                                 "Tag", std::string(1500, AFill));
    Command->Run(Form, Selection);
    return Stack.Push(std::move(Command));
  };
  EXPECT_EQ(Big('a'), 0u);
  EXPECT_EQ(Big('b'), 1u);  // the first step's record held the old value and 'a's
  EXPECT_LE(Stack.Bytes(), 4096u);
  Stack.Undo(Form, Selection);
  EXPECT_EQ(Form.Text, std::string(1500, 'a'));
  EXPECT_THROW(Stack.Undo(Form, Selection), std::invalid_argument);
  // A step larger than the limit is kept alone, so that the last action can still be undone.
  Stack = Design::TUndoStack(1000, 100);
  Big('c');
  EXPECT_EQ(Stack.UndoName(), "change of A.Tag");
}

TEST_F(UndoStackTest, KeepsAThousandStepsByDefault) {
  for (int I = 1; I <= 1001; ++I) Set(std::to_string(I));
  for (int I = 1000; I >= 1; --I) {
    Stack.Undo(Form, Selection);
    EXPECT_EQ(Form.Text, std::to_string(I));
  }
  EXPECT_EQ(Stack.UndoName(), "");  // the first step is forgotten
}

}  // namespace
