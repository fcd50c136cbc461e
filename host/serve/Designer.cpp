// host/serve/Designer.cpp: request dispatch on the UI thread (the table of design routes and the
// command each makes) and the dialog's input source.
#include "Designer.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "AddCommand.hpp"
#include "AutosaveTimer.hpp"
#include "DeleteCommand.hpp"
#include "DialogCommands.hpp"
#include "FileCommands.hpp"
#include "MoveCommand.hpp"
#include "ObjectCommands.hpp"
#include "PasteCommands.hpp"
#include "PlaceCommand.hpp"
#include "PropertyCommands.hpp"
#include "RenameCommand.hpp"
#include "System.Guards.hpp"
#include "System.QuotedText.hpp"

namespace Serve {
namespace {

using nlohmann::json;

std::string Text(const json& AArgs, const char* AKey) {
  const auto It = AArgs.find(AKey);
  // An empty text passes; only a missing key or another type is refused.
  if (It == AArgs.end() || !It->is_string())
    throw std::invalid_argument(std::string("The request lacks its \"") + AKey + "\" text.");
  return It->get<std::string>();
}

int Number(const json& AArgs, const char* AKey) {
  const auto It = AArgs.find(AKey);
  // A fraction is refused too, even 3.0, which JSON reads as a floating-point number.
  if (It == AArgs.end() || !It->is_number_integer())
    throw std::invalid_argument(std::string("The request lacks its \"") + AKey + "\" number.");
  return It->get<int>();
}

// The components a design action works on: its "components" list, else its one "component".
std::vector<std::string> ComponentNames(const json& AArgs) {
  // When both keys are there, "components" wins and "component" is not looked at.
  const auto It = AArgs.find("components");
  if (It == AArgs.end()) return {Text(AArgs, "component")};
  std::vector<std::string> Names;
  if (It->is_array())
    for (const json& Name : *It)
      if (Name.is_string()) Names.push_back(Name.get<std::string>());
  // One entry that is not a string makes the counts differ and refuses the whole list, so an
  // action does not run on part of what was asked. An empty list is refused as well.
  if (Names.empty() || !It->is_array() || Names.size() != It->size())
    throw std::invalid_argument("The request's \"components\" is not a list of names.");
  return Names;
}

// Each name must be one of the form's components.
void CheckKnown(const std::vector<std::string>& ANames,
                const std::unordered_set<std::string>& AKnown) {
  for (const std::string& Name : ANames)
    if (!AKnown.contains(Name))
      throw std::invalid_argument("The form has no component " +
                                  System::QuotedText::Quote(Name, '"') + ".");
}

// What a route's command is made from: the request's arguments, the session, and the names of
// the form's components (listed when a maker asks).
struct TMaking {
  const json& Args;
  TDesignSession& Session;
  std::function<const std::unordered_set<std::string>&()> Known;
};
using TMaker = Design::TCommandPtr (*)(const TMaking&);

// The form's objects that no component stands for, when any of those names is one of them.
Design::TObjectTree* ForeignAmong(const TMaking& AMaking, const std::vector<std::string>& ANames) {
  Design::TObjectTree* Tree = AMaking.Session.ObjectTree();
  if (!Tree) return nullptr;
  for (const std::string& Name : ANames)
    if (Tree->IsForeign(Name)) return Tree;
  return nullptr;
}

template <class TCommand, class... TArgs>
Design::TCommandPtr Make(TArgs&&... AArgs) {
  return std::make_unique<TCommand>(std::forward<TArgs>(AArgs)...);
}

// The design actions' routes and the command that each request makes.
const std::unordered_map<std::string, TMaker>& CommandMakers() {
  using namespace Design;
  static const std::unordered_map<std::string, TMaker> Makers{
      {"add",
       [](const TMaking& M) {
         const auto At = M.Args.find("at");
         return Make<TAddCommand>(Text(M.Args, "class"), At == M.Args.end() ? json() : *At);
       }},
      {"delete",
       [](const TMaking& M) {
         std::vector<std::string> Names = ComponentNames(M.Args);
         if (TObjectTree* Tree = ForeignAmong(M, Names))
           return Make<TDeleteObjectsCommand>(*Tree, std::move(Names));
         return Make<TDeleteCommand>(std::move(Names));
       }},
      {"rename",
       [](const TMaking& M) {
         std::string Name = Text(M.Args, "name");
         if (TObjectTree* Tree = ForeignAmong(M, {Name}))
           return Make<TRenameObjectCommand>(*Tree, std::move(Name), Text(M.Args, "newName"));
         return Make<TRenameCommand>(std::move(Name), Text(M.Args, "newName"));
       }},
      {"set",
       [](const TMaking& M) {
         std::vector<std::string> Names = ComponentNames(M.Args);
         std::string Property = Text(M.Args, "property");
         if (TObjectTree* Tree = ForeignAmong(M, Names)) {
           if (Names.size() == 1 && Property == "Name")
             return Make<TRenameObjectCommand>(*Tree, std::move(Names.front()),
                                               Text(M.Args, "value"));
           if (Names.size() != 1)
             throw std::invalid_argument(
                 "A property is set on one object of a class the package does not know at a "
                 "time.");
           return Make<TSetObjectPropertyCommand>(*Tree, std::move(Names.front()),
                                                  std::move(Property), Text(M.Args, "value"));
         }
         return Make<TSetPropertyCommand>(std::move(Names), std::move(Property),
                                          Text(M.Args, "value"));
       }},
      {"handler",
       [](const TMaking& M) {
         std::vector<std::string> Names = ComponentNames(M.Args);
         return Make<TSetHandlerCommand>(std::move(Names), Text(M.Args, "property"));
       }},
      {"move",
       [](const TMaking& M) {
         std::vector<std::string> Names = ComponentNames(M.Args);
         const int Dx = Number(M.Args, "dx");
         const int Dy = Number(M.Args, "dy");
         CheckKnown(Names, M.Known());
         if (TObjectTree* Tree = ForeignAmong(M, Names))
           return Make<TBoundsCommand>(*Tree, std::move(Names), Dx, Dy, 0, 0);
         return Make<TMoveCommand>(std::move(Names), Dx, Dy);
       }},
      {"resize",
       [](const TMaking& M) {
         // A handle on the left or top edge moves the object as it sizes it.
         std::vector<std::string> Names = ComponentNames(M.Args);
         const int Dx = M.Args.contains("dx") ? Number(M.Args, "dx") : 0;
         const int Dy = M.Args.contains("dy") ? Number(M.Args, "dy") : 0;
         const int Dw = Number(M.Args, "dw");
         const int Dh = Number(M.Args, "dh");
         TObjectTree* Tree = M.Session.ObjectTree();
         if (!Tree) throw std::invalid_argument("The form has no objects of its own to size.");
         return Make<TBoundsCommand>(*Tree, std::move(Names), Dx, Dy, Dw, Dh);
       }},
      {"place",
       [](const TMaking& M) {
         // {"places": [{"name", "left", "top"}]}
         const auto It = M.Args.find("places");
         if (It == M.Args.end() || !It->is_array() || It->empty())
           throw std::invalid_argument("The request names no places.");
         std::vector<TDesignedForm::TPlace> Places;
         std::vector<std::string> Names;
         for (const json& Place : *It) {
           if (!Place.is_object()) throw std::invalid_argument("A place is not an object.");
           Places.push_back({Text(Place, "name"), Number(Place, "left"), Number(Place, "top")});
           Names.push_back(Places.back().Name);
         }
         CheckKnown(Names, M.Known());
         return Make<TPlaceCommand>(std::move(Places));
       }},
      {"paste", [](const TMaking& M) { return Make<TPasteCommand>(Text(M.Args, "text")); }},
      {"duplicate",
       [](const TMaking& M) { return Make<TDuplicateCommand>(ComponentNames(M.Args)); }},
      {"edit",
       [](const TMaking& M) {
         std::string Component = Text(M.Args, "component");
         return Make<TEditPropertyCommand>(std::move(Component), Text(M.Args, "property"));
       }},
      {"verb",
       [](const TMaking& M) {
         std::string Component = Text(M.Args, "component");
         return Make<TVerbCommand>(std::move(Component), Number(M.Args, "index"));
       }},
      {"default",
       [](const TMaking& M) { return Make<TDefaultVerbCommand>(Text(M.Args, "component")); }},
      {"save",
       [](const TMaking& M) {
         using TKind = TSaveCommand::TKind;
         TFormFiling& Filing = M.Session.Filing();
         if (M.Args.contains("as"))
           return Make<TSaveCommand>(Filing, TKind::SaveAs, Text(M.Args, "as"));
         if (M.Args.contains("over"))
           return Make<TSaveCommand>(Filing, TKind::SaveOver, Text(M.Args, "over"));
         return Make<TSaveCommand>(Filing, TKind::Save);
       }},
      {"reload", [](const TMaking& M) { return Make<TReloadCommand>(M.Session.Filing()); }},
      {"recover",
       [](const TMaking& M) {
         return Make<TRecoverCommand>(M.Session.Filing(), M.Args.value("restore", false));
       }},
  };
  return Makers;
}

// What the status line says when the undo stack forgot its oldest steps to stay within its bytes.
std::string ForgottenSteps(std::size_t ACount, std::size_t ABytes) {
  return "(The oldest " + (ACount == 1 ? std::string("step") : std::to_string(ACount) + " steps") +
         " of the undo history went, to keep it within " + std::to_string(ABytes >> 20) + " MB.)";
}

// The reply's part that says what a command did: "message", the "names" it pasted, and what
// a property's editor "dropped", kept for the property's row.
json Reply(const Design::TOutcome& AOutcome) {
  json Said = json::object();
  if (!AOutcome.Message.empty()) Said["message"] = AOutcome.Message;
  if (AOutcome.Pasted) Said["names"] = *AOutcome.Pasted;
  if (const auto& Handled = AOutcome.Handled) {
    Said["event"] = Handled->Event;
    Said["handler"] = Handled->Handler;
    Said["made"] = Handled->Made;
  }
  if (const auto& Dropped = AOutcome.Dropped)
    Said["dropped"] = {{"components", Dropped->Components},
                       {"property", Dropped->Property},
                       {"lines", Dropped->Lines}};
  return Said;
}

// The pointer leads into ASnapshot, so it holds only as long as that snapshot is neither changed
// nor destroyed. Null when there is no such control or no list of them.
const json* FindControl(const json& ASnapshot, const std::string& AName) {
  const auto Controls = ASnapshot.find("controls");
  if (Controls == ASnapshot.end() || !Controls->is_array()) return nullptr;
  for (const json& C : *Controls)
    if (C.value("name", "") == AName) return &C;
  return nullptr;
}

// A text that goes into an input-script line: quoted, with its quotes and backslashes escaped.
std::string Quoted(const std::string& AText) {
  std::string Out = "\"";
  for (const char C : AText) {
    if (static_cast<unsigned char>(C) < 0x20 || C == 0x7f)
      throw std::invalid_argument("A typed text cannot hold control characters.");
    // For example, a "b" becomes "a \"b\"" with the outer quotes added.
    if (C == '"' || C == '\\') Out += '\\';
    Out += C;
  }
  return Out + '"';
}

// The version of a state's part, or its revision, that a request says the page has: a number in
// a request's body, digits in its query.
std::optional<unsigned> VersionSeen(const json& AArgs, const char* AKey) {
  // No value is returned for anything that is not a plain version; it then equals no version, and
  // the caller sends the part in full.
  const auto It = AArgs.find(AKey);
  if (It == AArgs.end()) return std::nullopt;
  if (It->is_number_unsigned()) return It->get<unsigned>();
  if (!It->is_string()) return std::nullopt;
  const std::string& Digits = It->get_ref<const std::string&>();
  unsigned Version = 0;
  const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Version);
  // The digits must reach the end of the text: "12" gives 12, while "12x", an empty text or a
  // number too large for unsigned gives nothing.
  if (Error != std::errc() || End != Digits.data() + Digits.size()) return std::nullopt;
  return Version;
}

std::string DialogName(const json& ASnapshot) {
  const std::string Caption = ASnapshot.value("caption", "");
  return Caption.empty() ? "A dialog" : "The dialog \"" + Caption + "\"";
}

}  // namespace

