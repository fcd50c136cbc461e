// tests/web/ServeFormTest.cpp: kivo-ide serve on a form file, spoken to over HTTP as the page
// speaks to it: components read from the file renamed and deleted, others added, the file that
// Save writes, and the file it leaves when another program changed it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

#include "KivoIdeRun.hpp"
#include "SlowClients.hpp"
#include "System.QuotedText.hpp"

namespace {

using nlohmann::json;

// A path as kivo-ide quotes it in a message, for one without a quote or an unprintable byte.
std::string Quoted(const std::string& APath) { return "'" + APath + "'"; }

// What the start says of a recovery file that it does not offer, and why.
std::string NotOffered(const std::string& AWhy) {
  return "kivo-ide: " + AWhy + ", so its changes are not offered\n";
}

constexpr const char* Form =
    "object Module1: TDataModule\n"
    "  object KvTCPClient1: TKvTCPClient\n"
    "    OnConnected = KvTCPClient1Connected\n"
    "    Left = 40\n"
    "    Top = 80\n"
    "  end\n"
    "  object KvUDPServer1: TKvUDPServer\n"
    "    DefaultPort = 53\n"
    "    Left = 128\n"
    "  end\n"
    "  object KvAntiFreeze1: TKvAntiFreeze\n"
    "  end\n"
    "end\n";

// A FIFO whose reader keeps it open but reads nothing, filled to the brim: a program writing to
// it waits, as on a pipe whose reader stopped reading.
class TStuckPipe {
 public:
  explicit TStuckPipe(const std::filesystem::path& APath) : FPath(APath) {
    mkfifo(APath.c_str(), 0600);
    FReader = open(APath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int Writer = open(APath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    const std::string Block(4096, 'x');
    while (write(Writer, Block.data(), Block.size()) > 0) {
    }
    close(Writer);
  }
  ~TStuckPipe() { close(FReader); }
  TStuckPipe(const TStuckPipe&) = delete;
  TStuckPipe& operator=(const TStuckPipe&) = delete;
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
  int FReader;
};

// Whether the process APid has ASignal blocked, as serve has its stop signals while it takes them.
bool Blocks(pid_t APid, int ASignal) {
  std::istringstream Status(KivoIdeTests::ReadFile("/proc/" + std::to_string(APid) + "/status"));
  for (std::string Line; std::getline(Status, Line);)
    if (Line.rfind("SigBlk:", 0) == 0)
      return (std::stoull(Line.substr(7), nullptr, 16) >> (ASignal - 1) & 1) != 0;
  return false;
}

// kivo-ide --form FILE serve, running until the test ends, and its address once printed.
class ServeFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFile = Ide.Write("Module1.dfm", Form);
    StartServer();
  }

