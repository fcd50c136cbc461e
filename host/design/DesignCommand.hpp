// host/design/DesignCommand.hpp: a design action as a command: it applies itself to the designed
// form, says what it did, and keeps a record of what it changed, which undo and redo apply
// backwards and forwards. Each action's own command is in its file (MoveCommand, ...).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DesignedForm.hpp"
#include "Selection.hpp"
#include "TextChange.hpp"

namespace Design {

// What a command did, for the person who asked: a line for the status line, the components it
// pasted, the default event's handler a double click went to, the lines its property's editor
// said of what it dropped, a rename that selections follow.
struct TOutcome {
  std::string Message;
  std::optional<std::vector<std::string>> Pasted;
  struct THandled {
    std::string Event;
    std::string Handler;
    bool Made = false;  // the handler is new
  };
  std::optional<THandled> Handled;
  struct TDropped {
    std::vector<std::string> Components;
    std::string Property;
    std::vector<std::string> Lines;
  };
  std::optional<TDropped> Dropped;
  std::optional<std::pair<std::string, std::string>> Renamed;  // from, to
};

// The components a command touched, by name: those it added, removed or changed.
struct TTouched {
  std::vector<std::string> Added;
  std::vector<std::string> Removed;
  std::vector<std::string> Changed;
};

class TDesignCommand {
 public:
  virtual ~TDesignCommand() = default;

  // Applies the command to AForm for a person whose selection is ASelection, recording what it
  // changed: an error is raised on, and what the command changed before it stays recorded
  // (named for the command when it failed before it knew its name).
  TOutcome Run(TDesignedForm& AForm, TSelection& ASelection);
  // The step's name in the undo stack ("move of 3 components"), known once Run began.
  const std::string& Name() const { return FName; }
  // Whether the command changed the form; one that did not is no step.
  bool Changed() const { return !FRecord.Text.Empty(); }
  const TTouched& Touched() const { return FTouched; }
  // Takes the form back to where the command found it, and forward again, from the form as the
  // command left it (and as it found it); the selection becomes what it was before, and after.
  void Undo(TDesignedForm& AForm, TSelection& ASelection) const;
  void Redo(TDesignedForm& AForm, TSelection& ASelection) const;
  // What the record holds, in bytes.
  std::size_t Size() const;

  // Whether the command changes the form's components, if at all, only by making the form anew
  // from a text, moving them or saving it, which leaves them steady.
  virtual bool KeepsSteady() const { return false; }
  // Whether it changes nothing but where components stand: what is worked out of the form's
  // values, names and classes (the check's findings, the units it needs) stays as it was.
  virtual bool MovesOnly() const { return false; }
  // Whether it opens a dialog that waits on the person.
  virtual bool OpensDialog() const { return false; }
  // Whether it records a step at all: a save records nothing.
  virtual bool Records() const { return true; }

 protected:
  // The command's own work; sets FName first.
  virtual TOutcome Apply(TDesignedForm& AForm, TSelection& ASelection) = 0;

  std::string FName;
  TTouched FTouched;

 private:
  struct TRecord {
    TTextChange Text;
    std::vector<std::string> SelectedBefore;
    std::vector<std::string> SelectedAfter;
  };
  TRecord FRecord;
};

using TCommandPtr = std::unique_ptr<TDesignCommand>;

// The outcome of a command that says one line.
inline TOutcome Said(std::string AMessage) {
  TOutcome Outcome;
  Outcome.Message = std::move(AMessage);
  return Outcome;
}
// "KvTCPServer1", or "3 components".
std::string Counted(const std::vector<std::string>& ANames);
// What a move or a placing that left every component where it stood says.
std::string NothingMoved(const std::vector<std::string>& ANames);
// The outcome of a change of which a property's editor dropped something: the lines said, and
// kept for the property's row.
TOutcome DroppedOutcome(std::vector<std::string> AComponents, std::string AProperty,
                        std::vector<std::string> ALines);
// The place, counted in characters from 1, of the byte at AAt of AText.
std::size_t CharacterAt(const std::string& AText, std::size_t AAt);

}  // namespace Design
