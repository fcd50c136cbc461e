// End-to-end: kivo-ide check on small form files, one for each rule and one with none, each with
// the exact lines it prints and its exit status; several forms at once, --ignore, and --here
// against a port this test holds open and addresses that no machine has.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "KivoIdeRun.hpp"
#include "System.QuotedText.hpp"

using KivoIdeTests::TRun;
using std::string;

namespace {

// One object of the form: `object NAME: CLASS` with its properties' lines, indented by two.
struct TObject {
  string Name;
  string Class;
  std::vector<string> Lines;
};

// A binding item's lines; IPv6 when the address holds a colon.
std::vector<string> Item(const string& AIP, int APort) {
  std::vector<string> Lines{"  item", "    IP = '" + AIP + "'",
                            "    Port = " + std::to_string(APort)};
  if (AIP.find(':') != string::npos) Lines.push_back("    IPVersion = Kv_IPv6");
  Lines.push_back("  end");
  return Lines;
}

// A server listening on AItems, with the handler a server needs unless AHandler is empty.
TObject Server(const string& AName, const std::vector<std::vector<string>>& AItems,
               const string& AHandler = "OnExecute", const string& AClass = "TKvTCPServer") {
  TObject O{AName, AClass, {"Bindings = <"}};
  for (const auto& Lines : AItems) O.Lines.insert(O.Lines.end(), Lines.begin(), Lines.end());
  O.Lines.back() += ">";
  if (!AHandler.empty()) O.Lines.push_back(AHandler + " = " + AName + AHandler.substr(2));
  return O;
}

// The form's text: the data module Module1 on line 1, each object on from line 2.
string FormText(const std::vector<TObject>& AObjects) {
  string Text = "object Module1: TDataModule\n";
  for (const TObject& O : AObjects) {
    Text += "  object " + O.Name + ": " + O.Class + "\n";
    for (const string& L : O.Lines) Text += "    " + L + "\n";
    Text += "  end\n";
  }
  return Text + "end\n";
}

class CheckCommandTest : public ::testing::Test {
 protected:
  string Write(const string& AName, const std::vector<TObject>& AObjects) const {
    return Ide.Write(AName, FormText(AObjects)).string();
  }
  KivoIdeTests::TKivoIde Ide;
};

struct TCase {
  const char* Rule;  // the rule the form breaks; "" for none
  std::vector<TObject> Objects;
  // The lines after "FILE:", the summary included.
  std::vector<string> Lines;
  int Status;
};

}  // namespace