std::string InputLine(const json& AAction, const json& ASnapshot) {
  const std::string Action = Text(AAction, "action");
  if (Action == "close") return "close";
  if (Action == "key") {
    // One word of the script's key names (Tab, Shift+Tab, Alt+N, ...), which the script checks.
    const std::string Key = Text(AAction, "key");
    const bool OneWord = !Key.empty() && std::all_of(Key.begin(), Key.end(), [](char C) {
      return std::isalnum(static_cast<unsigned char>(C)) || C == '+';
    });
    if (!OneWord) throw std::invalid_argument("There is no key \"" + Key + "\".");
    return "key " + Key;
  }
  const bool Indexed = Action == "select" || Action == "pick";
  const bool Typed = Action == "type" || Action == "paste";
  if (!Indexed && !Typed && Action != "click" && Action != "clear" && Action != "focus" &&
      Action != "selectall")
    throw std::invalid_argument("Unknown input action \"" + Action + "\".");
  const std::string Name = Text(AAction, "name");
  const json* Control = FindControl(ASnapshot, Name);
  if (Control == nullptr)
    throw std::invalid_argument("The dialog has no control \"" + Name + "\".");
  if (!Control->value("visible", true) || !Control->value("enabled", true))
    throw std::invalid_argument("The control \"" + Name + "\" is disabled.");
  std::string Line = Action + " " + Name;
  if (Indexed) Line += " " + std::to_string(Number(AAction, "index"));
  if (Typed) Line += " " + Quoted(Text(AAction, "text"));
  return Line;
}

