// What the undo history costs the server: steps of one component each grow its resident size by
// what those components' lines cost, not by the form's whole text for every step.
#include "ServedForm.hpp"

namespace {

using DesignTests::json;

TEST(DesignMemory, TwoHundredMovesOnALargeFormCostATenthOfTheirWholeTexts) {
#ifdef KV_SANITIZED
  GTEST_SKIP() << "the address sanitizer holds freed memory back, so the resident size says little";
#endif
  const std::string Text = DesignTests::GeneratedForm(5000);
  KivoIdeTests::TKivoIde Ide;
  DesignTests::TServedForm Form(Ide, "served", "Module1.dfm", Text);
  // The first actions make what every later one reuses (the components' list, the check).
  for (int Step = 0; Step < 5; ++Step)
    ASSERT_EQ(Form.Post("move", {{"components", {"KvUDPServer1"}}, {"dx", 8}, {"dy", 0}}).first,
              200);
  const std::size_t Before = Form.Resident();
  for (int Step = 0; Step < 200; ++Step) {
    const std::string Name = "KvTCPClient" + std::to_string(1 + Step * 5);
    ASSERT_EQ(Form.Post("move", {{"components", {Name}}, {"dx", 8}, {"dy", 8}}).first, 200);
  }
  const std::size_t Grown = Form.Resident() - std::min(Before, Form.Resident());
  // A whole-text step kept the text before and after it.
  const std::size_t WholeTexts = 200 * 2 * Text.size();
  EXPECT_LT(Grown, WholeTexts / 10)
      << "grew by " << Grown << " bytes; whole texts take " << WholeTexts;
  EXPECT_EQ(Form.Post("undo", json::object()).second["message"], "Undid move of KvTCPClient996");
}

}  // namespace