  // Starts kivo-ide --form FILE serve, with AEnvironment besides the test's (and its standard
  // error to AError, when given), and waits for its address.
  void StartServer(const std::vector<std::string>& AEnvironment = {},
                   const std::filesystem::path& AError = {}) {
    FPort = 0;
    FPid = Ide.Start({"--form", FFile.string(), "serve"}, "/dev/null", AEnvironment, {}, AError);
    ASSERT_NE(FPid, 0);
    const std::regex Address(R"(http://127\.0\.0\.1:(\d+)/\?t=([0-9a-f]{64}))");
    for (int Wait = 0; Wait < 300 && FPort == 0; ++Wait) {
      std::smatch Found;
      const std::string Out = KivoIdeTests::ReadFile(Ide.Dir() / "out");
      if (std::regex_search(Out, Found, Address)) {
        FPort = std::stoi(Found[1]);
        FToken = Found[2];
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
    ASSERT_NE(FPort, 0) << KivoIdeTests::ReadFile(Ide.Dir() / "err");
  }

  // Stops the server with the signal (SIGTERM as a session's end sends it, SIGINT as Ctrl+C,
  // SIGHUP as a closed terminal); returns what it said on its error stream.
  std::string Stop(int ASignal = SIGTERM) {
    if (FPid == 0) return {};
    kill(FPid, ASignal);
    const KivoIdeTests::TRun Run = Ended();
    EXPECT_EQ(Run.Status, 0);
    return Run.Err;
  }
  void TearDown() override { Stop(); }

  // Whether the server has ended, without taking its exit status.
  bool HasEnded() const {
    siginfo_t Info{};
    return waitid(P_PID, static_cast<id_t>(FPid), &Info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           Info.si_pid == FPid;
  }

  // Waits for the server to end. One that has not ended within StopTime is killed, so that no
  // test leaves it behind, and the test fails.
  KivoIdeTests::TRun Ended() {
    const auto Until = std::chrono::steady_clock::now() + StopTime;
    while (!HasEnded() && std::chrono::steady_clock::now() < Until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!HasEnded()) {
      ADD_FAILURE() << "the server did not stop within " << StopTime.count() << " s";
      kill(FPid, SIGKILL);
    }
    const KivoIdeTests::TRun Run = Ide.Wait(FPid);
    FPid = 0;
    return Run;
  }
  static constexpr std::chrono::seconds StopTime{10};

  // A design action as the page posts it; the reply's status and its JSON.
  std::pair<int, json> Post(const std::string& ARoute, const json& ABody) {
    httplib::Client C("127.0.0.1", FPort);
    const httplib::Headers Headers{{"X-Kivo-Token", FToken}, {"X-Kivo-Tab", "t"}};
    const auto R = C.Post("/api/" + ARoute, Headers, ABody.dump(), "application/json");
    if (!R) return {-1, json()};
    return {R->status, json::parse(R->body, nullptr, false)};
  }

  int SetPort(const std::string& APort) {
    return Post("set",
                {{"component", "KvUDPServer1"}, {"property", "DefaultPort"}, {"value", APort}})
        .first;
  }

  KivoIdeTests::TKivoIde Ide;
  std::filesystem::path FFile;
  pid_t FPid = 0;
  int FPort = 0;
  std::string FToken;
};

TEST_F(ServeFormTest, ARenameKeepsTheRuleOfANameAsTheCommandLineDoes) {
  const auto [Empty, NoName] = Post("rename", {{"name", "KvUDPServer1"}, {"newName", ""}});
  EXPECT_EQ(Empty, 400);
  EXPECT_EQ(NoName["error"],
            "A component's name cannot be empty: it is an identifier, unique on the form");
  const auto [Form, FormsName] = Post("rename", {{"name", "KvUDPServer1"}, {"newName", "MODULE1"}});
  EXPECT_EQ(Form, 400);
  EXPECT_EQ(FormsName["error"],
            "MODULE1 is the form's name: a component's name is unique on the form, the form's own "
            "name included, ignoring letter case");
  EXPECT_EQ(Post("save", json::object()).second["message"],
            "Nothing to save: " + FFile.string() + " already holds the form.");
}

// The inspector's Name row renames the component it shows, which stays selected and shown; a
// handler of another event type is refused there as on the command line.
TEST_F(ServeFormTest, TheInspectorsNameRowRenamesTheSelectedComponentWhichStaysSelected) {
  ASSERT_EQ(Post("select", {{"names", {"KvUDPServer1"}}}).first, 200);
  const auto Rename = [&](const std::string& AName, const std::string& ANewName) {
    return Post("set", {{"components", {AName}}, {"property", "Name"}, {"value", ANewName}});
  };
  for (const auto& [Name, NewName] :
       {std::pair{"KvUDPServer1", "Resolver"}, std::pair{"Resolver", "Listener"}}) {
    const auto [Status, State] = Rename(Name, NewName);
    ASSERT_EQ(Status, 200) << State.dump();
    EXPECT_EQ(State["selection"], json({NewName}));
    EXPECT_EQ(State["selected"], NewName);
    EXPECT_EQ(State["form"]["name"], "Module1");
  }
  const auto [Status, Refused] = Post("set", {{"components", {"Listener"}},
                                              {"property", "OnUDPRead"},
                                              {"value", "KvTCPClient1Connected"}});
  EXPECT_EQ(Status, 400);
  EXPECT_EQ(Refused["error"],
            "Listener.OnUDPRead takes the name of a TKvUDPReadEvent handler, or nothing for none; "
            "KvTCPClient1Connected handles TNotifyEvent events");
}

TEST_F(ServeFormTest, SaveStoresRenamedAddedAndDeletedComponents) {
  EXPECT_EQ(Post("rename", {{"name", "KvUDPServer1"}, {"newName", "Resolver"}}).first, 200);
  const auto [Status, Refused] = Post("delete", {{"component", "Module1"}});
  EXPECT_EQ(Status, 400);
  EXPECT_EQ(Refused["error"], "Module1 is the form itself and cannot be deleted");
  const auto [Unknown, Named] =
      Post("move", {{"components", {std::string("A\0B", 3)}}, {"dx", 8}, {"dy", 0}});
  EXPECT_EQ(Unknown, 400);
  EXPECT_EQ(Named["error"], "The form has no component \"A\\x00B\".");  // whole, not cut at the NUL
  const auto [NoDialog, Said] =
      Post("edit", {{"component", "KvAntiFreeze1"}, {"property", "Active"}});
  EXPECT_EQ(NoDialog, 400);
  EXPECT_EQ(Said["error"], "KvAntiFreeze1.Active has no dialog");

  // A client made right after the file's client was freed takes its name, and most likely its
  // memory: it is a new component all the same, with an object of its own at the end.
  EXPECT_EQ(Post("delete", {{"component", "KvTCPClient1"}}).first, 200);
  EXPECT_EQ(Post("add", {{"class", "TKvTCPClient"}}).second["selected"], "KvTCPClient1");
  EXPECT_EQ(Post("add", {{"class", "TKvUDPServer"}}).second["selected"], "KvUDPServer1");
  EXPECT_EQ(
      Post("set", {{"component", "KvUDPServer1"}, {"property", "DefaultPort"}, {"value", "5353"}})
          .first,
      200);
  EXPECT_EQ(Post("delete", {{"component", "KvAntiFreeze1"}}).first, 200);

  const auto [Saved, Reply] = Post("save", json::object());
  EXPECT_EQ(Saved, 200);
  EXPECT_EQ(Reply["message"], "Saved " + FFile.string() + ".");
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile),
            "object Module1: TDataModule\n"
            "  object Resolver: TKvUDPServer\n"
            "    DefaultPort = 53\n"
            "    Left = 128\n"
            "  end\n"
            "  object KvTCPClient1: TKvTCPClient\n"
            "    Left = 192\n"
            "    Top = 8\n"
            "  end\n"
            "  object KvUDPServer1: TKvUDPServer\n"
            "    Bindings = <>\n"
            "    DefaultPort = 5353\n"
            "    Left = 256\n"
            "    Top = 8\n"
            "  end\n"
            "end\n");
  EXPECT_EQ(Post("save", json::object()).second["message"],
            "Nothing to save: " + FFile.string() + " already holds the form.");
  EXPECT_EQ(Stop(), "");  // nothing left unsaved
}

// One delete of several components leaves the form as deleting them one at a time does: the
// references to them cleared, a component nested in another's object deleted with it or kept
// where the other one is kept, and one undo step that brings the whole form back.
TEST_F(ServeFormTest, ADeleteOfSeveralComponentsIsOneStepThatEndsAsDeletesOneByOneOrNone) {
  Stop();
  const std::string Wired =
      "object Module1: TDataModule\n"
      "  object KvTCPServer1: TKvTCPServer\n"
      "    IOHandler = KvServerIOHandlerStack1\n"
      "    Scheduler = KvSchedulerOfThreadPool1\n"
      "    Left = 8\n"
      "  end\n"
      "  object KvServerIOHandlerStack1: TKvServerIOHandlerStack\n"
      "    Left = 80\n"
      "    object KvSchedulerOfThreadPool1: TKvSchedulerOfThreadPool\n"
      "      Left = 160\n"
      "    end\n"
      "  end\n"
      "  object KvTCPServer2: TKvTCPServer\n"
      "    IOHandler = KvServerIOHandlerStack1\n"
      "    Left = 240\n"
      "  end\n"
      "  object KvTCPClient1: TKvTCPClient\n"
      "    Left = 320\n"
      "  end\n"
      "end\n";
  FFile = Ide.Write("Module1.dfm", Wired);
  StartServer();
  const auto Saved = [&] {
    Post("save", json::object());
    return KivoIdeTests::ReadFile(FFile);
  };
  const std::vector<std::string> Names{"KvServerIOHandlerStack1", "KvSchedulerOfThreadPool1",
                                       "KvTCPServer2"};
  const auto [Status, Deleted] = Post("delete", {{"components", Names}});
  ASSERT_EQ(Status, 200) << Deleted.dump();
  EXPECT_EQ(Deleted["undo"], "deletion of 3 components");
  const std::string Batch = Saved();
  EXPECT_EQ(Batch,
            "object Module1: TDataModule\n"
            "  object KvTCPServer1: TKvTCPServer\n"
            "    Left = 8\n"
            "  end\n"
            "  object KvTCPClient1: TKvTCPClient\n"
            "    Left = 320\n"
            "  end\n"
            "end\n");

  EXPECT_EQ(Post("undo", json::object()).second["message"], "Undid deletion of 3 components");
  EXPECT_EQ(Saved(), Wired);
  EXPECT_EQ(Post("redo", json::object()).first, 200);
  EXPECT_EQ(Saved(), Batch);

  Post("undo", json::object());
  for (const std::string& Name : Names)
    ASSERT_EQ(Post("delete", {{"components", {Name}}}).first, 200) << Name;
  EXPECT_EQ(Saved(), Batch);

  // A name the form lacks refuses the whole delete: none goes, and no step is added.
  Post("undo", json::object());
  Post("undo", json::object());
  const auto [Undone, Left] = Post("undo", json::object());
  EXPECT_EQ(Saved(), Wired);
  const auto [Refused, Why] = Post("delete", {{"components", {"KvTCPServer2", "Nowhere"}}});
  EXPECT_EQ(Refused, 400);
  EXPECT_NE(Why.value("error", "").find("Nowhere"), std::string::npos) << Why.dump();
  EXPECT_EQ(Saved(), Wired);
  const json After = Post("select", {{"name", ""}}).second;
  EXPECT_EQ(After["undo"], Left["undo"]);
  EXPECT_EQ(After["redo"], Left["redo"]);
}

TEST_F(ServeFormTest, ARefusedActionLeavesTheFormAndTheUndoHistoryAsTheyWere) {
  Stop();
  const std::string Dangling =
      "object Module1: TDataModule\n"
      "  object KvTCPServer1: TKvTCPServer\n"
      "    IOHandler = KvServerIOHandlerStack1\n"
      "    Left = 8\n"
      "  end\n"
      "  object KvUDPServer1: TKvUDPServer\n"
      "    Left = 80\n"
      "  end\n"
      "  object KvUDPServer2: TKvUDPServer\n"
      "    Left = 160\n"
      "  end\n"
      "end\n";
  FFile = Ide.Write("Module1.dfm", Dangling);
  StartServer();
  const auto [Moved, Before] =
      Post("move", {{"components", {"KvUDPServer1"}}, {"dx", 8}, {"dy", 0}});
  ASSERT_EQ(Moved, 200) << Before.dump();
  ASSERT_EQ(Post("save", json::object()).first, 200);
  const std::string Saved = KivoIdeTests::ReadFile(FFile);
  const struct {
    const char* Route;
    json Body;
    const char* Said;  // a part of the refusal
  } Refused[] = {
      {"delete", {{"components", {"KvUDPServer1", "Nowhere"}}}, "Nowhere"},
      {"move", {{"components", {"KvUDPServer2", "Nowhere"}}, {"dx", 8}, {"dy", 8}}, "Nowhere"},
      {"move", {{"components", {"KvUDPServer1"}}, {"dx", 2147483647}, {"dy", 0}}, "integer range"},
      {"set",
       {{"components", {"KvUDPServer1", "KvUDPServer2"}}, {"property", "Name"}, {"value", "X"}},
       "none renamed"},
      {"add", {{"class", "TKvUDPServer"}, {"at", {{"left", "abc"}, {"top", 8}}}}, "whole pixels"},
      {"rename",
       {{"name", "KvUDPServer2"}, {"newName", "KvServerIOHandlerStack1"}},
       "KvTCPServer1.IOHandler"},
  };
  for (const auto& R : Refused) {
    const auto [Status, Reply] = Post(R.Route, R.Body);
    EXPECT_EQ(Status, 400) << R.Route << " " << Reply.dump();
    EXPECT_NE(Reply.value("error", "").find(R.Said), std::string::npos) << Reply.dump();
    const json State = Post("select", {{"name", ""}}).second;
    EXPECT_EQ(State["undo"], Before["undo"]) << R.Route;
    EXPECT_EQ(State["form"]["modified"], false) << R.Route;
    ASSERT_EQ(Post("save", json::object()).first, 200);
    EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Saved) << R.Route;
  }
  // An added component passes over the name the dangling reference holds, so that the saved
  // form reads again with the reference as it was.
  const auto [Added, AddedState] = Post("add", {{"class", "TKvServerIOHandlerStack"}});
  ASSERT_EQ(Added, 200) << AddedState.dump();
  EXPECT_EQ(AddedState["message"], "Added KvServerIOHandlerStack2");
  ASSERT_EQ(Post("save", json::object()).first, 200);
  const KivoIdeTests::TRun Check = Ide.Run({"--form", FFile.string(), "components"});
  EXPECT_EQ(Check.Status, 0) << Check.Err;
  EXPECT_NE(KivoIdeTests::ReadFile(FFile).find("IOHandler = KvServerIOHandlerStack1\n"),
            std::string::npos);
}

TEST_F(ServeFormTest, UndoRedoCopyAndPasteWorkOnTheFormsText) {
  // The place the first state gives the component without one is not stored: A is the file.
  EXPECT_EQ(Post("select", {{"name", ""}}).first, 200);
  EXPECT_EQ(Post("save", json::object()).second["message"],
            "Nothing to save: " + FFile.string() + " already holds the form.");
  const std::string A = KivoIdeTests::ReadFile(FFile);
  EXPECT_EQ(A, Form);

  const auto [Moved, AfterMove] =
      Post("move", {{"components", {"KvTCPClient1", "KvUDPServer1"}}, {"dx", 8}, {"dy", 8}});
  EXPECT_EQ(AfterMove["message"], "Moved 2 components");
  EXPECT_EQ(AfterMove["undo"], "move of 2 components");
  Post("save", json::object());
  const std::string B = KivoIdeTests::ReadFile(FFile);
  EXPECT_NE(B.find("    Left = 48\n    Top = 88\n"), std::string::npos);
  EXPECT_NE(B.find("    Left = 136\n    Top = 8\n"), std::string::npos);

  EXPECT_EQ(Post("undo", json::object()).second["message"], "Undid move of 2 components");
  Post("save", json::object());
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), A);
  EXPECT_EQ(Post("redo", json::object()).second["redo"], "");
  Post("save", json::object());
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), B);

  const std::string Copied = Post("copy", {{"components", {"KvUDPServer1"}}}).second["text"];
  EXPECT_EQ(
      Copied,
      "object KvUDPServer1: TKvUDPServer\n  DefaultPort = 53\n  Left = 136\n  Top = 8\nend\n");
  const auto [Pasted, Reply] = Post("paste", {{"text", Copied}});
  EXPECT_EQ(Reply["names"], json({"KvUDPServer2"}));
  EXPECT_EQ(Reply["undo"], "paste of KvUDPServer2");
  Post("save", json::object());
  EXPECT_NE(KivoIdeTests::ReadFile(FFile).find("  object KvUDPServer2: TKvUDPServer\n"
                                               "    DefaultPort = 53\n    Left = 152\n"
                                               "    Top = 24\n  end\nend\n"),
            std::string::npos);

  const auto [Refused, Why] = Post("paste", {{"text", "just some words"}});
  EXPECT_EQ(Refused, 400);
  EXPECT_EQ(Why["error"].get<std::string>().rfind("The clipboard was refused: it holds no", 0), 0u);

  // Past three names the status line gives their count.
  std::string Five;
  for (int I = 1; I <= 5; ++I) Five += "object Many" + std::to_string(I) + ": TKvTCPClient\nend\n";
  EXPECT_EQ(Post("paste", {{"text", Five}}).second["message"], "Pasted 5 components");
}