TEST_F(CheckCommandTest, EachRuleGivesItsLinesAtTheItemPropertyOrObject) {
  const std::vector<TCase> Cases = {
      {"", {Server("Server1", {Item("0.0.0.0", 8080), Item("::", 8081)})}, {}, 0},
      {"duplicate-binding",
       {Server("Server1", {Item("10.0.0.1", 8080), Item("10.0.0.1", 8080)}),
        Server("Server2", {Item("10.0.0.1", 8080)}),
        // A datagram server on the same address and port takes no connection from them.
        Server("Udp1", {Item("10.0.0.1", 8080)}, "OnUDPRead", "TKvUDPServer")},
       {"8:7: error: 10.0.0.1:8080 is bound twice on Server1 [duplicate-binding]",
        "16:7: error: 10.0.0.1:8080 on Server2 is already bound on Server1 [duplicate-binding]"},
       1},
      {"overlapping-binding",
       {Server("Server1", {Item("0.0.0.0", 8080)}), Server("Server2", {Item("127.0.0.1", 8080)}),
        Server("Server3", {Item("127.0.0.1", 8081)})},
       {"12:7: error: 127.0.0.1:8080 on Server2 overlaps 0.0.0.0:8080 on Server1: the wildcard "
        "already takes every address of its family on that port [overlapping-binding]"},
       1},
      {"dual-stack-overlap",
       {Server("Server1", {Item("::", 8080), Item("127.0.0.1", 8080), Item("::1", 8081)})},
       {"9:7: warning: 127.0.0.1:8080 on Server1 and [::]:8080 on Server1 share a port: a "
        "dual-stack system gives the IPv6 wildcard IPv4 too and refuses the second of them, "
        "unless the IPv6 socket is IPv6-only [dual-stack-overlap]"},
       0},
      {"privileged-port",
       {Server("Server1", {Item("0.0.0.0", 1023), Item("0.0.0.0", 1024)})},
       {"4:7: warning: 0.0.0.0:1023 on Server1: a port under 1024 needs privileges to bind "
        "[privileged-port]"},
       0},
      {"any-port",
       // Twice, and no duplicate: each binding gets a port of its own.
       {Server("Server1", {Item("0.0.0.0", 0), Item("0.0.0.0", 0)})},
       {"4:7: warning: 0.0.0.0:0 on Server1: port 0 lets the system pick a port, which no client "
        "can know [any-port]",
        "8:7: warning: 0.0.0.0:0 on Server1: port 0 lets the system pick a port, which no client "
        "can know [any-port]"},
       0},
      {"not-an-address",
       // Under 1024 too, and no privileged-port: what can never be bound needs no privileges.
       {Server("Server1", {Item("localhost", 80), Item("999.1.1.1", 8081)})},
       {"4:7: error: localhost:80 on Server1: localhost is not an IP address, so it can never "
        "be bound, and the bindings editor drops it [not-an-address]",
        "8:7: error: 999.1.1.1:8081 on Server1: 999.1.1.1 is not an IP address, so it can never "
        "be bound, and the bindings editor drops it [not-an-address]"},
       1},
      {"dangling-reference",
       {TObject{"Server1", "TKvTCPServer", {"IOHandler = KvServerIOHandlerStack9"}},
        // Qualified with the form's own name, in any letter case: its own component.
        TObject{"Server2", "TKvTCPServer", {"IOHandler = MODULE1.handler1"}},
        TObject{"Handler1", "TKvServerIOHandlerStack", {}},
        // An object of a class the IDE does not know is that object where the form runs.
        TObject{"Server3", "TKvTCPServer", {"IOHandler = Ssl1", "Intercept = Module1.Vendor2"}},
        TObject{"Ssl1", "TSomeVendorServerIOHandler", {"Mode = 3"}},
        TObject{"Vendor2", "TSomeVendorIntercept", {}}},
       {"3:5: error: Server1.IOHandler names KvServerIOHandlerStack9, which the form lacks "
        "[dangling-reference]"},
       1},
      {"ip-version-mismatch",
       // The IPv6 wildcard with the IPVersion left at IPv4 is judged as the IPv6 wildcard it is.
       {Server("Server1",
               {{"  item", "    IP = '::'", "    Port = 8080", "  end"}, Item("127.0.0.1", 8080)})},
       {"4:7: error: [::]:8080 on Server1: :: is an IPv6 address but its IPVersion is Kv_IPv4, "
        "so it can never be bound [ip-version-mismatch]",
        "8:7: warning: 127.0.0.1:8080 on Server1 and [::]:8080 on Server1 share a port: a "
        "dual-stack system gives the IPv6 wildcard IPv4 too and refuses the second of them, "
        "unless the IPv6 socket is IPv6-only [dual-stack-overlap]"},
       1},
      {"empty IP",
       // An empty IP is its family's wildcard, on every rule; the bindings text cannot hold it.
       {Server("Server1",
               {Item("", 8080), Item("0.0.0.0", 8080), Item("", 8081), Item("127.0.0.1", 8081)}),
        Server("Server2", {{"  item", "    IPVersion = Kv_IPv6", "    Port = 8082", "  end"}})},
       {"4:7: warning: 0.0.0.0:8080 on Server1 has an empty IP: it binds the wildcard, but the "
        "bindings text holds it as :8080, which the bindings editor drops [empty-address]",
        "8:7: error: 0.0.0.0:8080 is bound twice on Server1 [duplicate-binding]",
        "12:7: warning: 0.0.0.0:8081 on Server1 has an empty IP: it binds the wildcard, but the "
        "bindings text holds it as :8081, which the bindings editor drops [empty-address]",
        "16:7: error: 127.0.0.1:8081 on Server1 overlaps 0.0.0.0:8081 on Server1: the wildcard "
        "already takes every address of its family on that port [overlapping-binding]",
        "24:7: warning: [::]:8082 on Server2 has an empty IP: it binds the wildcard, but the "
        "bindings text holds it as []:8082, which the bindings editor drops [empty-address]"},
       1},
      {"multicast",
       // Multicast members share their port by design, with each other only.
       {Server("Mc1", {Item("239.1.1.1", 5000)}, "OnIPMCastRead", "TKvIPMCastClient"),
        Server("Mc2", {Item("239.1.1.1", 5000), Item("0.0.0.0", 5000)}, "OnIPMCastRead",
               "TKvIPMCastClient"),
        Server("McServer1", {Item("239.1.1.1", 5000)}, "", "TKvIPMCastServer"),
        Server("Udp1", {Item("239.1.1.1", 5000)}, "OnUDPRead", "TKvUDPServer")},
       {"31:7: error: 239.1.1.1:5000 on Udp1 is already bound on Mc1 [duplicate-binding]",
        "31:7: error: 239.1.1.1:5000 on Udp1 overlaps 0.0.0.0:5000 on Mc2: the wildcard already "
        "takes every address of its family on that port [overlapping-binding]"},
       1},
      {"text from outside",
       // What the form file holds is shown with every byte visible, on the finding's one line.
       {Server("Server1",
               {Item("10.0.0.1'#10'f.dfm:1:1: warning: forged [any-port]'#27'[2J'#0'\xff", 80)})},
       {"4:7: error: [10.0.0.1\\x0Af.dfm:1:1: warning: forged [any-port]\\x1B[2J\\x00\\xFF]:80 "
        "on Server1: 10.0.0.1\\x0Af.dfm:1:1: warning: forged [any-port]\\x1B[2J\\x00\\xFF is "
        "not an IP address, so it can never be bound, and the bindings editor drops it "
        "[not-an-address]"},
       1},
      {"no-handler",
       {Server("Server1", {Item("0.0.0.0", 8080)}, ""),
        Server("Udp1", {Item("0.0.0.0", 8081)}, "", "TKvUDPServer"),
        // Driven from code: its class publishes no event that takes what arrives.
        Server("Simple1", {Item("0.0.0.0", 8082)}, "", "TKvSimpleServer"),
        // Bindings with none of them: nothing to serve, nothing to say.
        TObject{"Server2", "TKvTCPServer", {}},
        // A command server answers through its command handlers.
        Server("Cmd1", {Item("0.0.0.0", 8083)}, "", "TKvCmdTCPServer")},
       {"2:3: warning: Server1 has bindings but no OnConnect or OnExecute handler, so it does "
        "nothing with what it receives [no-handler]",
        "9:3: warning: Udp1 has bindings but no OnUDPRead handler, so it does nothing with what it "
        "receives [no-handler]"},
       0},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(*C.Rule ? C.Rule : "(none)");
    const string File = Write("form.dfm", C.Objects);
    const TRun Run = Ide.Run({"--form", File, "check"});
    string Expected;
    int Errors = 0;
    int Warnings = 0;
    for (const string& L : C.Lines) {
      Expected += File + ":" + L + "\n";
      ++(L.find(": error: ") != string::npos ? Errors : Warnings);
    }
    Expected += std::to_string(Errors) + (Errors == 1 ? " error, " : " errors, ") +
                std::to_string(Warnings) + (Warnings == 1 ? " warning" : " warnings") +
                " in 1 form\n";
    EXPECT_EQ(Run.Out, Expected);
    EXPECT_EQ(Run.Err, "");
    EXPECT_EQ(Run.Status, C.Status);
  }
}