TDesigner::TDesigner(TDesignSession& ASession, TUiQueue& AQueue,
                     std::chrono::milliseconds AOwnerTimeout)
    : FSession(ASession), FQueue(AQueue), FOwnerTimeout(AOwnerTimeout) {}

// Only the tab that owns the dialog renews the time; requests from other tabs do not keep its
// ownership alive.
void TDesigner::Heard(const std::string& ATab) {
  if (ATab == FDialogTab) FOwnerSeen = std::chrono::steady_clock::now();
}

bool TDesigner::OwnsDialog(const std::string& ATab) const {
  return ATab == FDialogTab || FDialogTab.empty() ||
         std::chrono::steady_clock::now() - FOwnerSeen > FOwnerTimeout;
}

bool TDesigner::AnswerLeave(const TUiRequestPtr& ARequest) {
  if (ARequest->Route() != "leave") return false;
  if (!ARequest->Tab().empty() && ARequest->Tab() == FDialogTab) FDialogTab.clear();
  ARequest->Answer(JsonReply(json::object()));
  return true;
}

void TDesigner::Run() {
  // Between design actions only this designer changes the form, so what is worked out of it is
  // kept until the next action that changes its components.
  Design::TDesignedForm& Form = FSession.DesignedForm();
  Form.Steady(true);
  System::TScopeExit Unsteady([&] { Form.Steady(false); });
  while (!FStopped) {
    std::optional<TUiRequestPtr> Next = FQueue.Take(true);
    if (!Next) break;
    Dispatch(*Next);
  }
  FStopped = true;
}