// An object of a class the package does not know is pasted as the form's other objects of such
// classes are kept, as its text, even inside a component or named as one the form has: one step.
TEST_F(ServeFormTest, APasteOfAnUnknownClassKeepsItAsTextInOneStep) {
  Post("save", json::object());
  const std::string Saved = KivoIdeTests::ReadFile(FFile);
  const std::string Texts[] = {
      "object Foo: TUnknownThing\nend\n",
      "object Box: TKvTCPServer\n  object Foo: TUnknownThing\n  end\nend\n",
      "inline KvTCPClient1: TFrame1\nend\n"};
  for (const std::string& Text : Texts) {
    const auto [Status, Reply] = Post("paste", {{"text", Text}});
    EXPECT_EQ(Status, 200) << Reply;
    EXPECT_EQ(Reply["names"].size(), 1u) << Reply;
    EXPECT_EQ(Post("undo", json::object()).first, 200);
  }
  Post("save", json::object());
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Saved);
}

// A save refused because another program changed the file names what changed and leaves the file
// as it is; the form can then be saved under another name, which it keeps from then on.
TEST_F(ServeFormTest, ARefusedSaveNamesTheChangeAndTheFormCanBeSavedAsAnotherFile) {
  EXPECT_EQ(SetPort("5353"), 200);
  const std::string Theirs = std::string(Form) + "// edited elsewhere\n";
  Ide.Write("Module1.dfm", Theirs);
  const auto [Status, Reply] = Post("save", json::object());
  EXPECT_EQ(Status, 409);
  EXPECT_EQ(Reply["error"], System::QuotedText::Quote(FFile.string()) +
                                ": the file changed since it was read; not saved");
  EXPECT_EQ(Reply["change"], "line 14 now reads '// edited elsewhere'");
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Theirs);
  // A line put in, or taken out, is one change, not one with every line after it.
  std::string Inserted = Form;
  Inserted.insert(Inserted.find('\n') + 1, "// inserted\n");
  Ide.Write("Module1.dfm", Inserted);
  EXPECT_EQ(Post("save", json::object()).second["change"], "line 2 now reads '// inserted'");
  std::string Removed = Form;
  const std::size_t Second = Removed.find('\n') + 1;
  Removed.erase(Second, Removed.find('\n', Second) + 1 - Second);
  Ide.Write("Module1.dfm", Removed);
  EXPECT_EQ(Post("save", json::object()).second["change"], "line 2 was removed");
  Ide.Write("Module1.dfm", Theirs);

  EXPECT_EQ(Post("save", {{"as", "Module1.dfm"}}).second["error"],
            System::QuotedText::Quote(FFile.string()) + " already exists; not saved");
  for (const auto& [Name, Error] :
       {std::pair{"Copy\n.dfm", "The file name holds the control character 0x0A at character 5"},
        std::pair{"C\xc3\xa9\x1b[31m.dfm",
                  "The file name holds the control character 0x1B at character 3"}}) {
    const auto [Refused, Why] = Post("save", {{"as", Name}});
    EXPECT_EQ(Refused, 400);
    EXPECT_EQ(Why["error"], std::string(Error) + "; not saved.");
    EXPECT_FALSE(std::filesystem::exists(Ide.Dir() / Name));
  }
  const std::string Copy = (Ide.Dir() / "Copy.dfm").string();
  const auto [Saved, As] = Post("save", {{"as", "Copy.dfm"}});
  EXPECT_EQ(Saved, 200);
  EXPECT_EQ(As["message"], "Saved " + Copy + ". It is the form's file from now on.");
  EXPECT_EQ(As["form"]["file"], Copy);
  EXPECT_NE(KivoIdeTests::ReadFile(Copy).find("DefaultPort = 5353"), std::string::npos);
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Theirs);
  EXPECT_EQ(Stop(), "");
}

// After a refusal the form can be saved over the other program's change, or over a removed file,
// or read anew from the file as it is on disk, dropping the form's changes.
TEST_F(ServeFormTest, ARefusedSaveCanSaveOverTheFileOrReloadIt) {
  EXPECT_EQ(SetPort("5353"), 200);
  std::filesystem::remove(FFile);
  const auto [Refused, Reply] = Post("save", json::object());
  EXPECT_EQ(Refused, 409);
  EXPECT_EQ(Reply["change"], "it was removed");
  EXPECT_EQ(Post("save", {{"over", Reply["disk"]}}).first, 200);
  EXPECT_NE(KivoIdeTests::ReadFile(FFile).find("DefaultPort = 5353"), std::string::npos);

  EXPECT_EQ(SetPort("5454"), 200);
  std::string Theirs = Form;
  Theirs.replace(Theirs.find("53"), 2, "99");
  Ide.Write("Module1.dfm", Theirs);
  const auto [Again, Changed] = Post("save", json::object());
  EXPECT_EQ(Again, 409);
  EXPECT_EQ(Changed["change"].get<std::string>().rfind(
                "line 8 now reads 'DefaultPort = 99' where it read 'DefaultPort = 5353'", 0),
            0u);
  const auto [Reloaded, State] = Post("reload", json::object());
  EXPECT_EQ(Reloaded, 200);
  EXPECT_EQ(State["message"], "Reloaded " + FFile.string() + " from disk.");
  EXPECT_EQ(State["form"]["modified"], false);
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Theirs);
  const json Selected = Post("select", {{"name", "KvUDPServer1"}}).second;
  json Port;
  for (const json& Row : Selected["inspector"])
    if (Row["name"] == "DefaultPort") Port = Row["value"];
  EXPECT_EQ(Port, "99");
  EXPECT_EQ(Stop(), "");
}

// A save over carries the file's state that its confirmation named: where the file changed again
// since, it is refused anew, naming the new change, and the file is left as it is.
TEST_F(ServeFormTest, ASaveOverAFileThatChangedAgainIsRefusedAnew) {
  EXPECT_EQ(SetPort("5454"), 200);
  std::string Theirs = Form;
  Theirs.replace(Theirs.find("53"), 2, "99");
  Ide.Write("Module1.dfm", Theirs);
  const json Confirmed = Post("save", json::object()).second;
  std::string Again = Form;
  Again.replace(Again.find("53"), 2, "77");  // as long as the first change: only the text differs
  Ide.Write("Module1.dfm", Again);
  const auto [Refused, Reply] = Post("save", {{"over", Confirmed["disk"]}});
  EXPECT_EQ(Refused, 409);
  EXPECT_EQ(Reply["error"], "'" + FFile.string() +
                                "': the file changed again since saving over it was confirmed; "
                                "not saved");
  EXPECT_EQ(Reply["change"].get<std::string>().rfind(
                "line 8 now reads 'DefaultPort = 77' where it read 'DefaultPort = 53'", 0),
            0u);
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Again);
  EXPECT_EQ(Post("save", {{"over", Reply["disk"]}}).first, 200);
  EXPECT_NE(KivoIdeTests::ReadFile(FFile).find("DefaultPort = 5454"), std::string::npos);
}

