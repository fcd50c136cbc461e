// The design commands against the whole-text way: random sequences of design actions of every
// kind that opens no dialog (several components at once, names and values the form refuses among
// them), with undo and redo mixed in, on the shipped demo form and on a generated one. After each
// action the form's text is the one that reading the text before it anew and applying the
// action gives, byte for byte; each undo and redo gives the text the test kept; undoing
// everything gives the file as read, and the saved form reads again.
#include <random>

#include "ServedForm.hpp"

namespace {

using DesignTests::json;
using DesignTests::TServedForm;

class TActions {
 public:
  TActions(unsigned ASeed, json APalette) : FRandom(ASeed) {
    for (const json& Page : APalette)
      for (const json& Item : Page["components"]) FClasses.push_back(Item["class"]);
  }

  // The next action on a form whose state is AState: its route and body.
  std::pair<std::string, json> Next(TServedForm& AForm, const json& AState) {
    std::vector<std::string> Names;
    for (const json& C : AState["components"]) Names.push_back(C["name"]);
    if (Names.empty()) return {"add", {{"class", Pick(FClasses)}}};
    switch (Below(9)) {
      case 0: {
        json Add{{"class", Chance(10) ? std::string("TNoSuchClass") : Pick(FClasses)}};
        if (Chance(3)) Add["at"] = {{"left", Below(800)}, {"top", Below(600)}};
        if (Chance(10)) Add["at"] = {{"left", "x"}, {"top", 8}};
        return {"add", Add};
      }
      case 1:
        return {"delete", {{"components", Some(Names, 3)}}};
      case 2:
        return {"rename", {{"name", Pick(Names)}, {"newName", NewName(Names)}}};
      case 3:
      case 4: {
        const std::vector<std::string> Chosen = Some(Names, 3);
        json Rows = AForm.Post("select", {{"names", Chosen}}).second["inspector"];
        std::vector<std::string> Properties{"Name"}, Events;
        for (const json& Row : Rows)
          if (Row.value("page", "") == "events")
            Events.push_back(Row["name"]);
          else if (Row.value("kind", "") != "object" && !Row.value("readOnly", false))
            Properties.push_back(Row["name"]);
        if (!Events.empty() && Chance(4))
          return {"handler", {{"components", Chosen}, {"property", Pick(Events)}}};
        const std::string Property = Pick(Properties);
        return {"set",
                {{"components", Chosen},
                 {"property", Property},
                 {"value", Property == "Name" ? NewName(Names) : Value()}}};
      }
      case 5:
        return {"move",
                {{"components", Some(Names, 4)},
                 {"dx", static_cast<int>(Below(101)) - 50},
                 {"dy", static_cast<int>(Below(101)) - 50}}};
      case 6: {
        const std::string Copied =
            AForm.Post("copy", {{"components", Some(Names, 2, false)}}).second.value("text", "");
        return {"paste", {{"text", Chance(8) ? "object X: TNoSuchClass\nend\n" : Copied}}};
      }
      case 7:
        return {"duplicate", {{"components", Some(Names, 3)}}};
      default:
        return {Chance(2) ? "undo" : "redo", json::object()};
    }
  }

 private:
  std::size_t Below(std::size_t AUpper) { return FRandom() % AUpper; }
  bool Chance(std::size_t AOneIn) { return Below(AOneIn) == 0; }
  const std::string& Pick(const std::vector<std::string>& AFrom) {
    return AFrom[Below(AFrom.size())];
  }
  // One to AMost names of the form's, now and then one it lacks.
  std::vector<std::string> Some(const std::vector<std::string>& ANames, std::size_t AMost,
                                bool ABad = true) {
    std::vector<std::string> Chosen;
    for (std::size_t I = 0, N = 1 + Below(AMost); I < N; ++I) Chosen.push_back(Pick(ANames));
    if (ABad && Chance(8)) Chosen.push_back("Nowhere");
    return Chosen;
  }
  // A new name: mostly a free one, now and then one taken, one of another case or no name.
  std::string NewName(const std::vector<std::string>& ANames) {
    switch (Below(8)) {
      case 0:
        return Pick(ANames);
      case 1:
        return "1st";
      case 2: {
        std::string Upper = Pick(ANames);
        for (char& C : Upper) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
        return Upper;
      }
      default:
        return "Part" + std::to_string(++FNamed);
    }
  }
  std::string Value() {
    static const char* const Values[] = {
        "0", "1", "80", "65536", "-3", "True", "abc", "", "0.0.0.0:80,[::1]:81", "x:y"};
    return Chance(3) ? std::to_string(Below(100000)) : Values[Below(std::size(Values))];
  }

