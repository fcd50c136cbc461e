// host/serve/Designer.cpp: request dispatch on the UI thread and the dialog's input source.
#include "Designer.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <unordered_set>

#include "System.Guards.hpp"
#include "System.SysUtils.hpp"

namespace Serve {
namespace {

using nlohmann::json;

// The place, counted in characters from 1, of the byte at AAt of AValue.
std::size_t CharacterAt(const std::string& AValue, std::size_t AAt) {
  return 1 + static_cast<std::size_t>(std::count_if(AValue.begin(),
                                                    AValue.begin() + static_cast<long>(AAt),
                                                    [](char C) { return (C & 0xC0) != 0x80; }));
}

// A value is handed on as text that ends at its first NUL, which would cut the rest without a
// word: a value holding one is refused, with the place of the NUL counted in characters.
void RefuseNul(const std::string& AValue, const std::string& AWhere) {
  const std::size_t Nul = AValue.find('\0');
  if (Nul == std::string::npos) return;
  throw std::invalid_argument("The value for " + AWhere + " holds a NUL character at character " +
                              std::to_string(CharacterAt(AValue, Nul)) + "; not changed.");
}

// A file name with a control character in it (a line break, an escape) is one that no person
// means and that no message or listing shows as it is: it is refused, naming the character.
void RefuseControlCharacter(const std::string& AFile) {
  for (std::size_t At = 0; At < AFile.size(); ++At) {
    const auto Byte = static_cast<unsigned char>(AFile[At]);
    if (Byte >= 0x20 && Byte != 0x7f) continue;
    char Hex[8];
    std::snprintf(Hex, sizeof Hex, "0x%02X", Byte);
    throw std::invalid_argument("The file name holds the control character " + std::string(Hex) +
                                " at character " + std::to_string(CharacterAt(AFile, At)) +
                                "; not saved.");
  }
}

std::string Text(const json& AArgs, const char* AKey) {
  const auto It = AArgs.find(AKey);
  if (It == AArgs.end() || !It->is_string())
    throw std::invalid_argument(std::string("The request lacks its \"") + AKey + "\" text.");
  return It->get<std::string>();
}

int Number(const json& AArgs, const char* AKey) {
  const auto It = AArgs.find(AKey);
  if (It == AArgs.end() || !It->is_number_integer())
    throw std::invalid_argument(std::string("The request lacks its \"") + AKey + "\" number.");
  return It->get<int>();
}

// The components a design action works on: its "components" list, else its one "component".
std::vector<std::string> ComponentNames(const json& AArgs) {
  const auto It = AArgs.find("components");
  if (It == AArgs.end()) return {Text(AArgs, "component")};
  std::vector<std::string> Names;
  if (It->is_array())
    for (const json& Name : *It)
      if (Name.is_string()) Names.push_back(Name.get<std::string>());
  if (Names.empty() || !It->is_array() || Names.size() != It->size())
    throw std::invalid_argument("The request's \"components\" is not a list of names.");
  return Names;
}

json Said(const std::string& AMessage) { return json{{"message", AMessage}}; }

// Whether the action changes the form's components, if at all, only by making the form anew from
// a text, moving them or saving it, which leaves them steady.
bool KeepsSteady(const std::string& ARoute) {
  return ARoute == "select" || ARoute == "move" || ARoute == "undo" || ARoute == "redo" ||
         ARoute == "paste" || ARoute == "duplicate" || ARoute == "save";
}

// The reply to a change of which a property's editor dropped something: the lines said, and
// kept for the property's row.
json DroppedReply(const std::vector<std::string>& AComponents, const std::string& AProperty,
                  const std::vector<std::string>& ADropped) {
  std::string Lines;
  for (const std::string& Line : ADropped) Lines += (Lines.empty() ? "" : "; ") + Line;
  return json{{"message", Lines},
              {"dropped", {{"components", AComponents}, {"property", AProperty}, {"lines", ADropped}}}};
}

// "KvTCPServer1", or "3 components".
std::string Counted(const std::vector<std::string>& ANames) {
  return ANames.size() == 1 ? ANames.front() : std::to_string(ANames.size()) + " components";
}

// "KvTCPServer2", or "KvTCPServer2, KvUDPServer3"; past three names their count, so that a
// status line of thousands stays one short line.
std::string Listed(const std::vector<std::string>& ANames) {
  if (ANames.size() > 3) return Counted(ANames);
  std::string Text;
  for (const std::string& Name : ANames) Text += (Text.empty() ? "" : ", ") + Name;
  return Text;
}

// The names of the form's components as the state lists them, to look names up in.
std::unordered_set<std::string> NamesOf(const json& AComponents) {
  std::unordered_set<std::string> Names;
  for (const json& C : AComponents) Names.insert(C.value("name", ""));
  return Names;
}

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
    if (C == '"' || C == '\\') Out += '\\';
    Out += C;
  }
  return Out + '"';
}