// A server stopped with unsaved changes, by any of the signals that end it, keeps them in a
// recovery file beside the form, with the form file's own permission bits, and names it; the
// form file is left as it was.
TEST_F(ServeFormTest, StoppingWithUnsavedChangesKeepsThemInARecoveryFile) {
  namespace fs = std::filesystem;
  const std::string Recovery = FFile.string() + ".recovery";
  const struct {
    int Signal;
    fs::perms Mode;
  } Cases[] = {{SIGTERM, fs::perms::owner_read | fs::perms::owner_write},
               {SIGINT, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write},
               {SIGHUP, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read},
               {SIGQUIT, fs::perms::owner_read | fs::perms::owner_write}};
  for (const auto& C : Cases) {
    Stop();
    fs::permissions(FFile, C.Mode);
    StartServer();
    EXPECT_EQ(SetPort("5353"), 200);
    // Clients that trickle their requests hold nothing up: each is cut before its time is out.
    ServeTests::TSlowClients Slow(FPort, 40, 20, std::chrono::milliseconds(250));
    EXPECT_EQ(Stop(C.Signal),
              "kivo-ide: Module1 had changes that were not saved; they are kept in " +
                  Quoted(Recovery) + "\n")
        << strsignal(C.Signal);
    Slow.Join();
    EXPECT_EQ(Slow.Cut(), 40);
    EXPECT_EQ(Slow.ToldLate(), 0);
    EXPECT_EQ(fs::status(Recovery).permissions(), C.Mode) << strsignal(C.Signal);
    EXPECT_NE(KivoIdeTests::ReadFile(Recovery).find("DefaultPort = 5353"), std::string::npos);
    EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Form);
    fs::remove(Recovery);
  }
}

// An output whose reader reads nothing holds up no stop: not the address that serve has not yet
// been able to print, nor the message naming the recovery file, which is kept all the same.
TEST_F(ServeFormTest, AStopIsNotHeldUpByAnOutputThatTakesNothing) {
  Stop();
  {
    const TStuckPipe Out(Ide.Dir() / "stuck-out");
    FPid = Ide.Start({"--form", FFile.string(), "serve"}, "/dev/null", {}, Out.Path());
    ASSERT_NE(FPid, 0);
    for (int Wait = 0; Wait < 300 && !Blocks(FPid, SIGTERM); ++Wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Stop(), "");
  }
  const TStuckPipe Err(Ide.Dir() / "stuck-err");
  StartServer({}, Err.Path());
  EXPECT_EQ(SetPort("5353"), 200);
  Stop();
  EXPECT_NE(KivoIdeTests::ReadFile(FFile.string() + ".recovery").find("DefaultPort = 5353"),
            std::string::npos);
}

// Stop signals that come while serve stops change nothing: the changes are kept whole, and it
// ends as one stop ends it.
TEST_F(ServeFormTest, FurtherStopSignalsDoNotCutTheStopShort) {
  EXPECT_EQ(SetPort("5353"), 200);
  const pid_t Server = FPid;
  for (int Sent = 0; Sent < 2000 && !HasEnded(); ++Sent) {
    kill(Server, Sent % 2 ? SIGINT : SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const KivoIdeTests::TRun Run = Ended();
  EXPECT_EQ(Run.Status, 0);
  EXPECT_EQ(Run.Err, "kivo-ide: Module1 had changes that were not saved; they are kept in " +
                         Quoted(FFile.string() + ".recovery") + "\n");
  EXPECT_NE(KivoIdeTests::ReadFile(FFile.string() + ".recovery").find("DefaultPort = 5353"),
            std::string::npos);
}

// A signal ignored when serve starts, as a shell leaves SIGINT for a background job and nohup
// leaves SIGHUP, stays ignored; SIGTERM stops serve all the same, keeping its changes.
TEST_F(ServeFormTest, SignalsIgnoredAtTheStartStayIgnoredButSigtermStillStops) {
  for (const int Signal : {SIGHUP, SIGINT, SIGTERM}) {
    Stop();
    struct sigaction Ignore {
    }, Before{};
    Ignore.sa_handler = SIG_IGN;
    sigaction(Signal, &Ignore, &Before);
    StartServer();
    sigaction(Signal, &Before, nullptr);
    if (Signal != SIGTERM) {
      kill(FPid, Signal);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      EXPECT_FALSE(HasEnded()) << strsignal(Signal);
    }
    EXPECT_EQ(SetPort("5353"), 200) << strsignal(Signal);
    EXPECT_NE(Stop(), "") << strsignal(Signal);
    EXPECT_NE(KivoIdeTests::ReadFile(FFile.string() + ".recovery").find("DefaultPort = 5353"),
              std::string::npos);
    std::filesystem::remove(FFile.string() + ".recovery");
  }
}

// A change undone, a value typed over with itself, a dialog cancelled: the form's text is what
// the file holds, so the form is not modified and a stop keeps nothing.
TEST_F(ServeFormTest, ChangesThatChangeNothingLeaveTheFormUnmodified) {
  Stop();
  Ide.Write(FFile.filename().string(),
            "object Module1: TDataModule\n"
            "  object KvUDPServer1: TKvUDPServer\n"
            "    DefaultPort = 53\n"
            "    Left = 128\n"
            "    Top = 24\n"
            "  end\n"
            "end\n");
  StartServer();
  EXPECT_EQ(SetPort("53"), 200);
  EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["modified"], false);
  EXPECT_EQ(SetPort("5353"), 200);
  EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["modified"], true);
  EXPECT_EQ(SetPort("53"), 200);
  EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["modified"], false);
  EXPECT_EQ(Stop(), "");
  EXPECT_FALSE(std::filesystem::exists(FFile.string() + ".recovery"));
}

// The places the designer gives components that store none are no change of the user's: with
// them shown, a change undone or typed back still leaves the form unmodified.
TEST_F(ServeFormTest, PlacesGivenToUnplacedComponentsAreNoChange) {
  const json State = Post("select", {{"name", ""}}).second;
  ASSERT_EQ(State["components"].size(), 3u) << State.dump();
  EXPECT_EQ(State["form"]["modified"], false);
  EXPECT_EQ(SetPort("5353"), 200);
  EXPECT_EQ(Post("undo", json::object()).first, 200);
  EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["modified"], false);
  EXPECT_EQ(SetPort("5353"), 200);
  EXPECT_EQ(SetPort("53"), 200);
  EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["modified"], false);
  EXPECT_EQ(Stop(), "");
  EXPECT_FALSE(std::filesystem::exists(FFile.string() + ".recovery"));
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Form);
}

// Places given to components that store none are free of every place on the surface, a nested
// component's and an unnamed one's included, and are only shown: a save writes the places of the
// components the user moved, and nothing else of theirs, through undo, paste and reload.
TEST_F(ServeFormTest, GivenPlacesOverlapNoComponentAndOnlyMovedOnesAreSaved) {
  Stop();
  const std::string Placed =
      "object Module1: TDataModule\n"
      "  object KvTCPClient1: TKvTCPClient\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    object Inner: TKvUDPServer\n"
      "      Left = 72\n"
      "      Top = 8\n"
      "    end\n"
      "  end\n"
      "  object TKvUDPServer\n"
      "    DefaultPort = 53\n"
      "  end\n"
      "  object KvUDPServer1: TKvUDPServer\n"
      "  end\n"
      "  object Far: TKvTCPClient\n"
      "    Left = 4000\n"
      "    Top = 90000\n"
      "  end\n"
      "  object TKvTCPClient\n"
      "    Left = 136\n"
      "    Top = 8\n"
      "  end\n"
      "  object KvAntiFreeze1: TKvAntiFreeze\n"
      "  end\n"
      "end\n";
  Ide.Write(FFile.filename().string(), Placed);
  StartServer();
  // Each state's places, by name; no two of them overlap.
  const auto Places = [&](const json& AState) {
    std::map<std::string, std::pair<int, int>> At;
    for (const json& C : AState["components"]) At[C["name"]] = {C["left"], C["top"]};
    for (const auto& [A, PA] : At)
      for (const auto& [B, PB] : At)
        EXPECT_TRUE(A == B || std::abs(PA.first - PB.first) >= 64 ||
                    std::abs(PA.second - PB.second) >= 48)
            << A << " and " << B << " overlap in " << AState["components"].dump();
    return At;
  };
  const auto Surface = [&] { return Places(Post("select", {{"name", ""}}).second); };
  using TAt = std::pair<int, int>;
  const auto First = Surface();
  EXPECT_EQ(First.size(), 7u);
  EXPECT_EQ(First.at("Inner"), TAt(72, 8));
  EXPECT_EQ(First.at("#3"), TAt(200, 8));
  EXPECT_EQ(First.at("KvUDPServer1"), TAt(264, 8));
  EXPECT_EQ(First.at("Far"), TAt(4000, 90000));
  EXPECT_EQ(First.at("KvAntiFreeze1"), TAt(328, 8));

  // A change of a value, and the move of the unnamed one onto the next one's place, which gives
  // way: the save writes the value and the moved one's place alone.
  EXPECT_EQ(SetPort("5353"), 200);
  EXPECT_EQ(Post("move", {{"components", {"#3"}}, {"dx", 24}, {"dy", 0}}).first, 200);
  const auto Moved = Surface();
  EXPECT_EQ(Moved.at("#3"), TAt(224, 8));
  EXPECT_EQ(Moved.at("KvAntiFreeze1"), TAt(328, 8));
  EXPECT_EQ(Post("save", json::object()).first, 200);
  std::string Expected = Placed;
  for (const auto& [Was, Now] :
       {std::pair<std::string, std::string>{"    DefaultPort = 53\n",
                                            "    DefaultPort = 53\n    Left = 224\n    Top = 8\n"},
        {"KvUDPServer1: TKvUDPServer\n", "KvUDPServer1: TKvUDPServer\n    DefaultPort = 5353\n"}})
    Expected.replace(Expected.find(Was), Was.size(), Now);
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Expected);

  // Undone, the move leaves the unnamed one without a place again, and at the one it had.
  EXPECT_EQ(Post("undo", json::object()).first, 200);
  EXPECT_EQ(Surface().at("#3"), TAt(200, 8));
  EXPECT_EQ(Post("redo", json::object()).first, 200);
  EXPECT_EQ(Surface().at("#3"), TAt(224, 8));

  // A copy of a component without a place pastes as one without a place, at a free one.
  const std::string Copied = Post("copy", {{"components", {"KvAntiFreeze1"}}}).second["text"];
  EXPECT_EQ(Post("paste", {{"text", Copied}}).second["names"], json({"KvAntiFreeze2"}));
  EXPECT_EQ(Surface().size(), 8u);
  EXPECT_EQ(Post("save", json::object()).first, 200);
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile),
            Expected.substr(0, Expected.size() - 4) +
                "  object KvAntiFreeze2: TKvAntiFreeze\n  end\nend\n");

  const json Reloaded = Post("reload", json::object()).second;
  EXPECT_EQ(Reloaded["form"]["modified"], false);
  Surface();
  EXPECT_EQ(Stop(), "");
  EXPECT_FALSE(std::filesystem::exists(FFile.string() + ".recovery"));
}