std::string TDesigner::NextInput(const std::string& ASnapshot) {
  if (!FInDialog) ++FRevision;  // every tab shows the dialog that opened
  FInDialog = true;
  FDialog = json::parse(ASnapshot, nullptr, false);
  if (FDialog.is_discarded()) FDialog = json::object();
  if (FPending) {
    FPending->Answer(JsonReply(State(*FPending)));
    FPending.reset();
  }
  while (!FStopped) {
    std::optional<TUiRequestPtr> Next = FQueue.Take(false);
    if (!Next) break;
    const TUiRequestPtr& R = *Next;
    Heard(R->Tab());
    if (AnswerLeave(R) || AnswerRead(R)) continue;
    if (R->Route() != "input") {
      R->Answer(ErrorReply(
          409, R->Tab() == FDialogTab
                   ? DialogName(FDialog) + " is open: close it first."
                   : DialogName(FDialog) + " is open in another tab: close it there first."));
      continue;
    }
    if (!OwnsDialog(R->Tab())) {
      R->Answer(ErrorReply(409, DialogName(FDialog) + " belongs to another tab."));
      continue;
    }
    try {
      std::string Line = InputLine(R->Args(), FDialog);
      FDialogTab = R->Tab();
      Heard(R->Tab());
      FPending = R;
      ++FRevision;
      return Line;
    } catch (const std::exception& E) {
      R->Answer(RefusalOf(E));
    }
  }
  FStopped = true;
  return "close";
}