// The version of a state's part, or its revision, that a request says the page has: a number in
// a request's body, digits in its query.
std::optional<unsigned> VersionSeen(const json& AArgs, const char* AKey) {
  const auto It = AArgs.find(AKey);
  if (It == AArgs.end()) return std::nullopt;
  if (It->is_number_unsigned()) return It->get<unsigned>();
  if (!It->is_string()) return std::nullopt;
  const std::string& Digits = It->get_ref<const std::string&>();
  unsigned Version = 0;
  const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Version);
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

void TDesigner::Heard(const std::string& ATab) {
  if (ATab == FDialogTab) FOwnerSeen = std::chrono::steady_clock::now();
}

bool TDesigner::OwnsDialog(const std::string& ATab) const {
  return ATab == FDialogTab || std::chrono::steady_clock::now() - FOwnerSeen > FOwnerTimeout;
}

void TDesigner::Run() {
  // Between design actions only this designer changes the form, so what is worked out of it is
  // kept until the next action that changes its components.
  FSession.Steady(true);
  System::TScopeExit Unsteady([&] { FSession.Steady(false); });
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
    if (AnswerRead(R)) continue;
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
      R->Answer(ErrorReply(400, E.what()));
    }
  }
  FStopped = true;
  return "close";
}

void TDesigner::InputRefused(const std::string& AReason) {
  if (FPending) FPending->Answer(ErrorReply(400, AReason));
  FPending.reset();
}

void TDesigner::Dispatch(const TUiRequestPtr& ARequest) {
  if (AnswerRead(ARequest)) return;
  if (ARequest->Route() == "input") {
    ARequest->Answer(ErrorReply(409, "No dialog is open."));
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
    } else if (Route == "copy") {
      ARequest->Answer(JsonReply(json{{"text", FSession.CopyText(ComponentNames(Args))}}));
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
    ARequest->Answer(ErrorReply(400, E.what()));
  }
  return true;
}

void TDesigner::RunDesignAction(const TUiRequestPtr& ARequest) {
  const std::string& Route = ARequest->Route();
  FPending = ARequest;
  FDialogTab = ARequest->Tab();
  Heard(FDialogTab);
  const bool Designs = Route != "select" && Route != "save" && Route != "undo" && Route != "redo";
  const std::string Before = Designs ? FSession.FormText() : std::string();
  std::vector<std::string>& Selected = FSelected[ARequest->Tab()];
  const std::vector<std::string> SelectedBefore = Designs ? Selected : std::vector<std::string>();
  std::string Step;  // the step's name in the undo history
  const auto Record = [&] {
    if (Designs && !Step.empty())
      FHistory.Record(Step, Before, FSession.FormText(), SelectedBefore, Selected);
  };
  try {
    json Outcome = ActUnsteady(ARequest, Step);
    Record();
    FInDialog = false;
    if (Route != "select") ++FRevision;  // a tab's selection is its own: the form is the same
    if (FPending) {
      json Reply = State(*FPending);
      Reply.update(Outcome);
      FPending->Answer(JsonReply(Reply));
    }
  } catch (const ESaveConflict& E) {
    if (FPending) FPending->Answer(JsonReply({{"error", E.what()}, {"change", E.Change()}, {"disk", E.Disk()}}, 409));
  } catch (const std::exception& E) {
    Record();  // what a failed action did change can be undone too
    ++FRevision;
    if (FPending) FPending->Answer(ErrorReply(400, E.what()));
  }
  FPending.reset();
  FInDialog = false;
  FDialog = nullptr;
  FFormState = nullptr;
}

json TDesigner::ActUnsteady(const TUiRequestPtr& ARequest, std::string& AStep) {
  const std::string& Route = ARequest->Route();
  if (KeepsSteady(Route)) return Act(ARequest, AStep);
  FSession.Steady(false);
  System::TScopeExit Steady([&] { FSession.Steady(true); });
  return Act(ARequest, AStep);
}