// A given place stays the component's while no other holds it: a place freed before it, its own
// rename and undoing either leave it where it is; a component added takes a place free of it.
TEST_F(ServeFormTest, AGivenPlaceStaysThroughDeleteRenameAndUndo) {
  Stop();
  const std::string Components =
      "  object KvTCPClient1: TKvTCPClient\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "  end\n"
      "  object KvUDPServer1: TKvUDPServer\n"
      "  end\n";
  Ide.Write(FFile.filename().string(), "object Module1: TDataModule\n" + Components + "end\n");
  StartServer();
  const auto PlaceOf = [&](const json& AState, const std::string& AName) {
    for (const json& C : AState["components"])
      if (C["name"] == AName) return std::pair<int, int>(C["left"], C["top"]);
    ADD_FAILURE() << AName << " is not in " << AState["components"].dump();
    return std::pair<int, int>();
  };
  const std::pair<int, int> Given{72, 8};
  EXPECT_EQ(PlaceOf(Post("select", {{"name", ""}}).second, "KvUDPServer1"), Given);
  EXPECT_EQ(PlaceOf(Post("delete", {{"component", "KvTCPClient1"}}).second, "KvUDPServer1"), Given);
  const json Renamed = Post("rename", {{"name", "KvUDPServer1"}, {"newName", "Resolver"}}).second;
  EXPECT_EQ(PlaceOf(Renamed, "Resolver"), Given);
  EXPECT_EQ(PlaceOf(Post("undo", json::object()).second, "KvUDPServer1"), Given);
  const json Undone = Post("undo", json::object()).second;
  EXPECT_EQ(PlaceOf(Undone, "KvTCPClient1"), std::pair(8, 8));
  EXPECT_EQ(PlaceOf(Undone, "KvUDPServer1"), Given);
  EXPECT_EQ(PlaceOf(Post("add", {{"class", "TKvTCPClient"}}).second, "KvTCPClient2"),
            std::pair(136, 8));
  EXPECT_EQ(Post("save", json::object()).first, 200);
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), "object Module1: TDataModule\n" + Components +
                                               "  object KvTCPClient2: TKvTCPClient\n"
                                               "    Left = 136\n"
                                               "    Top = 8\n"
                                               "  end\n"
                                               "end\n");
}

// The next server offers the newest recovery file it finds, naming the others; restored, its
// changes are the form's, unsaved, and once saved the recovery file goes. An offer not taken
// keeps both runs' changes.
TEST_F(ServeFormTest, TheNextServerOffersTheNewestRecoveryFile) {
  const std::string Recovery = FFile.string() + ".recovery";
  const auto Offer = [&](const std::string& AFile, const std::string& AOlder = "") {
    return "kivo-ide: " + Quoted(AFile) + " holds changes to " + Quoted(FFile.string()) +
           " that an earlier run did not save; the page offers to restore them" +
           (AOlder.empty() ? "" : "; older changes are kept in " + Quoted(AOlder)) + "\n";
  };
  EXPECT_EQ(SetPort("5353"), 200);
  Stop();
  StartServer();
  EXPECT_EQ(KivoIdeTests::ReadFile(Ide.Dir() / "err"), Offer(Recovery));
  EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["recovery"], Recovery);
  EXPECT_EQ(SetPort("5454"), 200);
  EXPECT_EQ(Stop(), Offer(Recovery) +
                        "kivo-ide: Module1 had changes that were not saved; they are kept in " +
                        Quoted(Recovery + ".2") + "\n");
  EXPECT_NE(KivoIdeTests::ReadFile(Recovery).find("5353"), std::string::npos);
  EXPECT_NE(KivoIdeTests::ReadFile(Recovery + ".2").find("5454"), std::string::npos);

  StartServer();
  EXPECT_EQ(KivoIdeTests::ReadFile(Ide.Dir() / "err"), Offer(Recovery + ".2", Recovery));
  EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["olderRecoveries"], json{Recovery});
  const auto [Restored, State] = Post("recover", {{"restore", true}});
  EXPECT_EQ(Restored, 200);
  EXPECT_EQ(State["message"], "Restored the changes kept in " + Recovery +
                                  ".2; Save writes them to " + FFile.string() + ".");
  EXPECT_EQ(State["form"]["modified"], true);
  EXPECT_EQ(State["form"]["recovery"], "");
  EXPECT_EQ(State["form"]["olderRecoveries"], json::array());  // named with the offer alone
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Form);
  EXPECT_EQ(Post("save", json::object()).first, 200);
  EXPECT_NE(KivoIdeTests::ReadFile(FFile).find("DefaultPort = 5454"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Recovery + ".2"));
  Stop();

  // The form changed after the run that wrote the older file read it: by its text, whatever the
  // files' times say.
  std::filesystem::last_write_time(
      FFile, std::filesystem::last_write_time(Recovery) - std::chrono::seconds(1));
  StartServer();
  const std::string Note =
      Quoted(FFile.string()) +
      " changed after the run that wrote this recovery read it (line 8 now reads 'DefaultPort = "
      "5454' where it read 'DefaultPort = 53'); restoring would undo that change";
  EXPECT_EQ(KivoIdeTests::ReadFile(Ide.Dir() / "err"),
            "kivo-ide: " + Quoted(Recovery) + " holds changes to " + Quoted(FFile.string()) +
                " that an earlier run did not save; " + Note +
                "; the page offers to restore them\n");
  EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["recoveryNote"], Note);
  EXPECT_EQ(Post("recover", {{"restore", false}}).second["message"], "Removed " + Recovery + ".");
  EXPECT_FALSE(std::filesystem::exists(FFile.parent_path() / ".Module1.dfm.recovery.base"));
  EXPECT_FALSE(std::filesystem::exists(Recovery));
  EXPECT_EQ(Post("recover", {{"restore", false}}).second["error"], "No recovery file is offered.");
}

// A run that restored a recovery file and stops with changes writes them in its place, so that
// one file holds the latest; a save removes it. Where another run has put its own file at that
// name meanwhile, neither the save nor the stop touches it.
TEST_F(ServeFormTest, ARestoredRecoveryFileIsReplacedOrRemovedOnlyWhileItIsTheSameFile) {
  const std::string Recovery = FFile.string() + ".recovery";
  const std::string Kept = "kivo-ide: Module1 had changes that were not saved; they are kept in ";
  EXPECT_EQ(SetPort("5353"), 200);
  Stop();
  StartServer();
  EXPECT_EQ(Post("recover", {{"restore", true}}).first, 200);
  EXPECT_EQ(SetPort("5454"), 200);
  EXPECT_NE(Stop().find(Kept + Quoted(Recovery) + "\n"), std::string::npos);
  EXPECT_NE(KivoIdeTests::ReadFile(Recovery).find("5454"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Recovery + ".2"));

  std::string Other = Form;
  Other.replace(Other.find("DefaultPort = 53"), 16, "DefaultPort = 99");
  for (const bool Save : {true, false}) {
    StartServer();
    const auto [Status, Reply] = Post("recover", {{"restore", true}});
    EXPECT_EQ(Status, 200) << Reply.dump();
    std::filesystem::remove(Recovery);
    Ide.Write(FFile.filename().string() + ".recovery", Other);
    EXPECT_EQ(SetPort(Save ? "5555" : "5656"), 200);
    if (Save) {
      EXPECT_EQ(Post("save", json::object()).first, 200);
      EXPECT_EQ(Stop().find(Kept), std::string::npos);
    } else {
      EXPECT_NE(Stop().find(Kept + Quoted(Recovery + ".2") + "\n"), std::string::npos);
      EXPECT_NE(KivoIdeTests::ReadFile(Recovery + ".2").find("5656"), std::string::npos);
    }
    EXPECT_EQ(KivoIdeTests::ReadFile(Recovery), Other) << (Save ? "saved" : "stopped");
  }
}