TEST_F(CheckCommandTest, SeveralFormsAreCheckedEachOnItsOwnAndIgnoredRulesAreLeftOut) {
  const string First = Write("first.dfm", {Server("Server1", {Item("0.0.0.0", 80)})});
  const string Second = Write("second.dfm", {Server("Server1", {Item("0.0.0.0", 80)}, "")});
  // The same binding in two forms is no duplicate: each form runs on its own.
  const TRun Both = Ide.Run({"--form", First, "--form", Second, "check"});
  EXPECT_EQ(Both.Out,
            First +
                ":4:7: warning: 0.0.0.0:80 on Server1: a port under 1024 needs privileges to "
                "bind [privileged-port]\n" +
                Second +
                ":2:3: warning: Server1 has bindings but no OnConnect or OnExecute "
                "handler, so it does nothing with what it receives [no-handler]\n" +
                Second +
                ":4:7: warning: 0.0.0.0:80 on Server1: a port under 1024 needs "
                "privileges to bind [privileged-port]\n" +
                "0 errors, 3 warnings in 2 forms\n");
  EXPECT_EQ(Both.Status, 0);

  const TRun Ignoring = Ide.Run({"--form", First, "--form", Second, "check", "--ignore",
                                 "privileged-port", "--ignore=no-handler"});
  EXPECT_EQ(Ignoring.Out, "0 errors, 0 warnings in 2 forms\n");
  EXPECT_EQ(Ignoring.Status, 0);
}