  std::mt19937 FRandom;
  std::vector<std::string> FClasses;
  int FNamed = 0;
};

// Runs ASteps random actions on the form AText, against a second server that reads the text
// before each action anew.
void Differ(const std::string& AName, const std::string& AText, unsigned ASeed, int ASteps) {
  KivoIdeTests::TKivoIde Ide;
  TServedForm Form(Ide, "designed", AName, AText), Reread(Ide, "reread", AName, AText);
  TActions Actions(ASeed, Form.Post("palette", json::object()).second);
  std::vector<std::string> Done, Undone;  // the texts before each step done, after each undone
  std::string Text = Form.Text();
  ASSERT_EQ(Text, AText);
  json State = Form.Post("select", {{"name", ""}}).second;
  for (int Step = 0; Step < ASteps; ++Step) {
    const auto [Route, Body] = Actions.Next(Form, State);
    const std::string Said = "step " + std::to_string(Step) + ": " + Route + " " + Body.dump();
    const auto [Status, Reply] = Form.Post(Route, Body);
    ASSERT_TRUE(Status == 200 || Status == 400) << Said << " " << Reply.dump();
    const std::string After = Form.Text();
    if (Route == "undo" || Route == "redo") {
      std::vector<std::string>& From = Route == "undo" ? Done : Undone;
      std::vector<std::string>& To = Route == "undo" ? Undone : Done;
      ASSERT_EQ(Status, From.empty() ? 400 : 200) << Said << " " << Reply.dump();
      if (!From.empty()) {
        ASSERT_EQ(After, From.back()) << Said;
        To.push_back(Text);
        From.pop_back();
      }
    } else {
      Reread.Read(Text);
      const auto [RereadStatus, RereadReply] = Reread.Post(Route, Body);
      ASSERT_EQ(Status, RereadStatus) << Said << " " << Reply.dump() << " " << RereadReply.dump();
      ASSERT_EQ(After, Reread.Text()) << Said;
      if (After != Text) {
        Done.push_back(Text);
        Undone.clear();
      }
    }
    Text = After;
    State = Form.Post("select", {{"name", ""}}).second;
  }
  const bool Stepped = !Done.empty() || !Undone.empty();
  while (!Done.empty()) {
    ASSERT_EQ(Form.Post("undo", json::object()).first, 200);
    Done.pop_back();
  }
  EXPECT_EQ(Form.Post("undo", json::object()).first, 400);
  EXPECT_EQ(Form.Text(), AText);
  EXPECT_EQ(Form.Post("redo", json::object()).first, Stepped ? 200 : 400);
  const KivoIdeTests::TRun Read = Ide.Run({"--form", Form.File().string(), "components"});
  EXPECT_EQ(Read.Status, 0) << Read.Err;
}

TEST(DesignDifferential, TheDemoFormTakesAThousandActionsAsTheWholeTextWould) {
  Differ("DataModule1.dfm", KivoIdeTests::ReadFile(KV_SOURCE_DIR "/examples/forms/DataModule1.dfm"),
         23, 1000);
}

TEST(DesignDifferential, AGeneratedFormTakesAThousandActionsAsTheWholeTextWould) {
  Differ("Module1.dfm", DesignTests::GeneratedForm(60), 27, 1000);
}

}  // namespace