// A recovery file that others may write since it was offered (another may have swapped it in) is
// not restored, and one restored that others may write since is never written into at the stop:
// the changes go to a new file of the person's own.
TEST_F(ServeFormTest, ARecoveryFileOpenedToOthersMeanwhileIsNeitherRestoredNorWritten) {
  namespace fs = std::filesystem;
  const std::string Recovery = FFile.string() + ".recovery";
  EXPECT_EQ(SetPort("5353"), 200);
  Stop();
  StartServer();
  fs::permissions(Recovery, fs::perms::others_write, fs::perm_options::add);
  const auto [Status, Reply] = Post("recover", {{"restore", true}});
  EXPECT_EQ(Status, 400);
  EXPECT_EQ(Reply["error"], "Not restored: others may write " + Quoted(Recovery) +
                                " (another may have put it there since it was offered); it is "
                                "offered no more.");
  EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["recovery"], "");
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Form);
  Stop();

  fs::permissions(Recovery, fs::perms::others_write, fs::perm_options::remove);
  StartServer();
  EXPECT_EQ(Post("recover", {{"restore", true}}).first, 200);
  fs::permissions(Recovery, fs::perms::others_write, fs::perm_options::add);
  const std::string Theirs = KivoIdeTests::ReadFile(Recovery);
  EXPECT_EQ(SetPort("5454"), 200);
  EXPECT_NE(Stop().find("they are kept in " + Quoted(Recovery + ".2") + "\n"), std::string::npos);
  EXPECT_EQ(KivoIdeTests::ReadFile(Recovery), Theirs);
  EXPECT_NE(KivoIdeTests::ReadFile(Recovery + ".2").find("5454"), std::string::npos);
  EXPECT_EQ(fs::status(Recovery + ".2").permissions() & fs::perms::others_write, fs::perms::none);
}

// Only regular files are offered; a damaged one's error names it, and one that another program
// removed before Remove is said to be gone.
TEST_F(ServeFormTest, OnlyARegularRecoveryFileIsOfferedAndItsFaultsNameIt) {
  namespace fs = std::filesystem;
  Stop();
  const std::string Recovery = FFile.string() + ".recovery";
  const auto Offered = [&] {
    StartServer();
    const json Offer = Post("select", {{"name", ""}}).second["form"]["recovery"];
    Stop();
    return Offer;
  };
  fs::create_directory(Recovery);
  EXPECT_EQ(Offered(), "") << "a folder";
  fs::remove(Recovery);
  ASSERT_EQ(mkfifo(Recovery.c_str(), 0600), 0);
  EXPECT_EQ(Offered(), "") << "a FIFO";
  fs::remove(Recovery);
  fs::create_symlink(Ide.Dir() / "nowhere", Recovery);
  EXPECT_EQ(Offered(), "") << "a dangling link";
  fs::remove(Recovery);

  Ide.Write(FFile.filename().string() + ".recovery", "object Module1: TDataModule\n");
  StartServer();
  const auto [Status, Reply] = Post("recover", {{"restore", true}});
  EXPECT_EQ(Status, 400);
  EXPECT_EQ(Reply["error"].get<std::string>().rfind(Quoted(Recovery) + ": ", 0), 0u)
      << Reply.dump();
  fs::remove(Recovery);
  EXPECT_EQ(Post("recover", {{"restore", false}}).second["message"],
            Recovery + " was already gone: another program removed it.");
}

// Remove takes only the file that was offered: one another run put at its name since is kept.
TEST_F(ServeFormTest, RemoveKeepsARecoveryFilePutInPlaceOfTheOfferedOne) {
  namespace fs = std::filesystem;
  Stop();
  const std::string Recovery = FFile.string() + ".recovery";
  Ide.Write(FFile.filename().string() + ".recovery", "object Module1: TDataModule\nend\n");
  StartServer();
  fs::remove(Recovery);
  Ide.Write(FFile.filename().string() + ".recovery",
            "object Module1: TDataModule\n  Tag = 1\nend\n");
  const auto [Status, Reply] = Post("recover", {{"restore", false}});
  EXPECT_EQ(Status, 400);
  EXPECT_EQ(
      Reply["error"],
      Quoted(Recovery) +
          " changed after it was offered, so it is kept: start serve again to see it offered.");
  EXPECT_TRUE(fs::exists(Recovery));
}

// The offer says what restoring would undo when another program changed the form file after the
// run that wrote the recovery read it, judged by the text, not by the files' times.
TEST_F(ServeFormTest, TheOfferSaysWhatRestoringWouldUndoByTheFormsText) {
  const std::string Recovery = FFile.string() + ".recovery";
  const auto Offer = [&](const std::string& ANote) {
    return "kivo-ide: " + Quoted(Recovery) + " holds changes to " + Quoted(FFile.string()) +
           " that an earlier run did not save; " + (ANote.empty() ? "" : ANote + "; ") +
           "the page offers to restore them\n";
  };
  EXPECT_EQ(SetPort("5353"), 200);
  Stop();
  std::filesystem::last_write_time(
      FFile, std::filesystem::last_write_time(Recovery) + std::chrono::seconds(1));
  StartServer();
  EXPECT_EQ(KivoIdeTests::ReadFile(Ide.Dir() / "err"), Offer(""));  // touched, not changed
  Stop();

  std::string Theirs = Form;
  Theirs.replace(Theirs.find("Left = 40"), 9, "Left = 48");
  Ide.Write(FFile.filename().string(), Theirs);
  std::filesystem::last_write_time(
      FFile, std::filesystem::last_write_time(Recovery) - std::chrono::seconds(1));
  StartServer();
  const std::string Note = Quoted(FFile.string()) +
                           " changed after the run that wrote this recovery read it (line 4 now "
                           "reads 'Left = 48' where it read 'Left = 40'); restoring would undo "
                           "that change";
  EXPECT_EQ(KivoIdeTests::ReadFile(Ide.Dir() / "err"), Offer(Note));
  EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["recoveryNote"], Note);
}

// A recovery file beside the form that another user owns, or that others may write, may hold a
// stranger's values: it is never offered, and the start says why.
TEST_F(ServeFormTest, ARecoveryFileOfAnotherUserIsNeverOffered) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to give a file away";
  const std::string Recovery = FFile.string() + ".recovery";
  EXPECT_EQ(SetPort("5353"), 200);
  Stop();
  for (const bool Owned : {true, false}) {
    if (Owned) {
      ASSERT_EQ(::chown(Recovery.c_str(), 4321, 4321), 0);
    } else {
      ASSERT_EQ(::chown(Recovery.c_str(), 0, 0), 0);
      ASSERT_EQ(::chmod(Recovery.c_str(), 0666), 0);
    }
    StartServer();
    EXPECT_EQ(KivoIdeTests::ReadFile(Ide.Dir() / "err"),
              NotOffered(Owned ? Quoted(Recovery) + " belongs to user 4321"
                               : "others may write " + Quoted(Recovery)));
    EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["recovery"], "");
    EXPECT_EQ(Post("recover", {{"restore", true}}).second["error"], "No recovery file is offered.");
    Stop();
  }
}

// A form file's name is quoted in what serve writes on its error stream: a control character
// in it cannot forge a line of its own.
TEST_F(ServeFormTest, FileNamesAreQuotedOnTheErrorStream) {
  Stop();
  FFile = Ide.Write("evil\x1b[31mRED\nkivo-ide: fake.dfm", Form);
  StartServer();
  EXPECT_EQ(SetPort("5353"), 200);
  const std::string Shown = Ide.Dir().string() + "/evil\\x1B[31mRED\\x0Akivo-ide: fake.dfm";
  EXPECT_EQ(Stop(), "kivo-ide: Module1 had changes that were not saved; they are kept in '" +
                        Shown + ".recovery'\n");
  StartServer();
  EXPECT_EQ(KivoIdeTests::ReadFile(Ide.Dir() / "err"),
            "kivo-ide: '" + Shown + ".recovery' holds changes to '" + Shown +
                "' that an earlier run did not save; the page offers to restore them\n");
}

// Where the form's folder is gone at the stop, the changes are kept in this user's private folder
// in the temporary folder, in a file of this user's alone named for the form's real path, and the
// next server of that form offers it there, whatever way it names the form. A link or a file that
// others may write at that name is neither followed nor offered.
TEST_F(ServeFormTest, ARecoveryTheFormsFolderCannotTakeIsKeptInAPrivateTemporaryFolder) {
  Stop();
  namespace fs = std::filesystem;
  const fs::path Folder = Ide.Dir() / "forms", Temporary = Ide.Dir() / "tmp";
  const fs::path Private = Temporary / ("kivo-ide-" + std::to_string(geteuid()));
  fs::create_directories(Temporary);
  fs::create_directory_symlink(Folder, Ide.Dir() / "link");
  const std::vector<std::string> Environment{"TMPDIR=" + Temporary.string()};
  const auto Design = [&](const std::string& AThrough) {
    fs::create_directories(Folder);
    const fs::path Written = Ide.Write("forms/Module1.dfm", Form);
    fs::last_write_time(Written, fs::file_time_type::clock::now() - std::chrono::hours(1));
    FFile = Ide.Dir() / AThrough / "Module1.dfm";
    StartServer(Environment);
  };
  const auto StopWithoutTheFolder = [&] {
    fs::remove_all(Folder);
    return Stop();
  };
  Design("forms");
  EXPECT_EQ(SetPort("5353"), 200);
  const std::string Said = StopWithoutTheFolder();
  std::smatch Kept;
  ASSERT_TRUE(std::regex_match(
      Said, Kept,
      std::regex("kivo-ide: Module1 had changes that were not saved; its folder cannot take them "
                 "\\(cannot create .*: No such file or directory\\), so they are kept in "
                 "'(.*/Module1\\.dfm\\.[0-9a-f]{16}\\.recovery)'\n")))
      << Said;
  const std::string Recovery = Kept[1];
  EXPECT_EQ(fs::path(Recovery).parent_path(), Private);
  EXPECT_EQ(fs::symlink_status(Private).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(Recovery).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(KivoIdeTests::ReadFile(Recovery).find("DefaultPort = 5353"), std::string::npos);

  Design("link");
  EXPECT_EQ(KivoIdeTests::ReadFile(Ide.Dir() / "err"),
            "kivo-ide: " + Quoted(Recovery) + " holds changes to " + Quoted(FFile.string()) +
                " that an earlier run did not save; the page offers to restore them\n");
  EXPECT_EQ(Post("recover", {{"restore", true}}).first, 200);
  EXPECT_EQ(Post("save", json::object()).first, 200);
  EXPECT_NE(KivoIdeTests::ReadFile(FFile).find("DefaultPort = 5353"), std::string::npos);
  EXPECT_FALSE(fs::exists(fs::symlink_status(Recovery)));
  Stop();

  Design("forms");
  const fs::path Elsewhere = Ide.Write("elsewhere", "another file\n");
  fs::create_symlink(Elsewhere, Recovery);
  EXPECT_EQ(SetPort("5454"), 200);
  EXPECT_NE(StopWithoutTheFolder().find("so they are kept in " + Quoted(Recovery + ".2") + "\n"),
            std::string::npos);
  EXPECT_EQ(KivoIdeTests::ReadFile(Elsewhere), "another file\n");
  fs::rename(Recovery + ".2", Ide.Dir() / "kept");
  for (const bool Link : {true, false}) {
    if (!Link) {
      fs::remove(Recovery);
      fs::rename(Ide.Dir() / "kept", Recovery);
      fs::permissions(Recovery, fs::perms::group_write, fs::perm_options::add);
    }
    Design("forms");
    EXPECT_EQ(KivoIdeTests::ReadFile(Ide.Dir() / "err"),
              NotOffered(Link ? Quoted(Recovery) + " is not a regular file"
                              : "others may write " + Quoted(Recovery)));
    EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["recovery"], "");
    Stop();
  }
}

