// bench/serve/ServeBench.cpp: the browser designer's server as the page drives it, over HTTP on
// one kept-alive connection against `kivo-ide serve`, so that it measures whatever the server
// does: each design action on a form of 50,000 components beside the same on a form of 500 in
// the same run (the cost of an action should not follow the form's size), its undo and redo, the
// size of each reply, a delete of 20,000 and its undo, a duplicate of 1,000, the server's memory
// after 1,000 moves, the first state, and requests on a small form.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "BenchReport.hpp"
#include "BigForm.hpp"
#include "ServeClient.hpp"

namespace {

using nlohmann::json;
using ServeClient::TServer;

constexpr long Big = 50000;
constexpr long Small = 500;
constexpr long Deleted = 20000;
constexpr long Duplicated = 1000;
constexpr long Moves = 1000;

// The forms' folder, removed at the end with what the servers left in it (recovery files).
class TForms {
 public:
  std::string Form(long ACount) {
    const std::string Path = FFolder.Path() + "/Form" + std::to_string(ACount) + ".dfm";
    if (!std::filesystem::exists(Path)) std::ofstream(Path) << BigForm::MakeFormText(ACount);
    return Path;
  }

 private:
  BigForm::TFolder FFolder{"serve"};
};

TForms& Forms() {
  static TForms Instance;
  return Instance;
}

// One server a size, started on first use, its first state fetched as a new tab does.
TServer& ServerOf(long ACount) {
  // The folder first, so that it goes after the servers that write into it as they stop.
  TForms& Folder = Forms();
  static std::map<long, std::unique_ptr<TServer>> Servers;
  auto& Server = Servers[ACount];
  if (!Server) {
    Server = std::make_unique<TServer>(KV_IDE, Folder.Form(ACount));
    Server->Get("state");
  }
  return *Server;
}

// A component in the middle of the form, whose place in its lists is as far from either end as
// any: a TCP server, which has a port to set.
std::string Middle(long ACount) { return BigForm::ComponentName(ACount / 2 / 4 * 4); }

// One design action for iteration I: its route and body.
struct TAction {
  const char* Name;
  std::string Route;
  json (*Body)(long ACount, long AIteration);
};

const TAction Actions[] = {
    {"Move", "move",
     [](long ACount, long) {
       return json{{"components", {Middle(ACount)}}, {"dx", 1}, {"dy", 0}};
     }},
    {"Set", "set",
     [](long ACount, long AIteration) {
       return json{{"components", {Middle(ACount)}},
                   {"property", "DefaultPort"},
                   {"value", std::to_string(1000 + AIteration % 2)}};
     }},
    // Back and forth between two names, so that every rename changes the name.
    {"Rename", "rename",
     [](long ACount, long AIteration) {
       const std::string Name = Middle(ACount);
       const std::string Other = Name + "Renamed";
       return AIteration % 2 ? json{{"name", Other}, {"newName", Name}}
                             : json{{"name", Name}, {"newName", Other}};
     }},
};

enum class TStep { Do, Undo, Redo };

// Times the action, or its undo or redo (the steps before it untimed), and counts the timed
// reply's bytes.
void BM_Action(benchmark::State& AState, const TAction* AAction, TStep AStep) {
  TServer& Server = ServerOf(AState.range(0));
  long Iteration = 0;
  double Bytes = 0;
  for (auto _ : AState) {
    ServeClient::TReply Timed =
        Server.Act(AAction->Route, AAction->Body(AState.range(0), Iteration));
    if (AStep != TStep::Do) Timed = Server.Act("undo", json::object());
    if (AStep == TStep::Redo) Timed = Server.Act("redo", json::object());
    // A rename's undo leaves the name as it was: the next rename starts from it again.
    if (AStep != TStep::Undo) ++Iteration;
    AState.SetIterationTime(Timed.Seconds);
    Bytes += static_cast<double>(Timed.Body.size());
  }
  AState.counters["reply"] = Bytes / static_cast<double>(AState.iterations());
}

// Every fourth component, then every fourth and one more from the start, up to ACount: spread
// over the form.
json Spread(long ACount, long AFormSize) {
  json Names = json::array();
  for (long Offset = 0; Offset < 4 && static_cast<long>(Names.size()) < ACount; ++Offset)
    for (long I = Offset; I < AFormSize && static_cast<long>(Names.size()) < ACount; I += 4)
      Names.push_back(BigForm::ComponentName(I));
  return Names;
}

// A delete of 20,000 of 50,000, or its undo.
void BM_Delete(benchmark::State& AState, bool AUndo) {
  TServer& Server = ServerOf(Big);
  const json Body{{"components", Spread(Deleted, Big)}};
  for (auto _ : AState) {
    const ServeClient::TReply Delete = Server.Act("delete", Body);
    const ServeClient::TReply Undo = Server.Act("undo", json::object());
    AState.SetIterationTime(AUndo ? Undo.Seconds : Delete.Seconds);
  }
}

// A duplicate of 1,000 of 50,000, undone untimed.
void BM_Duplicate(benchmark::State& AState) {
  TServer& Server = ServerOf(Big);
  const json Body{{"components", Spread(Duplicated, Big)}};
  for (auto _ : AState) {
    const ServeClient::TReply Duplicate = Server.Act("duplicate", Body);
    Server.Act("undo", json::object());
    AState.SetIterationTime(Duplicate.Seconds);
  }
}

// A new server's first state, as a new tab asks for it.
void BM_FirstState(benchmark::State& AState) {
  for (auto _ : AState) {
    TServer Server(KV_IDE, Forms().Form(AState.range(0)));
    const ServeClient::TReply State = Server.Get("state");
    AState.SetIterationTime(State.Seconds);
    AState.counters["reply"] = static_cast<double>(State.Body.size());
  }
}

// A new server's resident size after its first state and after 1,000 moves of one component
// (each move a step of the undo history). It stops early past 2 GB of growth or four minutes, so
// that a history that keeps whole texts cannot exhaust the machine; the counters say how far it
// got.
void BM_MovesMemory(benchmark::State& AState) {
  for (auto _ : AState) {
    TServer Server(KV_IDE, Forms().Form(Big));
    Server.Get("state");
    const long Before = Server.ResidentKilobytes();
    const auto Start = std::chrono::steady_clock::now();
    long Done = 0;
    long Grown = 0;
    for (; Done < Moves; ++Done) {
      Server.Act("move", Actions[0].Body(Big, Done));
      Grown = Server.ResidentKilobytes() - Before;
      if (Grown > 2 * 1024 * 1024 ||
          std::chrono::steady_clock::now() - Start > std::chrono::minutes(4))
        break;
    }
    AState.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
    AState.counters["loadedMB"] = static_cast<double>(Before) / 1024;
    AState.counters["grownMB"] = static_cast<double>(Grown) / 1024;
    AState.counters["moves"] = static_cast<double>(Done == Moves ? Moves : Done + 1);
  }
}

// Requests on the built-in demo form over one kept-alive connection, a new one for each
// iteration as a page that reloads opens it: the state, a selection, a move and its undo; the
// counter keeps the slowest single request.
void BM_SmallForm(benchmark::State& AState) {
  static TServer Server(KV_IDE, "");
  Server.Get("state");
  double Slowest = 0;
  for (auto _ : AState) {
    Server.Reconnect();
    double Total = 0;
    for (int Round = 0; Round < 4; ++Round) {
      for (const ServeClient::TReply& Reply :
           {Server.Get("state"), Server.Act("select", json{{"name", "KvTCPServer1"}}),
            Server.Act("move", json{{"components", {"KvTCPServer1"}}, {"dx", 1}, {"dy", 0}}),
            Server.Act("undo", json::object())}) {
        Total += Reply.Seconds;
        Slowest = std::max(Slowest, Reply.Seconds);
      }
    }
    AState.SetIterationTime(Total / 16);
  }
  AState.counters["slowest"] = Slowest;
}

const bool Registered = [] {
  const auto Add = [](const std::string& AName, auto ARun, long AIterations) {
    return benchmark::RegisterBenchmark(AName.c_str(), ARun)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(AIterations);
  };
  Add("BM_ServeSmallForm", BM_SmallForm, 20);
  for (const long Size : {Small, Big}) {
    Add("BM_ServeFirstState", BM_FirstState, 1)->Arg(Size)->Repetitions(3);
    for (const TAction& Action : Actions)
      for (const auto& [Step, Suffix] :
           {std::pair{TStep::Do, ""}, {TStep::Undo, "Undo"}, {TStep::Redo, "Redo"}})
        Add(
            std::string("BM_Serve") + Action.Name + Suffix,
            [&Action, Step](benchmark::State& S) { BM_Action(S, &Action, Step); }, 4)
            ->Arg(Size)
            ->Repetitions(3);
  }
  Add(
      "BM_ServeDelete", [](benchmark::State& S) { BM_Delete(S, false); }, 1)
      ->Repetitions(2);
  Add(
      "BM_ServeDeleteUndo", [](benchmark::State& S) { BM_Delete(S, true); }, 1)
      ->Repetitions(2);
  Add("BM_ServeDuplicate", BM_Duplicate, 3);
  Add("BM_ServeMovesMemory", BM_MovesMemory, 1);
  return true;
}();

double Figure(const BenchReport::TResults& AResults, const std::string& AName) {
  const auto At = AResults.find(AName);
  return At == AResults.end() ? -1 : At->second;
}

std::string Time(double ANanoseconds) {
  return ANanoseconds < 0 ? "not run" : BenchReport::FormatTime(ANanoseconds);
}

std::string Bytes(double ABytes) {
  char Text[32];
  if (ABytes < 0) return "not run";
  if (ABytes >= 1 << 20)
    std::snprintf(Text, sizeof Text, "%.2f MB", ABytes / (1 << 20));
  else if (ABytes >= 1 << 10)
    std::snprintf(Text, sizeof Text, "%.1f KB", ABytes / (1 << 10));
  else
    std::snprintf(Text, sizeof Text, "%.0f B", ABytes);
  return Text;
}

const char* Met(bool AMet) { return AMet ? "met" : "missed"; }

std::string WriteSection(const BenchReport::TResults& AResults) {
  const std::string BigArg = "/" + std::to_string(Big);
  const std::string SmallArg = "/" + std::to_string(Small);
  std::string Out =
      "`kivo-ide --form F serve` driven over HTTP as the page drives it: one kept-alive "
      "connection, each design action with the versions of the state's parts that the last reply "
      "gave, each request timed from its first byte sent to its reply's last byte read. The "
      "forms are those of the big-form benchmarks. The floor of an action on 50,000 components "
      "is the same action on 500 in the same run; target: within 2 times it plus 5 ms, and each "
      "reply within 16 KB. An undo or redo is timed after the action (and the undo) untimed. "
      "Fastest of three runs of four actions each.\n\n"
      "| action | 50,000 components | 500 (floor) | target | reply at 50,000 | at 500 | target |\n"
      "|---|---:|---:|---|---:|---:|---|\n";
  for (const TAction& Action : Actions)
    for (const char* Suffix : {"", "Undo", "Redo"}) {
      const std::string Name = std::string("BM_Serve") + Action.Name + Suffix;
      const double AtBig = Figure(AResults, Name + BigArg);
      const double AtSmall = Figure(AResults, Name + SmallArg);
      const double ReplyBig = Figure(AResults, Name + BigArg + ":reply");
      const double ReplySmall = Figure(AResults, Name + SmallArg + ":reply");
      const bool Known = AtBig >= 0 && AtSmall >= 0;
      Out += std::string("| ") + Action.Name + (*Suffix ? std::string(", ") + Suffix : "") + " | " +
             Time(AtBig) + " | " + Time(AtSmall) + " | " +
             (Known ? Met(AtBig <= 2 * AtSmall + 5e6) : "not run") + " | " + Bytes(ReplyBig) +
             " | " + Bytes(ReplySmall) + " | " +
             (ReplyBig >= 0 ? Met(ReplyBig <= 16 * 1024) : "not run") + " |\n";
    }
  const double Delete = Figure(AResults, "BM_ServeDelete");
  const double DeleteUndo = Figure(AResults, "BM_ServeDeleteUndo");
  const double Duplicate = Figure(AResults, "BM_ServeDuplicate");
  const double FirstBig = Figure(AResults, "BM_ServeFirstState" + BigArg);
  const double FirstSmall = Figure(AResults, "BM_ServeFirstState" + SmallArg);
  const double Grown = Figure(AResults, "BM_ServeMovesMemory:grownMB");
  const double Loaded = Figure(AResults, "BM_ServeMovesMemory:loadedMB");
  const double MovesDone = Figure(AResults, "BM_ServeMovesMemory:moves");
  const double MovesTime = Figure(AResults, "BM_ServeMovesMemory");
  const double SmallMean = Figure(AResults, "BM_ServeSmallForm");
  const double SmallSlowest = Figure(AResults, "BM_ServeSmallForm:slowest");
  char Text[2048];
  std::snprintf(
      Text, sizeof Text,
      "\n| on 50,000 components | time | target |\n|---|---:|---|\n"
      "| delete of 20,000 (every fourth and more, spread over the form) | %s | %s |\n"
      "| its undo | %s | %s |\n"
      "| duplicate of 1,000, spread | %s | %s |\n"
      "| first state of a new server (%s; at 500: %s) | %s | %s |\n\n"
      "Memory: %.0f moves of one component on a new server of 50,000 components took %s and grew "
      "its resident size by %.1f MB, from %.1f MB after its first state (target: 1,000 moves "
      "within 64 MB: %s). The run stops early past 2 GB of growth or four minutes.\n\n"
      "The built-in demo form over a kept-alive connection (a new one for each of 20 rounds of "
      "four times a state, a selection, a move and its undo): %s a request on average, the "
      "slowest %s (target: any request within 5 ms: %s).\n",
      Time(Delete).c_str(), Delete >= 0 ? Met(Delete <= 0.5e9) : "not run",
      Time(DeleteUndo).c_str(), DeleteUndo >= 0 ? Met(DeleteUndo <= 0.5e9) : "not run",
      Time(Duplicate).c_str(), Duplicate >= 0 ? Met(Duplicate <= 50e6) : "not run",
      Bytes(Figure(AResults, "BM_ServeFirstState" + BigArg + ":reply")).c_str(),
      Time(FirstSmall).c_str(), Time(FirstBig).c_str(),
      FirstBig >= 0 ? Met(FirstBig <= 150e6) : "not run", MovesDone, Time(MovesTime).c_str(), Grown,
      Loaded, Grown >= 0 ? Met(MovesDone >= Moves && Grown <= 64) : "not run",
      Time(SmallMean).c_str(), Time(SmallSlowest * 1e9).c_str(),
      SmallSlowest >= 0 ? Met(SmallSlowest <= 5e-3) : "not run");
  return Out + Text;
}

const bool SectionAdded = BenchReport::AddSection({"Designer server", &WriteSection});

}  // namespace