// Answers the input that NextInput handed out last. Clearing it keeps the next snapshot from
// answering it a second time.
void TDesigner::InputRefused(const std::string& AReason) {
  if (FPending) FPending->Answer(ErrorReply(400, AReason));
  FPending.reset();
}

void TDesigner::Dispatch(const TUiRequestPtr& ARequest) {
  if (AnswerLeave(ARequest) || AnswerRead(ARequest)) return;
  if (ARequest->Route() == "input") {
    ARequest->Answer(ErrorReply(409, "No dialog is open."));
    return;
  }
  if (ARequest->Route() == AutosaveRoute) {
    try {
      FSession.Autosave();
    } catch (const std::exception&) {
      // kept at the next tick, or by the stop, which names what went wrong
    }
    ARequest->Answer(JsonReply(json::object()));
    return;
  }
  RunDesignAction(ARequest);
}

bool TDesigner::AnswerRead(const TUiRequestPtr& ARequest) {
  const std::string& Route = ARequest->Route();
  const json& Args = ARequest->Args();
  try {
    if (Route == "state") {
      ARequest->Answer(JsonReply(Unchanged(*ARequest)
                                     ? json{{"unchanged", true}, {"revision", FRevision}}
                                     : State(*ARequest)));
    } else if (Route == "palette") {
      ARequest->Answer(JsonReply(FSession.Palette()));
    } else if (Route == "about") {
      ARequest->Answer(JsonReply(FSession.AboutEntries()));
    } else if (Route == "code") {
      ARequest->Answer(JsonReply(FSession.Code()));
    } else if (Route == "copy") {
      ARequest->Answer(
          JsonReply(json{{"text", FSession.DesignedForm().CopyText(ComponentNames(Args))}}));
    } else if (Route == "verbs") {
      ARequest->Answer(JsonReply(FSession.Verbs(Text(Args, "component"))));
    } else if (Route == "bitmap" || Route == "picture") {
      const std::string Name = Text(Args, "name");
      std::string Bytes = Route == "bitmap" ? FSession.Bitmap(Name) : FSession.Picture(Name);
      if (Bytes.empty())
        ARequest->Answer(ErrorReply(404, "No picture \"" + Name + "\"."));
      else
        ARequest->Answer(TReply{200, std::move(Bytes), "image/bmp"});
    } else {
      return false;
    }
  } catch (const std::exception& E) {
    ARequest->Answer(RefusalOf(E));
  }
  return true;
}

