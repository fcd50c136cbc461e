// The designer's undo history: steps undone and redone in order, a new step dropping what was
// undone, steps that changed nothing left out, the selection given back with each, and the oldest
// steps forgotten past the limit.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FormHistory.hpp"

TEST(FormHistory, UndoesAndRedoesStepsInOrder) {
  Serve::TFormHistory History;
  EXPECT_EQ(History.UndoName(), "");
  EXPECT_THROW(History.Undo(), std::invalid_argument);
  History.Record("adding A", "0", "1");
  History.Record("nothing", "1", "1");
  History.Record("move of A", "1", "2");
  EXPECT_EQ(History.UndoName(), "move of A");
  EXPECT_EQ(History.Undo(), "1");
  EXPECT_EQ(History.RedoName(), "move of A");
  EXPECT_EQ(History.Undo(), "0");
  EXPECT_THROW(History.Undo(), std::invalid_argument);
  EXPECT_EQ(History.Redo(), "1");
  History.Record("deletion of A", "1", "3");  // the undone move is gone
  EXPECT_EQ(History.RedoName(), "");
  EXPECT_THROW(History.Redo(), std::invalid_argument);
  EXPECT_EQ(History.Undo(), "1");
  EXPECT_EQ(History.Undo(), "0");
}

TEST(FormHistory, GivesBackTheSelectionBeforeAnUndoneStepAndAfterARedoneOne) {
  Serve::TFormHistory History;
  History.Record("rename of A to B", "0", "1", {"A"}, {"B"});
  std::vector<std::string> Selected;
  EXPECT_EQ(History.Undo(&Selected), "0");
  EXPECT_EQ(Selected, std::vector<std::string>{"A"});
  EXPECT_EQ(History.Redo(&Selected), "1");
  EXPECT_EQ(Selected, std::vector<std::string>{"B"});
}

TEST(FormHistory, KeepsAThousandStepsByDefault) {
  Serve::TFormHistory History;
  for (int I = 0; I < 1001; ++I) History.Record("step", std::to_string(I), std::to_string(I + 1));
  for (int I = 1000; I >= 1; --I) EXPECT_EQ(History.Undo(), std::to_string(I));
  EXPECT_EQ(History.UndoName(), "");  // the first step is forgotten
}