// Changes restored from the temporary folder and not saved are kept there again while the form's
// folder still cannot take them, with its reason, and beside the form once it can, the restored
// file then removed.
TEST_F(ServeFormTest, ARestoredRecoveryOfTheTemporaryFolderSaysWhyItStaysThere) {
  Stop();
  namespace fs = std::filesystem;
  const fs::path Folder = Ide.Dir() / "forms", Temporary = Ide.Dir() / "tmp";
  fs::create_directories(Temporary);
  const auto Design = [&] {
    fs::create_directories(Folder);
    FFile = Ide.Write("forms/Module1.dfm", Form);
    StartServer({"TMPDIR=" + Temporary.string()});
  };
  // What a stop said last, after the offer of the recovery file when there was one.
  const auto StopSays = [&] {
    const std::string Said = Stop();
    return Said.substr(Said.rfind("kivo-ide: Module1 had"));
  };
  const std::string Refused =
      "kivo-ide: Module1 had changes that were not saved; its folder "
      "cannot take them \\(cannot create .*: No such file or directory\\), "
      "so they are kept in ";
  Design();
  EXPECT_EQ(SetPort("5353"), 200);
  fs::remove_all(Folder);
  const std::string First = StopSays();
  std::smatch Kept;
  ASSERT_TRUE(std::regex_match(First, Kept, std::regex(Refused + "'(.*)'\n"))) << First;
  const std::string Recovery = Kept[1];

  Design();
  EXPECT_EQ(Post("recover", {{"restore", true}}).first, 200);
  fs::remove_all(Folder);
  EXPECT_NE(Post("save", json::object()).first, 200);
  const std::string Again = StopSays();
  EXPECT_TRUE(std::regex_match(Again, std::regex(Refused + Quoted(Recovery) + "\n"))) << Again;
  EXPECT_NE(KivoIdeTests::ReadFile(Recovery).find("DefaultPort = 5353"), std::string::npos);

  Design();
  EXPECT_EQ(Post("recover", {{"restore", true}}).first, 200);
  EXPECT_EQ(StopSays(), "kivo-ide: Module1 had changes that were not saved; they are kept in " +
                            Quoted(FFile.string() + ".recovery") + "\n");
  EXPECT_NE(KivoIdeTests::ReadFile(FFile.string() + ".recovery").find("DefaultPort = 5353"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(Recovery));
}

// A private folder's name taken by something else (a link another user planted, a folder open to
// others) is never used: the changes go to a fresh folder of this user's, which is named. A
// $TMPDIR that is no folder, or not absolute, is passed over for /tmp.
TEST_F(ServeFormTest, ATemporaryFolderThatIsNotPrivateOrNotThereIsPassedOver) {
  Stop();
  namespace fs = std::filesystem;
  const fs::path Folder = Ide.Dir() / "forms", Temporary = Ide.Dir() / "tmp";
  const fs::path Private = Temporary / ("kivo-ide-" + std::to_string(geteuid()));
  fs::create_directories(Temporary / "planted");
  fs::create_directory_symlink(Temporary / "planted", Private);
  const auto KeptFor = [&](const std::string& ATemporary) {
    fs::create_directories(Folder);
    FFile = Ide.Write("forms/Module1.dfm", Form);
    StartServer({"TMPDIR=" + ATemporary});
    EXPECT_EQ(SetPort("5353"), 200);
    fs::remove_all(Folder);
    const std::string Said = Stop();
    std::smatch Kept;
    EXPECT_TRUE(std::regex_search(Said, Kept, std::regex("so they are kept in '(.*)'\n$"))) << Said;
    return std::pair{Said, fs::path(Kept[1].str())};
  };
  const auto [Said, Recovery] = KeptFor(Temporary.string());
  EXPECT_EQ(Recovery.parent_path().parent_path(), Temporary);
  EXPECT_EQ(Said.rfind("kivo-ide: " + Quoted(Private.string()) +
                           " is not a private folder of this user's; using " +
                           Quoted(Recovery.parent_path().string()) + "\n",
                       0),
            0u)
      << Said;
  EXPECT_EQ(fs::symlink_status(Recovery.parent_path()).permissions(), fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(Temporary / "planted"));
  for (const std::string& Given : {(Ide.Dir() / "nonexistent").string(), std::string("tmp")}) {
    const fs::path InTmp = KeptFor(Given).second;
    EXPECT_EQ(InTmp.parent_path(), "/tmp/kivo-ide-" + std::to_string(geteuid())) << Given;
    EXPECT_NE(KivoIdeTests::ReadFile(InTmp).find("DefaultPort = 5353"), std::string::npos);
    fs::remove(InTmp);
  }
}

// Of two servers on one form, the one that stops second never replaces the recovery file that the
// first wrote while it ran: it takes the next free name.
TEST_F(ServeFormTest, ARecoveryFileWrittenDuringTheRunIsNotReplaced) {
  const std::string Recovery = FFile.string() + ".recovery";
  EXPECT_EQ(SetPort("5353"), 200);
  std::ofstream(Recovery) << "the other run's changes\n";
  EXPECT_EQ(Stop(), "kivo-ide: Module1 had changes that were not saved; they are kept in " +
                        Quoted(Recovery + ".2") + "\n");
  EXPECT_EQ(KivoIdeTests::ReadFile(Recovery), "the other run's changes\n");
  EXPECT_NE(KivoIdeTests::ReadFile(Recovery + ".2").find("DefaultPort = 5353"), std::string::npos);
}

// A NUL in a value from the page is refused with its place, the form unchanged, where it would cut
// the rest of the value.
TEST_F(ServeFormTest, AValueWithANulIsRefusedWithItsPlace) {
  const auto [Status, Reply] =
      Post("set", {{"component", "KvUDPServer1"},
                   {"property", "Bindings"},
                   {"value", std::string("0.0.0.0:53,\xc3\xa9\0,1.2.3.4:54", 25)}});
  EXPECT_EQ(Status, 400);
  EXPECT_EQ(Reply["error"],
            "The value for KvUDPServer1.Bindings holds a NUL character at character 13; not "
            "changed.");
  EXPECT_EQ(Post("save", json::object()).second["message"],
            "Nothing to save: " + FFile.string() + " already holds the form.");
}

// What the bindings editor drops of a typed list is named in the reply, for the status line and
// the Bindings row; the form keeps what the editor kept.
TEST_F(ServeFormTest, SetNamesTheBindingsTheEditorDropped) {
  const auto [Status, Reply] = Post("set", {{"component", "KvUDPServer1"},
                                            {"property", "Bindings"},
                                            {"value", "0.0.0.0:53,garbage,1.2.3.4"}});
  EXPECT_EQ(Status, 200);
  EXPECT_EQ(Reply["message"],
            "dropped \"garbage\": not an address and port; dropped \"1.2.3.4\": no port");
  EXPECT_EQ(
      Reply["dropped"],
      (json{{"components", {"KvUDPServer1"}},
            {"property", "Bindings"},
            {"lines",
             {"dropped \"garbage\": not an address and port", "dropped \"1.2.3.4\": no port"}}}));
  const auto [Kept, Typed] = Post(
      "set", {{"component", "KvUDPServer1"}, {"property", "Bindings"}, {"value", "0.0.0.0:54"}});
  EXPECT_EQ(Kept, 200);
  EXPECT_FALSE(Typed.contains("dropped"));
  EXPECT_EQ(Typed["message"], "Changed KvUDPServer1.Bindings");
}

// The port is this server's alone: a second server on it stops at once, naming it.
TEST_F(ServeFormTest, ASecondServerOnItsPortIsRefused) {
  const std::string Port = std::to_string(FPort);
  const KivoIdeTests::TRun Second = Ide.Run({"--form", FFile.string(), "serve", "--port", Port});
  EXPECT_EQ(Second.Status, 2);
  EXPECT_EQ(Second.Err, "kivo-ide: cannot listen on 127.0.0.1:" + Port +
                            ": the port is taken by another program\n");
  EXPECT_EQ(Second.Out, "");
}

TEST_F(ServeFormTest, SeveralSelectedShowWhatTheyShareAndTakeOneValueEach) {
  EXPECT_EQ(Post("add", {{"class", "TKvUDPServer"}}).second["selected"], "KvUDPServer2");
  auto Selected = Post("select", {{"names", {"KvUDPServer1", "KvUDPServer2"}}});
  json& State = Selected.second;
  ASSERT_EQ(Selected.first, 200) << State.dump();
  EXPECT_EQ(State["selected"], "");
  EXPECT_EQ(State["selection"], json({"KvUDPServer1", "KvUDPServer2"}));
  const auto Row = [&](const std::string& AName) {
    for (const json& R : State["inspector"])
      if (R["name"] == AName) return R;
    return json();
  };
  EXPECT_EQ(Row("DefaultPort")["value"], "");  // 53 and 0
  EXPECT_TRUE(Row("DefaultPort")["differs"]);
  EXPECT_FALSE(Row("DefaultPort")["isDefault"]);
  EXPECT_EQ(Row("Bindings")["dialog"], false);  // its dialog edits one component
  EXPECT_EQ(Row("Name"), json());
  EXPECT_EQ(Row("OnUDPRead")["page"], "events");
  EXPECT_EQ(State["uses"], json::array());

  Selected = Post("set", {{"components", {"KvUDPServer1", "KvUDPServer2"}},
                          {"property", "DefaultPort"},
                          {"value", "7"}});
  ASSERT_EQ(Selected.first, 200) << State.dump();
  EXPECT_EQ(Row("DefaultPort")["value"], "7");
  EXPECT_EQ(Post("select", {{"names", {"KvUDPServer1", "Nowhere"}}}).first, 400);

  // A double click on an empty event row names the handler; the uses list follows at once.
  Selected = Post("handler", {{"components", {"KvUDPServer1"}}, {"property", "OnUDPRead"}});
  ASSERT_EQ(Selected.first, 200) << State.dump();
  EXPECT_EQ(State["uses"], json({"KvUDPServer", "KvGlobal", "KvSocketHandle"}));
  EXPECT_EQ(Post("handler", {{"components", {"KvUDPServer1"}}, {"property", "DefaultPort"}})
                .second["error"],
            "DefaultPort is not an event");
  ASSERT_EQ(Post("save", json::object()).first, 200);
  const std::string Saved = KivoIdeTests::ReadFile(FFile);
  EXPECT_NE(Saved.find("    OnUDPRead = KvUDPServer1UDPRead\n"), std::string::npos) << Saved;
  EXPECT_EQ(Saved.find("OnUDPRead"), Saved.rfind("OnUDPRead")) << Saved;
}

}  // namespace