json TDesigner::Act(const TUiRequestPtr& ARequest, std::string& AStep) {
  const std::string& Route = ARequest->Route();
  const json& Args = ARequest->Args();
  std::vector<std::string>& Selected = FSelected[ARequest->Tab()];
  if (Route == "select") {
    std::vector<std::string> Names;
    if (Args.contains("names"))
      Names = ComponentNames({{"components", Args["names"]}});
    else if (std::string Name = Text(Args, "name"); !Name.empty())
      Names.push_back(std::move(Name));
    const std::unordered_set<std::string>& Known = KnownNames();
    for (const std::string& Name : Names) {
      if (!Known.contains(Name)) throw std::invalid_argument("The form has no component \"" + Name + "\".");
    }
    Selected = std::move(Names);
    return json::object();
  }
  if (Route == "add") {
    const auto At = Args.find("at");
    const std::string Name =
        FSession.AddComponent(Text(Args, "class"), At == Args.end() ? json() : *At);
    Selected = {Name};
    AStep = "adding " + Name;
    return Said("Added " + Name);
  }
  if (Route == "delete") {
    const std::vector<std::string> Names = ComponentNames(Args);
    AStep = "deletion of " + Counted(Names);
    FSession.DeleteComponents(Names);
    return Said("Deleted " + Counted(Names));
  }
  if (Route == "rename") {
    const std::string Name = Text(Args, "name");
    const std::string NewName = Text(Args, "newName");
    AStep = "rename of " + Name + " to " + NewName;
    FSession.RenameComponent(Name, NewName);
    FollowRename(Name, NewName);
    return Said("Renamed " + Name + " to " + NewName);
  }
  if (Route == "set" || Route == "handler") {
    const std::vector<std::string> Names = ComponentNames(Args);
    const std::string Property = Text(Args, "property");
    const std::string Where =
        Names.size() == 1 ? Names.front() + "." + Property : Property + " of " + Counted(Names);
    AStep = "change of " + Where;
    if (Route == "handler") {
      FSession.NameHandler(Names, Property);
      return Said("Changed " + Where);
    }
    const std::string Value = Text(Args, "value");
    RefuseNul(Value, Where);
    const std::vector<std::string> Dropped = FSession.SetProperty(Names, Property, Value);
    if (Names.size() == 1 && System::SysUtils::SameText(Property, "Name"))
      FollowRename(Names.front(), Value);
    if (Dropped.empty()) return Said("Changed " + Where);
    return DroppedReply(Names, Property, Dropped);
  }
  if (Route == "move") {
    // An offset from where each component stands now, whatever another tab did meanwhile.
    const std::vector<std::string> Names = ComponentNames(Args);
    const int Dx = Number(Args, "dx");
    const int Dy = Number(Args, "dy");
    AStep = "move of " + Counted(Names);
    const std::unordered_set<std::string>& Known = KnownNames();
    for (const std::string& Name : Names)
      if (!Known.contains(Name))
        throw std::invalid_argument("The form has no component \"" + Name + "\".");
    FSession.MoveComponents(Names, Dx, Dy);
    return Said("Moved " + Counted(Names));
  }
  if (Route == "paste" || Route == "duplicate") {
    const bool Duplicate = Route == "duplicate";
    const std::vector<std::string> Names =
        FSession.Paste(Duplicate ? FSession.CopyText(ComponentNames(Args)) : Text(Args, "text"));
    AStep = (Duplicate ? "duplicate of " : "paste of ") + Counted(Names);
    Selected = Names;
    return json{{"message", (Duplicate ? "Duplicated as " : "Pasted ") + Listed(Names)},
                {"names", Names}};
  }
  if (Route == "edit" || Route == "verb" || Route == "default") {
    const std::string Component = Text(Args, "component");
    FFormState = FreshState(ARequest->Tab());
    if (Route == "edit") {
      const std::string Property = Text(Args, "property");
      AStep = "edit of " + Component + "." + Property;
      const std::vector<std::string> Dropped = FSession.EditProperty(Component, Property);
      if (!Dropped.empty()) return DroppedReply({Component}, Property, Dropped);
    } else if (Route == "default") {
      AStep = "edit of " + Component;
      json Edited = FSession.EditComponent(Component);
      if (!Edited.contains("event")) return json::object();
      const std::string Handler = Edited.value("handler", "");
      const std::string Event = Component + "." + Edited.value("event", "");
      Edited["message"] = Edited.value("made", false) ? "Created " + Handler + " for " + Event
                                                      : Event + " is handled by " + Handler;
      return Edited;
    } else {
      const int Index = Number(Args, "index");
      const json Verbs = FSession.Verbs(Component);
      AStep = Component + " " +
              (Index >= 0 && Index < static_cast<int>(Verbs.size()) && Verbs[Index].is_string()
                   ? Verbs[Index].get<std::string>()
                   : "verb");
      FSession.RunVerb(Component, Index);
    }
    return json::object();
  }
  if (Route == "undo" || Route == "redo") {
    const bool Undo = Route == "undo";
    const std::string Name = Undo ? FHistory.UndoName() : FHistory.RedoName();
    // The tab selects again what was selected where the step leaves the form.
    FSession.RestoreForm(Undo ? FHistory.Undo(&Selected) : FHistory.Redo(&Selected));
    return Said((Undo ? "Undid " : "Redid ") + Name);
  }
  if (Route == "save") {
    if (Args.contains("as")) {
      const std::string File = Text(Args, "as");
      RefuseControlCharacter(File);
      return Said(FSession.SaveAs(File));
    }
    return Said(Args.contains("over") ? FSession.SaveOver(Text(Args, "over")) : FSession.Save());
  }
  if (Route == "reload") {
    AStep = "reload from disk";
    return Said(FSession.Reload());
  }
  if (Route == "recover") {
    const bool Restore = Args.value("restore", false);
    if (Restore) AStep = "restore of recovered changes";
    return Said(FSession.Recover(Restore));
  }
  throw std::invalid_argument("Unknown request \"" + Route + "\".");
}