void TDesigner::RunDesignAction(const TUiRequestPtr& ARequest) {
  const std::string& Route = ARequest->Route();
  FPending = ARequest;
  FDialogTab = ARequest->Tab();
  Heard(FDialogTab);
  Design::TCommandPtr Command;  // once made, a step in the undo stack, whatever came of it
  const auto Push = [&] { return Command ? FHistory.Push(std::move(Command)) : 0; };
  try {
    json Outcome = Act(ARequest, Command);
    const bool MovedOnly = Command && Command->MovesOnly();
    if (const std::size_t Forgotten = Push())
      Outcome["message"] =
          Outcome.value("message", "") + " " + ForgottenSteps(Forgotten, FHistory.BytesLimit());
    FInDialog = false;
    if (Route != "select") ++FRevision;  // a tab's selection is its own: the form is the same
    if (MovedOnly) KeepDerived();
    if (FPending) {
      json Reply = State(*FPending);
      Reply.update(Outcome);
      FPending->Answer(JsonReply(Reply));
    }
  } catch (const ESaveConflict& E) {
    if (FPending)
      FPending->Answer(
          JsonReply({{"error", E.what()}, {"change", E.Change()}, {"disk", E.Disk()}}, 409));
  } catch (const std::exception& E) {
    Push();  // what a failed command did change can be undone too
    ++FRevision;
    if (FPending) FPending->Answer(RefusalOf(E));
  }
  FPending.reset();
  FInDialog = false;
  FDialog = nullptr;
  FFormState = nullptr;
}

json TDesigner::Act(const TUiRequestPtr& ARequest, Design::TCommandPtr& ACommand) {
  const std::string& Route = ARequest->Route();
  const json& Args = ARequest->Args();
  Design::TSelection& Selected = FSelected[ARequest->Tab()];
  Design::TDesignedForm& Form = FSession.DesignedForm();
  if (Route == "select") {
    SelectNamed(Args, Selected);
    return json::object();
  }
  if (Route == "undo" || Route == "redo") {
    const bool Undo = Route == "undo";
    const std::string Name = Undo ? FHistory.UndoName() : FHistory.RedoName();
    // The tab selects again what was selected where the step leaves the form.
    if (Undo)
      FHistory.Undo(Form, Selected);
    else
      FHistory.Redo(Form, Selected);
    return json{{"message", (Undo ? "Undid " : "Redid ") + Name}};
  }
  const auto Maker = CommandMakers().find(Route);
  if (Maker == CommandMakers().end())
    throw std::invalid_argument("Unknown request \"" + Route + "\".");
  ACommand = Maker->second({Args, FSession, [this]() -> const std::unordered_set<std::string>& {
                              return KnownNames();
                            }});
  if (ACommand->OpensDialog()) FFormState = FreshState(ARequest->Tab(), json::object());
  std::optional<System::TScopeExit<std::function<void()>>> Steady;
  if (!ACommand->KeepsSteady()) {
    Form.Steady(false);
    Steady.emplace([&] { Form.Steady(true); });
  }
  const Design::TOutcome Outcome = ACommand->Run(Form, Selected);
  if (Outcome.Renamed) FollowRename(Outcome.Renamed->first, Outcome.Renamed->second);
  return Reply(Outcome);
}

void TDesigner::SelectNamed(const json& AArgs, Design::TSelection& ASelected) {
  std::vector<std::string> Names;
  if (AArgs.contains("names"))
    Names = ComponentNames({{"components", AArgs["names"]}});
  else if (std::string Name = Text(AArgs, "name"); !Name.empty())
    Names.push_back(std::move(Name));
  CheckKnown(Names, KnownNames());
  ASelected.Select(std::move(Names));
}

void TDesigner::FollowRename(const std::string& AName, const std::string& ANewName) {
  for (auto& [Tab, TabSelected] : FSelected) TabSelected.Renamed(AName, ANewName);
}

void TDesigner::Keep(TPart& APart, json AValue) {
  // An equal value keeps its version, so pages that have it are not sent it again although the
  // revision moved on.
  if (AValue == APart.Value) return;
  APart.Value = std::move(AValue);
  ++APart.Version;
}