TEST_F(CheckCommandTest, WrongUsageAndBadFormsAreRefusedWithOneLine) {
  const string Form = Write("form.dfm", {Server("Server1", {Item("0.0.0.0", 8080)})});
  const TRun Unknown = Ide.Run({"--form", Form, "check", "--ignore", "in-uze"});
  EXPECT_EQ(Unknown.Status, 1);
  EXPECT_EQ(Unknown.Err.substr(0, Unknown.Err.find('\n')),
            "kivo-ide: --ignore: unknown rule 'in-uze'; the nearest is 'in-use'");
  const TRun HereElsewhere = Ide.Run({"--form", Form, "--here", "components"});
  EXPECT_EQ(HereElsewhere.Status, 1);
  EXPECT_NE(HereElsewhere.Err.find("option --here belongs to check"), string::npos);
  const TRun TwoForms = Ide.Run({"--form", Form, "--form", Form, "components"});
  EXPECT_EQ(TwoForms.Status, 1);
  EXPECT_NE(TwoForms.Err.find("only check takes several"), string::npos);

  // A form that cannot be read is a finding at its fault, and the others are checked on.
  const string Damaged =
      Ide.Write("damaged.dfm", "object Module1: TDataModule\n  Tag = \n").string();
  const string Missing = (Ide.Dir() / "missing.dfm").string();
  const string Used = Write("used.dfm", {Server("Server1", {Item("0.0.0.0", 80)})});
  const TRun Bad = Ide.Run({"--form", Damaged, "--form", Missing, "--form", Used, "check"});
  EXPECT_EQ(Bad.Out, Damaged +
                         ":3:1: error: expected a value, found the end of the file "
                         "[unreadable-form]\n" +
                         Missing + ":1:1: error: cannot open " +
                         System::QuotedText::Quote(Missing) +
                         ": No such file or directory [unreadable-form]\n" + Used +
                         ":4:7: warning: 0.0.0.0:80 on Server1: a port under 1024 needs "
                         "privileges to bind [privileged-port]\n"
                         "2 errors, 1 warning in 3 forms\n");
  EXPECT_EQ(Bad.Err, "");
  EXPECT_EQ(Bad.Status, 2);

  // A value that the component refuses is a fault at the value, as any other.
  const string SelfChained = Ide.Write("chain.dfm",
                                       "object Module1: TDataModule\n"
                                       "  object Log1: TKvLogDebug\n"
                                       "    Intercept = Log1\n"
                                       "  end\n"
                                       "end\n")
                                 .string();
  const TRun Chain = Ide.Run({"check", SelfChained});
  EXPECT_EQ(Chain.Out, SelfChained +
                           ":3:17: error: invalid value for Log1.Intercept: Intercept Log1 would "
                           "chain Log1 to itself [unreadable-form]\n"
                           "1 error, 0 warnings in 1 form\n");
  const TRun ChainRead = Ide.Run({"--form", SelfChained, "components"});
  EXPECT_EQ(ChainRead.Err, "kivo-ide: " + System::QuotedText::Quote(SelfChained) +
                               ": line 3, column 17: invalid value for Log1.Intercept: Intercept "
                               "Log1 would chain Log1 to itself\n");
  EXPECT_EQ(ChainRead.Status, 2);
}

// A design place or the form's size that is no Integer is refused at its value by every command
// that reads the form, as a value of a published property is.
TEST_F(CheckCommandTest, APlaceOrSizeThatIsNoIntegerIsRefusedWhereItIsWritten) {
  const string Range = " is out of the integer range (-2147483648 to 2147483647)";
  const string Whole =
      "Left is not a whole number: a place or a size is an integer (-2147483648 to 2147483647)";
  struct Case {
    string Line;
    int Row;
    int Column;
    string Detail;
  };
  const std::vector<Case> Cases{
      {"    Left = 99999999999", 3, 12, "Left = 99999999999" + Range},
      {"    Left = 2147483648", 3, 12, "Left = 2147483648" + Range},
      {"    Top = -2147483649", 3, 11, "Top = -2147483649" + Range},
      {"    Left = 'abc'", 3, 12, Whole},
      {"    Left = 1e10", 3, 12, Whole},
      {"  Width = 99999999999", 2, 11, "Width = 99999999999" + Range},
  };
  for (const Case& C : Cases) {
    const bool OfForm = C.Row == 2;
    const string Form =
        Ide.Write("place.dfm", "object Module1: TDataModule\n" +
                                   (OfForm ? C.Line + "\n" : string()) +
                                   "  object C1: TKvTCPClient\n" +
                                   (OfForm ? string() : C.Line + "\n") + "  end\nend\n")
            .string();
    const string Place = std::to_string(C.Row) + ":" + std::to_string(C.Column);
    const TRun Check = Ide.Run({"check", Form});
    EXPECT_EQ(Check.Out, Form + ":" + Place + ": error: " + C.Detail +
                             " [unreadable-form]\n1 error, 0 warnings in 1 form\n");
    EXPECT_EQ(Check.Status, 2) << C.Line;
    for (const std::vector<string>& Command :
         {std::vector<string>{"components"}, std::vector<string>{"set", "C1.Port", "5"}}) {
      std::vector<string> Args{"--form", Form};
      Args.insert(Args.end(), Command.begin(), Command.end());
      const TRun Run = Ide.Run(Args);
      EXPECT_EQ(Run.Err, "kivo-ide: " + System::QuotedText::Quote(Form) + ": line " +
                             std::to_string(C.Row) + ", column " + std::to_string(C.Column) + ": " +
                             C.Detail + "\n")
          << Command[0];
      EXPECT_EQ(Run.Status, 2) << Command[0];
    }
  }
}

