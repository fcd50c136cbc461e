// End-to-end: a save of kivo-ide changes only the lines of what changed. A collection keeps its
// unchanged items byte for byte, and a changed item what the package does not know, its order
// value and its place; a new item holds only the values it stores; a property set for the first
// time goes at its place in the class's order.
#include <gtest/gtest.h>

#include <vector>

#include "AtomicFile.hpp"
#include "KivoIdeRun.hpp"

using KivoIdeTests::TRun;
using System::String;

namespace {

// A server whose bindings hold values the package does not know and an item's order value.
const String Form =
    "object MainModule: TDataModule\n"
    "  object KvTCPServer1: TKvTCPServer\n"
    "    Bindings = <\n"
    "      item\n"
    "        IP = '0.0.0.0'\n"
    "        Port = 80\n"
    "        Mystery = 7\n"
    "      end\n"
    "      item [1]\n"
    "        Comment = 'kept first'\n"
    "        IP = '::'\n"
    "        IPVersion = Kv_IPv6\n"
    "        Port = 80\n"
    "      end>\n"
    "    DefaultPort = 80\n"
    "    OnExecute = KvTCPServer1Execute\n"
    "    Left = 40\n"
    "    Top = 16\n"
    "    FutureSetting = 'kept as it is'\n"
    "  end\n"
    "end\n";

// The items of Form's Bindings, each from its line's start to its `end`.
const String FirstItem =
    "      item\n        IP = '0.0.0.0'\n        Port = 80\n        Mystery = 7\n      end";
const String SecondItem =
    "      item [1]\n        Comment = 'kept first'\n        IP = '::'\n"
    "        IPVersion = Kv_IPv6\n        Port = 80\n      end";

// Form with AOld, which must occur once, replaced by ANew.
String Replaced(const String& AOld, const String& ANew) {
  String Text = Form;
  const std::size_t At = Text.find(AOld);
  EXPECT_NE(At, String::npos) << AOld;
  EXPECT_EQ(Text.find(AOld, At + 1), String::npos) << AOld;
  return At == String::npos ? Text : Text.replace(At, AOld.size(), ANew);
}

struct TCase {
  std::vector<String> Set;  // the arguments of set
  String Saved;             // the form file after it
};

void ExpectSaves(const std::vector<TCase>& ACases) {
  for (const TCase& C : ACases) {
    const KivoIdeTests::TKivoIde Ide;
    const String Path = Ide.Write("MainModule.dfm", Form).string();
    std::vector<String> Args = {"--form", Path, "set"};
    Args.insert(Args.end(), C.Set.begin(), C.Set.end());
    const TRun R = Ide.Run(Args);
    EXPECT_EQ(R.Status, 0) << C.Set[1] << ": " << R.Err;
    EXPECT_EQ(AtomicFile::LoadFile(Path), C.Saved) << "set " << C.Set[0] << " " << C.Set[1];
  }
}

}  // namespace

TEST(FormFileRewrite, ACollectionKeepsWhatDidNotChangeAndWhatThePackageDoesNotKnow) {
  ExpectSaves({
      // the first item as it was, Mystery included; the second item's port alone
      {{"KvTCPServer1.Bindings", "0.0.0.0:80,[::]:81"},
       Replaced("        IPVersion = Kv_IPv6\n        Port = 80\n",
                "        IPVersion = Kv_IPv6\n        Port = 81\n")},
      // a changed item keeps its unknown value, its order value and its place
      {{"KvTCPServer1.Bindings", "127.0.0.1:80,[::]:80"},
       Replaced("IP = '0.0.0.0'", "IP = '127.0.0.1'")},
      // an item that went takes its lines with it
      {{"KvTCPServer1.Bindings", "[::]:80"},
       Replaced("      item\n        IP = '0.0.0.0'\n        Port = 80\n        Mystery = 7\n"
                "      end\n",
                "")},
      // a new order moves the items whole, what the package does not know and order values
      // with them, and one that also changed keeps them too
      {{"KvTCPServer1.Bindings", "[::]:80,0.0.0.0:80"},
       Replaced(FirstItem + "\n" + SecondItem, SecondItem + "\n" + FirstItem)},
      {{"KvTCPServer1.Bindings", "[::]:80,0.0.0.0:81"},
       Replaced(FirstItem + "\n" + SecondItem,
                SecondItem + "\n" + FirstItem.substr(0, FirstItem.find("80")) + "81" +
                    FirstItem.substr(FirstItem.find("80") + 2))},
      // a new item stores what differs from its declared default, and a port of 0, which a
      // reader would otherwise start from the server's default port
      {{"KvTCPServer1.Bindings", "0.0.0.0:80,[::]:80,127.0.0.1:9,10.0.0.1:0"},
       Replaced("      end>\n",
                "      end\n"
                "      item\n        IP = '127.0.0.1'\n        Port = 9\n      end\n"
                "      item\n        IP = '10.0.0.1'\n        Port = 0\n      end>\n")},
  });
}

TEST(FormFileRewrite, ANewItemTakesItsSiblingsIndentationExactly) {
  const String Tabbed =
      "object MainModule: TDataModule\n\tobject S: TKvTCPServer\n\t\tBindings = <\n"
      "\t\t\titem\n\t\t\t\tIP = '1.2.3.4'\n\t\t\t\tPort = 90\n\t\t\tend>\n\tend\nend\n";
  const KivoIdeTests::TKivoIde Ide;
  const String Path = Ide.Write("MainModule.dfm", Tabbed).string();
  EXPECT_EQ(Ide.Run({"--form", Path, "set", "S.Bindings", "1.2.3.4:90,5.6.7.8:91"}).Status, 0);
  const std::size_t End = Tabbed.find("end>");
  EXPECT_EQ(AtomicFile::LoadFile(Path),
            Tabbed.substr(0, End) +
                "end\n\t\t\titem\n\t\t\t\tIP = '5.6.7.8'\n\t\t\t\tPort = 91\n\t\t\t" +
                Tabbed.substr(End));
}

TEST(FormFileRewrite, APropertySetForTheFirstTimeGoesAtItsPlaceInTheClasssOrder) {
  ExpectSaves({
      {{"KvTCPServer1.Tag", "5"},  // the first of the class's properties
       Replaced("    Bindings = <\n", "    Tag = 5\n    Bindings = <\n")},
      {{"KvTCPServer1.ListenQueue", "20"},  // after the properties before it, before the events
       Replaced("    DefaultPort = 80\n", "    DefaultPort = 80\n    ListenQueue = 20\n")},
      {{"KvTCPServer1.OnConnect", "KvTCPServer1Connect"},  // an event among the events
       Replaced("    OnExecute", "    OnConnect = KvTCPServer1Connect\n    OnExecute")},
      {{"KvTCPServer1.OnException", "KvTCPServer1Exception"},  // before the design position
       Replaced("    Left = 40\n", "    OnException = KvTCPServer1Exception\n    Left = 40\n")},
  });
}