const std::unordered_set<std::string>& TDesigner::KnownNames() {
  if (FComponentsRevision != FRevision) {
    FComponents.Keep(FSession.Components());
    FObjects.Keep(FSession.Objects());
    FKnownNames = FComponents.Keys();
    FKnownNames.insert(FObjects.Keys().begin(), FObjects.Keys().end());
    FComponentsRevision = FRevision;
  }
  return FKnownNames;
}

void TDesigner::KeepProblems() {
  // Worked out once per revision, as the components are, however many tabs poll.
  if (FProblemsRevision == FRevision) return;
  Keep(FProblems, FSession.Problems());
  FProblemsRevision = FRevision;
}

const json& TDesigner::KeepUses() {
  if (FUsesRevision != FRevision) {
    FUses = FSession.Uses();
    FUsesRevision = FRevision;
  }
  return FUses;
}

void TDesigner::KeepDerived() {
  // What was worked out of the form the step before still holds, where it was worked out then.
  if (FProblemsRevision == FRevision - 1) FProblemsRevision = FRevision;
  if (FUsesRevision == FRevision - 1) FUsesRevision = FRevision;
}

void TDesigner::AddPart(json& AState, const char* AName, const TPart& APart,
                        const json& ASeen) const {
  const std::string Name = AName;
  AState[Name + "Version"] = APart.Version;
  // At version 5, a request with "componentsSeen" 5 gets only "componentsVersion"; with 4, or with
  // none, it gets "components" too.
  if (VersionSeen(ASeen, (Name + "Seen").c_str()) != APart.Version) AState[Name] = APart.Value;
}

json TDesigner::FreshState(const std::string& ATab, const json& ASeen) {
  Design::TSelection& Selection = FSelected[ATab];
  Selection.Keep(KnownNames());
  const std::vector<std::string>& Selected = Selection.Names();
  KeepProblems();
  json Form = FSession.FormInfo();
  const std::vector<std::string> Inspected =
      Selected.empty() ? std::vector<std::string>{Form["name"].get<std::string>()} : Selected;
  json State{{"form", Form},
             {"selected", Selected.size() == 1 ? Selected.front() : std::string()},
             {"selection", Selected},
             {"undo", FHistory.UndoName()},
             {"redo", FHistory.RedoName()},
             {"uses", KeepUses()}};
  TInspected& Rows = FInspected[ATab];
  Rows.Keep(FSession.Inspect(Inspected));
  Rows.AddTo(State, VersionSeen(ASeen, "inspectorSeen"));
  return State;
}

bool TDesigner::Unchanged(const TUiRequest& ARequest) {
  const json& Args = ARequest.Args();
  const bool Here = FInDialog && OwnsDialog(ARequest.Tab());
  // The revision alone is not enough: a dialog can pass to this tab merely because its owner went
  // silent, with no change of revision. The page therefore also sends whether it holds the dialog,
  // "1" or "0"; without that it gets the full state.
  return VersionSeen(Args, "have") == FRevision && Args.value("here", "") == (Here ? "1" : "0");
}

json TDesigner::State(const TUiRequest& ARequest) {
  const std::string& Tab = ARequest.Tab();
  json S = FInDialog && FFormState.is_object() ? FFormState : FreshState(Tab, ARequest.Args());
  // While a dialog waits, the parts stay as they were when it opened, as the rest of the state.
  FComponents.AddTo(S, VersionSeen(ARequest.Args(), "componentsSeen"));
  FObjects.AddTo(S, VersionSeen(ARequest.Args(), "objectsSeen"));
  AddPart(S, "problems", FProblems, ARequest.Args());
  S["revision"] = FRevision;
  S["dialog"] = FInDialog ? FDialog : json(nullptr);
  S["dialogHere"] = FInDialog && OwnsDialog(Tab);
  return S;
}

}  // namespace Serve
