// host/serve/Designer.hpp: the UI thread's side of the browser designer. It takes the page's
// requests from the queue, answers reads from the design session, turns each design action into
// the design layer's command (host/design) and keeps the undo stack of them; while a modal
// dialog waits it is the dialog's input source: the page's clicks, typing and keys become
// input-script lines.
#pragma once

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "DesignSession.hpp"
#include "ListPart.hpp"
#include "TabMemory.hpp"
#include "UiQueue.hpp"
#include "UndoStack.hpp"

namespace Serve {

class TDesigner {
 public:
  // A dialog belongs to the tab that opened it. A tab that says it leaves (closed, or reloaded),
  // or is not heard from for AOwnerTimeout, gives it up: then the next tab that works the dialog
  // takes it over.
  TDesigner(TDesignSession& ASession, TUiQueue& AQueue,
            std::chrono::milliseconds AOwnerTimeout = std::chrono::seconds(5));

  // Serves requests until the queue stops.
  void Run();

  // Called by the application's input source while a modal form waits, with that form's
  // snapshot; returns the next input-script line. Once the queue stops it returns "close".
  std::string NextInput(const std::string& ASnapshot);
  // The line that NextInput gave last could not be carried out: its request is refused with
  // AReason, and the dialog waits on.
  void InputRefused(const std::string& AReason);

 private:
  void Dispatch(const TUiRequestPtr& ARequest);
  void RunDesignAction(const TUiRequestPtr& ARequest);
  // Runs one design action: a selection, an undo or redo, or the command its route makes (in
  // ACommand, to be pushed on the undo stack whatever came of it); returns what goes into its
  // reply besides the state ("message", what it did for the status line; "names" of pasted
  // components). The form's components are not steady while a command that changes them runs.
  nlohmann::json Act(const TUiRequestPtr& ARequest, Design::TCommandPtr& ACommand);
  // The tab selects the components its request names, each one the form has.
  void SelectNamed(const nlohmann::json& AArgs, Design::TSelection& ASelected);
  // A component renamed to ANewName stays in every tab's selection, at its place.
  void FollowRename(const std::string& AName, const std::string& ANewName);
  bool AnswerRead(const TUiRequestPtr& ARequest);  // false: not a read
  // The state for the tab that sent ARequest, without the large parts that it says it has.
  nlohmann::json State(const TUiRequest& ARequest);
  // A tab asking for "state" with the revision it shows ("have") and whether the waiting dialog
  // is its own ("here": "1" or "0") would show the same again: it is told so, without a state
  // built, so that an idle tab's look costs next to nothing.
  bool Unchanged(const TUiRequest& ARequest);
  // The state without its parts (below), for a tab whose request says which versions of them it
  // has (none: the whole inspector).
  nlohmann::json FreshState(const std::string& ATab, const nlohmann::json& ASeen);
  // The state's large parts, each with a version that moves only when it changed: a reply
  // carries one only to a tab that names another version as the one it has.
  struct TPart {
    nlohmann::json Value;
    unsigned Version = 0;
  };
  // Keeps APart at AValue, moving its version when that differs from what it held.
  static void Keep(TPart& APart, nlohmann::json AValue);
  void AddPart(nlohmann::json& AState, const char* AName, const TPart& APart,
               const nlohmann::json& ASeen) const;
  void KeepProblems();  // the session's, found again only when the form changed
  // The units the form's source must use, collected again only when the form changed.
  const nlohmann::json& KeepUses();
  // After a step that only moved components: the findings and the units stay as they were.
  void KeepDerived();
  // The names of the form's components and of its other objects, listed again only when the
  // form changed.
  const std::unordered_set<std::string>& KnownNames();
  void Heard(const std::string& ATab);
  // A "leave" request: its tab, closed or reloading, owns the waiting dialog no more.
  bool AnswerLeave(const TUiRequestPtr& ARequest);  // false: not a leave
  bool OwnsDialog(const std::string& ATab) const;

  TDesignSession& FSession;
  TUiQueue& FQueue;
  TUiRequestPtr FPending;  // answered when the dialog next waits or the action ends
  bool FInDialog = false;
  std::string FDialogTab;  // the tab that opened the dialog; none once it left
  std::chrono::milliseconds FOwnerTimeout;
  std::chrono::steady_clock::time_point FOwnerSeen;  // when the dialog's tab last asked
  nlohmann::json FDialog;                            // the waiting dialog's last snapshot
  nlohmann::json FFormState;                         // the form's state when the dialog opened
  // Each tab's own selection, the components its inspector shows in the order selected; none
  // for the form.
  TTabMemory<Design::TSelection> FSelected;
  Design::TUndoStack FHistory;  // every tab's steps
  unsigned FRevision = 0;
  // The form's components, and the revision they were listed at.
  TListPart FComponents{"components", {"name"}};
  TListPart FObjects{"objects", {"name"}};      // every object of the form's tree
  std::unordered_set<std::string> FKnownNames;  // the names of both
  // The inspector's rows each tab was last given, for the selection it then had.
  struct TInspected : TListPart {
    TInspected() : TListPart("inspector", {"page", "name"}) {}
  };
  TTabMemory<TInspected> FInspected;
  std::optional<unsigned> FComponentsRevision;
  // The check's findings and the revision they were found at: a state of the same form reuses
  // them.
  TPart FProblems;
  std::optional<unsigned> FProblemsRevision;
  nlohmann::json FUses;
  std::optional<unsigned> FUsesRevision;
  bool FStopped = false;
};

// The input-script line for one action of the page ({"action", "name", "index", "text",
// "key"}), checked against the dialog's snapshot: a control it lacks, or one that is hidden or
// disabled, is refused with a message for the page. Raises std::invalid_argument.
std::string InputLine(const nlohmann::json& AAction, const nlohmann::json& ASnapshot);

}  // namespace Serve
