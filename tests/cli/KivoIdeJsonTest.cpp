// End-to-end: --json gives each read command's output as one JSON document whose fields, put
// together as the text format puts them, are the text output; a value is given as it is, where
// the text shows its control characters escaped.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "KivoIdeRun.hpp"

namespace {

using KivoIdeTests::TKivoIde;
using KivoIdeTests::TRun;
using nlohmann::json;
using std::string;

string Joined(const json& AList) {
  string Text;
  for (const json& Item : AList) Text += (Text.empty() ? "" : ", ") + Item.get<string>();
  return Text;
}

string InspectLines(const json& ADocument) {
  string Text;
  for (const char* Page : {"properties", "events"}) {
    if (string(Page) == "events" && !ADocument[Page].empty()) Text += "Events:\n";
    for (const json& Row : ADocument[Page])
      Text += Row["name"].get<string>() + " = " + Row["value"].get<string>() +
              (Row["dialog"].get<bool>() ? " [...]" : "") + "\n";
  }
  return Text;
}

string PaletteLines(const json& ADocument) {
  string Text;
  for (const json& Page : ADocument["pages"]) {
    Text += Page["name"].get<string>() + "\n";
    for (const json& C : Page["components"]) {
      Text += "  " + C["class"].get<string>() + ": ";
      const json& B = C["bitmap"];
      Text += B.is_null() ? string("no bitmap")
                          : "bitmap " + B["resource"].get<string>() + ", " +
                                std::to_string(B["width"].get<int>()) + " x " +
                                std::to_string(B["height"].get<int>()) + ", " +
                                std::to_string(B["bits"].get<int>()) + " bits";
      Text += "\n";
    }
  }
  return Text;
}

}  // namespace

TEST(KivoIdeJson, EachReadCommandsDocumentHoldsWhatItsTextShows) {
  struct TCase {
    std::vector<string> Args;
    std::function<string(const json&)> Lines;  // the text output, made from the document
  };
  const std::vector<TCase> Cases = {
      {{"components"},
       [](const json& D) {
         string Text;
         for (const json& C : D["components"])
           Text += C["address"].get<string>() + ": " + C["class"].get<string>() + "\n";
         return Text;
       }},
      {{"inspect", "KvTCPServer1"}, &InspectLines},
      {{"get", "KvTCPServer1.Bindings"},
       [](const json& D) { return D["value"].get<string>() + "\n"; }},
      {{"verbs", "KvTCPServer1"},
       [](const json& D) {
         string Text;
         for (const json& V : D["verbs"])
           Text += std::to_string(V["index"].get<int>()) + ": " + V["text"].get<string>() + "\n";
         return Text;
       }},
      {{"palette"}, &PaletteLines},
      {{"uses"},
       [](const json& D) {
         string Text;
         for (const json& U : D["units"]) Text += U.get<string>() + "\n";
         return Text;
       }},
      {{"info"},
       [](const json& D) {
         return "Description: " + D["description"].get<string>() +
                "\nKind: " + D["kind"].get<string>() + "\nRequires: " + Joined(D["requires"]) +
                "\nContains: " + Joined(D["contains"]) +
                "\nVersion: " + D["version"].get<string>() + "\n";
       }},
  };
  const TKivoIde Ide;
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Args[0]);
    const TRun Text = Ide.Run(C.Args);
    std::vector<string> JsonArgs = C.Args;
    JsonArgs.push_back("--json");
    const TRun Json = Ide.Run(JsonArgs);
    ASSERT_EQ(Text.Status, 0) << Text.Err;
    ASSERT_EQ(Json.Status, 0) << Json.Err;
    EXPECT_FALSE(Text.Out.empty());
    EXPECT_EQ(C.Lines(json::parse(Json.Out)), Text.Out);
  }
}

// A component is named in every document as a script names it: by its name, in the letter case
// the form gives it, or by its place when it has none.
TEST(KivoIdeJson, AComponentIsNamedAlikeInEveryDocument) {
  const TKivoIde Ide;
  const string Form = Ide.Write("form.dfm",
                                "object Module1: TDataModule\n"
                                "  object Client1: TKvTCPClient\n  end\n"
                                "  object TKvTCPClient\n  end\n"
                                "end\n")
                          .string();
  for (const auto& [Named, Address] :
       {std::pair<string, string>{"#2", "#2"}, {"client1", "Client1"}, {"#1", "Client1"}})
    for (const std::vector<string>& Command :
         {std::vector<string>{"get", Named + ".Port"}, {"inspect", Named}, {"verbs", Named}}) {
      std::vector<string> Args{"--form", Form, "--json"};
      Args.insert(Args.end(), Command.begin(), Command.end());
      const TRun Run = Ide.Run(Args);
      ASSERT_EQ(Run.Status, 0) << Command[0] << " " << Named << ": " << Run.Err;
      EXPECT_EQ(json::parse(Run.Out)["component"], Address) << Command[0] << " " << Named;
    }
}

TEST(KivoIdeJson, AValueIsGivenAsItIsAndTextThatIsNotUtf8StillParses) {
  const TKivoIde Ide;
  const string Form = Ide.Write("form.dfm",
                                "object Module1: TDataModule\n"
                                "  object Client1: TKvTCPClient\n"
                                "    Host = 'a'#1'b'#10'c'\n"
                                "  end\n"
                                "  object Client2: TKvTCPClient\n"
                                "    Host = 'x\xFFy'\n"
                                "  end\n"
                                "end\n")
                          .string();
  const TRun Text = Ide.Run({"--form", Form, "get", "Client1.Host"});
  EXPECT_EQ(Text.Out, "a\\x01b\\x0Ac\n");
  const TRun Json = Ide.Run({"--form", Form, "--json", "get", "Client1.Host"});
  ASSERT_EQ(Json.Status, 0) << Json.Err;
  EXPECT_EQ(json::parse(Json.Out), json({{"component", "Client1"},
                                         {"property", "Host"},
                                         {"value",
                                          "a\x01"
                                          "b\nc"}}));
  const TRun Bad = Ide.Run({"--form", Form, "--json", "inspect", "Client2"});
  ASSERT_EQ(Bad.Status, 0) << Bad.Err;
  const json Document = json::parse(Bad.Out);
  string Host;
  for (const json& Row : Document["properties"])
    if (Row["name"] == "Host") Host = Row["value"].get<string>();
  EXPECT_EQ(Host, "x\xEF\xBF\xBDy");
}