void TDesigner::FollowRename(const std::string& AName, const std::string& ANewName) {
  for (auto& [Tab, TabSelected] : FSelected)
    std::replace(TabSelected.begin(), TabSelected.end(), AName, ANewName);
}

void TDesigner::Keep(TPart& APart, json AValue) {
  if (AValue == APart.Value) return;
  APart.Value = std::move(AValue);
  ++APart.Version;
}

const std::unordered_set<std::string>& TDesigner::KnownNames() {
  if (FComponentsRevision != FRevision) {
    json Components = FSession.Components();
    FComponentNames = NamesOf(Components);
    Keep(FComponents, std::move(Components));
    FComponentsRevision = FRevision;
  }
  return FComponentNames;
}

void TDesigner::KeepProblems() {
  if (FProblemsRevision == FRevision) return;
  Keep(FProblems, FSession.Problems());
  FProblemsRevision = FRevision;
}

void TDesigner::AddPart(json& AState, const char* AName, const TPart& APart,
                        const json& ASeen) const {
  const std::string Name = AName;
  AState[Name + "Version"] = APart.Version;
  if (VersionSeen(ASeen, (Name + "Seen").c_str()) != APart.Version) AState[Name] = APart.Value;
}

json TDesigner::FreshState(const std::string& ATab) {
  std::vector<std::string>& Selected = FSelected[ATab];
  const std::unordered_set<std::string>& Known = KnownNames();
  std::erase_if(Selected, [&](const std::string& Name) { return !Known.contains(Name); });
  KeepProblems();
  json Form = FSession.FormInfo();
  const std::vector<std::string> Inspected =
      Selected.empty() ? std::vector<std::string>{Form["name"].get<std::string>()} : Selected;
  return json{{"form", Form},
              {"selected", Selected.size() == 1 ? Selected.front() : std::string()},
              {"selection", Selected},
              {"undo", FHistory.UndoName()},
              {"redo", FHistory.RedoName()},
              {"inspector", FSession.Inspect(Inspected)},
              {"uses", FSession.Uses()}};
}

bool TDesigner::Unchanged(const TUiRequest& ARequest) {
  const json& Args = ARequest.Args();
  const bool Here = FInDialog && OwnsDialog(ARequest.Tab());
  return VersionSeen(Args, "have") == FRevision && Args.value("here", "") == (Here ? "1" : "0");
}

json TDesigner::State(const TUiRequest& ARequest) {
  const std::string& Tab = ARequest.Tab();
  json S = FInDialog && FFormState.is_object() ? FFormState : FreshState(Tab);
  // While a dialog waits, the parts stay as they were when it opened, as the rest of the state.
  AddPart(S, "components", FComponents, ARequest.Args());
  AddPart(S, "problems", FProblems, ARequest.Args());
  S["revision"] = FRevision;
  S["dialog"] = FInDialog ? FDialog : json(nullptr);
  S["dialogHere"] = FInDialog && OwnsDialog(Tab);
  return S;
}

}  // namespace Serve