TEST_F(CheckCommandTest, AFaultThatQuotesTheInputEscapesItOnce) {
  const string BadName = Write("name.dfm", {Server("KvTCP\xC3Server1", {Item("0.0.0.0", 8080)})});
  const string Missing = (Ide.Dir() / "bad\x01name\xFF.dfm").string();
  const TRun Bad = Ide.Run({"--form", BadName, "--form", Missing, "check"});
  EXPECT_EQ(Bad.Out, BadName +
                         ":2:10: error: 'KvTCP\\xC3Server1' is not a valid component name "
                         "[unreadable-form]\n" +
                         System::QuotedText::Escaped(Missing) + ":1:1: error: cannot open " +
                         System::QuotedText::Quote(Missing) +
                         ": No such file or directory [unreadable-form]\n"
                         "2 errors, 0 warnings in 2 forms\n");
  EXPECT_EQ(Bad.Status, 2);
}

TEST_F(CheckCommandTest, HereFindsAPortInUseAndAddressesThatAreNotThisMachines) {
  // A port this test holds open for the length of the check.
  const int Held = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(Held, 0);
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(Held, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
  ASSERT_EQ(::listen(Held, 1), 0);
  socklen_t Length = sizeof Address;
  ASSERT_EQ(::getsockname(Held, reinterpret_cast<sockaddr*>(&Address), &Length), 0);
  const int Port = ntohs(Address.sin_port);
  const string P = std::to_string(Port);
  // Ports that were free a moment ago, on every address: another program on the machine may
  // hold the ports next to the held one.
  const auto FreePort = [] {
    const int Probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in Any{};
    Any.sin_family = AF_INET;
    socklen_t Size = sizeof Any;
    const bool Bound = ::bind(Probe, reinterpret_cast<sockaddr*>(&Any), sizeof Any) == 0 &&
                       ::getsockname(Probe, reinterpret_cast<sockaddr*>(&Any), &Size) == 0;
    ::close(Probe);
    return Bound ? int(ntohs(Any.sin_port)) : 0;
  };
  const int Free1 = FreePort();
  const int Free2 = FreePort();
  ASSERT_TRUE(Free1 > 0 && Free2 > 0);

  // An address of TEST-NET-3, which no machine has: the check only tries to bind it. The
  // wildcard (an empty IP too) is every machine's, and so is the whole loopback block, written
  // as IPv4 or as mapped IPv6; a datagram server's port is not the held TCP one.
  const string Form = Write(
      "form.dfm", {Server("Server1", {Item("127.0.0.1", Port), Item("203.0.113.1", Port),
                                      Item("2001:db8::1", Port), Item("::ffff:127.0.0.1", Port),
                                      Item("127.0.0.2", Free1), Item("", Free2)}),
                   Server("Udp1", {Item("0.0.0.0", Port)}, "OnUDPRead", "TKvUDPServer")});
  const TRun Here = Ide.Run({"--form", Form, "check", "--here", "--ignore", "empty-address"});
  ::close(Held);
  EXPECT_EQ(Here.Out, Form + ":4:7: warning: 127.0.0.1:" + P +
                          " on Server1: the port is already in use here [in-use]\n" + Form +
                          ":8:7: error: 203.0.113.1:" + P +
                          " on Server1: 203.0.113.1 is not an address of this machine "
                          "[not-local]\n" +
                          Form + ":12:7: error: [2001:db8::1]:" + P +
                          " on Server1: 2001:db8::1 is not an address of this machine "
                          "[not-local]\n" +
                          Form + ":17:7: warning: [::ffff:127.0.0.1]:" + P +
                          " on Server1: the port is already in use here [in-use]\n" +
                          "2 errors, 2 warnings in 1 form\n");
  EXPECT_EQ(Here.Status, 1);

  // Without --here the machine is not asked.
  const TRun Plain = Ide.Run({"--form", Form, "check", "--ignore", "empty-address"});
  EXPECT_EQ(Plain.Out, "0 errors, 0 warnings in 1 form\n");
  EXPECT_EQ(Plain.Status, 0);
}