namespace {

// The most memory the process APid has held at once, in bytes, as its status in /proc says.
size_t PeakMemory(pid_t APid) {
  std::istringstream Status(KivoIdeTests::ReadFile("/proc/" + std::to_string(APid) + "/status"));
  for (std::string Line; std::getline(Status, Line);)
    if (Line.rfind("VmHWM:", 0) == 0) return std::stoull(Line.substr(6)) << 10;
  return 0;
}

// Sends AHead on a connection of its own as fast as the server takes it, then reads the reply
// until the server closes the connection.
void SendHead(int APort, const std::string& AHead) {
  const int S = ServeTests::ConnectLoopback(APort);
  (void)!send(S, AHead.data(), AHead.size(), MSG_NOSIGNAL);
  char Reply[4096];
  while (recv(S, Reply, sizeof Reply, 0) > 0) {
  }
  close(S);
}

}  // namespace

// Local programs without the token, some sending heads of a hundred thousand small headers as
// fast as they can, hundreds of others trickling a line every half second, hold up no request of
// the page, and the server's memory stays bounded: no head is held past its bound.
TEST_F(ServeFormTest, AFloodOfLargeHeadsAndTricklingClientsHoldsUpNoRequestOfThePage) {
  ServeTests::TSlowClients Slow(FPort, 300, 8, std::chrono::milliseconds(500));
  std::string Head = "GET /api/state HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(FPort) + "\r\n";
  while (Head.size() < (2 << 20)) Head += "X-N: " + std::to_string(Head.size() % 1000) + "\r\n";
  Head += "\r\n";
  std::vector<std::thread> Flood;
  for (int I = 0; I < 40; ++I) Flood.emplace_back([&] { SendHead(FPort, Head); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  httplib::Client Page("127.0.0.1", FPort);
  Page.set_connection_timeout(std::chrono::seconds(30));
  Page.set_read_timeout(std::chrono::seconds(30));
  const auto State = Page.Get("/api/state", {{"X-Kivo-Token", FToken}, {"X-Kivo-Tab", "t"}});
  for (std::thread& T : Flood) T.join();
  Slow.Join();
  ASSERT_TRUE(State) << httplib::to_string(State.error());
  EXPECT_EQ(State->status, 200);
  EXPECT_LT(PeakMemory(FPid), size_t{100} << 20);
  EXPECT_EQ(SetPort("5353"), 200);  // the server goes on
}

// While the form holds unsaved changes they are kept in its recovery file at least every 30
// seconds: a server killed 35 seconds after a change loses nothing, and the next one offers it.
// Once saved, the kept file goes.
TEST_F(ServeFormTest, ChangesAreKeptInTheBackgroundSoThatAKillLosesNone) {
  const std::string Recovery = FFile.string() + ".recovery";
  EXPECT_EQ(SetPort("5353"), 200);
  std::this_thread::sleep_for(std::chrono::seconds(35));
  kill(FPid, SIGKILL);
  Ide.Wait(FPid);
  FPid = 0;
  EXPECT_EQ(KivoIdeTests::ReadFile(FFile), Form);
  StartServer();
  EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["recovery"], Recovery);
  EXPECT_NE(KivoIdeTests::ReadFile(Recovery).find("DefaultPort = 5353"), std::string::npos);
  EXPECT_EQ(Post("recover", {{"restore", true}}).first, 200);
  EXPECT_EQ(Post("save", json::object()).first, 200);
  EXPECT_FALSE(std::filesystem::exists(Recovery));
  EXPECT_EQ(Stop().find("had changes"), std::string::npos);
}

// A form file that another program removed, or replaced by a link, is no longer the form's: the
// page shows the form as not saved, a save of the unchanged form is a conflict saying so, and a
// stop keeps the form in its recovery file.
TEST_F(ServeFormTest, AFormFileRemovedOrLinkedIsAConflictAndTheStopKeepsTheForm) {
  const std::string Recovery = FFile.string() + ".recovery";
  for (const bool Linked : {false, true}) {
    SCOPED_TRACE(Linked ? "linked" : "removed");
    std::filesystem::remove(FFile);
    if (Linked) std::filesystem::create_symlink(Ide.Write("elsewhere.dfm", Form), FFile);
    EXPECT_EQ(Post("select", {{"name", ""}}).second["form"]["modified"], true);
    const auto [Status, Reply] = Post("save", json::object());
    EXPECT_EQ(Status, 409);
    EXPECT_EQ(Reply["change"],
              Linked ? "a link was put in its place, holding the same text" : "it was removed");
    EXPECT_NE(Stop().find("had changes that were not saved; they are kept in " + Quoted(Recovery)),
              std::string::npos);
    EXPECT_EQ(KivoIdeTests::ReadFile(Recovery), Form);
    std::filesystem::remove(Recovery);
    std::filesystem::remove(FFile);
    Ide.Write(FFile.filename().string(), Form);
    StartServer();
  }
}

// A name the form's unit declares in the form's class is taken: a component added takes the
// next number, a handler named by a double click takes a number after its default name.
TEST_F(ServeFormTest, ANewComponentOrHandlerPassesOverNamesTheUnitDeclares) {
  Stop();
  FFile = Ide.Write("Server.dfm", "object DataModule1: TDataModule1\n  Height = 150\nend\n");
  Ide.Write("Server.pas",
            "unit Server;\n\ninterface\n\nuses\n  System.Classes;\n\ntype\n"
            "  TDataModule1 = class(TDataModule)\n  private\n    KvUDPServer1: Integer;\n"
            "    KvUDPServer2UDPRead: Integer;\n  end;\n\nimplementation\n\n{$R *.dfm}\n\nend.\n");
  StartServer();
  EXPECT_EQ(Post("add", {{"class", "TKvUDPServer"}}).second["selected"], "KvUDPServer2");
  const auto [Status, Named] =
      Post("handler", {{"components", {"KvUDPServer2"}}, {"property", "OnUDPRead"}});
  ASSERT_EQ(Status, 200) << Named.dump();
  ASSERT_EQ(Post("save", json::object()).first, 200);
  const std::string Saved = KivoIdeTests::ReadFile(FFile);
  EXPECT_NE(Saved.find("    OnUDPRead = KvUDPServer2UDPRead1\n"), std::string::npos) << Saved;
}
