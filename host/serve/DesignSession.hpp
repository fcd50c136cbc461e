// host/serve/DesignSession.hpp: what the browser designer asks of the IDE: the designed form, the
// palette, the inspector, verbs and the IDE's About box. Called on the UI thread only; errors are
// exceptions whose message the page shows.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace Serve {

// Raised by a save that finds the form file changed on disk, or removed, since it was read: the
// file is left as it is, and the person chooses how to go on, knowing what changed.
class ESaveConflict : public std::runtime_error {
 public:
  ESaveConflict(const std::string& AMessage, std::string AChange, std::string ADisk)
      : std::runtime_error(AMessage), FChange(std::move(AChange)), FDisk(std::move(ADisk)) {}
  const std::string& Change() const { return FChange; }  // "line 3 now reads ...", "it was removed"
  // A mark of the file's state that Change describes: a save over it carries the mark, and is
  // refused anew when the file no longer has that state.
  const std::string& Disk() const { return FDisk; }

 private:
  std::string FChange;
  std::string FDisk;
};

class TDesignSession {
 public:
  virtual ~TDesignSession() = default;

  // {"name", "class", "file" (empty for the demo form), "modified", "width", "height",
  // "recovery" (the recovery file of an earlier run that is offered, or empty)}.
  virtual nlohmann::json FormInfo() = 0;
  // [{"name", "class", "left", "top"}] in the form's order; a component without a design
  // position gets the next free place, which it keeps.
  virtual nlohmann::json Components() = 0;
  // [{"component", "severity" ("error" or "warning"), "rule", "text", "line", "column"}]: the
  // check of the form's bindings and wiring, line 0 where the form file has no place for it.
  virtual nlohmann::json Problems() = 0;
  // The inspector's rows for the selection of those components, the properties page first:
  // [{"name", "value", "page": "properties"|"events", "kind": "text"|"list"|"reference"|"event"|
  // "object", "type", "isDefault", "differs", "dialog", "readOnly", "values": [...]}].
  virtual nlohmann::json Inspect(const std::vector<std::string>& AComponents) = 0;
  // [unit] that the form's source must use, in the order first named.
  virtual nlohmann::json Uses() = 0;
  // [{"page", "components": [{"class", "bitmap": bool}]}] in palette order.
  virtual nlohmann::json Palette() = 0;
  // [{"title", "description", "license"}]: the IDE About box's entries.
  virtual nlohmann::json AboutEntries() = 0;
  // [text] of the component editor's verbs.
  virtual nlohmann::json Verbs(const std::string& AComponent) = 0;
  // A palette bitmap or a picture resource of the package, as a bitmap file; empty when none.
  virtual std::string Bitmap(const std::string& AClassName) = 0;
  virtual std::string Picture(const std::string& AResourceName) = 0;

  // Design actions. Those that open a dialog return when it has closed.
  // Adds a component at that place (snapped to the grid), or at the next free place when null;
  // returns its name.
  virtual std::string AddComponent(const std::string& AClassName,
                                   const nlohmann::json& AAt /* {"left", "top"} or null */) = 0;
  // Moves each of those components by an offset from where it stands now, to no less than 0 either
  // way; a name the form lacks raises, with nothing moved.
  virtual void MoveComponents(const std::vector<std::string>& AComponents, int ADx, int ADy) = 0;
  // Deletes those components in turn; a name the form lacks raises, those before it deleted.
  virtual void DeleteComponents(const std::vector<std::string>& AComponents) = 0;
  virtual void RenameComponent(const std::string& AComponent, const std::string& ANewName) = 0;
  // Types a value into the inspector with those components selected: it reaches every one.
  // Returns a line for each part of the text that the property's editor dropped, saying why.
  virtual std::vector<std::string> SetProperty(const std::vector<std::string>& AComponents,
                                               const std::string& AProperty,
                                               const std::string& AText) = 0;
  // A double click on an event's row: an event without a handler gets the default one's name.
  virtual void NameHandler(const std::vector<std::string>& AComponents,
                           const std::string& AEvent) = 0;
  // Opens the property's dialog (its editor's Edit); a property without a dialog is refused.
  // Returns a line for each binding entry the property's editor dropped.
  virtual std::vector<std::string> EditProperty(const std::string& AComponent,
                                                const std::string& AProperty) = 0;
  virtual void RunVerb(const std::string& AComponent, int AIndex) = 0;
  // The component editor's Edit, as a double-click in the IDE. Where it is the default event's
  // editor: {"event", "handler", "made" (the handler is new)}; else an empty object.
  virtual nlohmann::json EditComponent(const std::string& AComponent) = 0;
  // Each returns a line saying what was done.
  virtual std::string Save() = 0;  // raises ESaveConflict
  // Over the file as the conflict's Disk mark AConfirmed has it; raises ESaveConflict when it
  // changed again.
  virtual std::string SaveOver(const std::string& AConfirmed) = 0;
  virtual std::string SaveAs(const std::string& AFile) = 0;  // a new file, designed from then on
  virtual std::string Reload() = 0;  // the file as it is on disk, dropping the form's changes
  // Restores the offered recovery file's changes into the form, or removes the file.
  virtual std::string Recover(bool ARestore) = 0;

  // Whether the form's components are steady: while they are, nothing changes them but
  // MoveComponents, RestoreForm, Paste, Save, SaveOver and SaveAs, and what is worked out from
  // them (the form's text, its tree) is worked out once and reused. A session that keeps nothing
  // ignores it.
  virtual void Steady(bool /*ASteady*/) {}

  // The form's whole text, and the form made anew from such a text (a step undone or redone).
  virtual std::string FormText() = 0;
  virtual void RestoreForm(const std::string& AText) = 0;
  // The components of those names as form text; form text pasted as components, whose names
  // it returns.
  virtual std::string CopyText(const std::vector<std::string>& ANames) = 0;
  virtual std::vector<std::string> Paste(const std::string& AText) = 0;
};

}  // namespace Serve
