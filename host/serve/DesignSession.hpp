// host/serve/DesignSession.hpp: what the browser designer asks of the IDE: the designed form and
// its file, the palette, the inspector, verbs and the IDE's About box. Called on the UI thread
// only; errors are exceptions whose message the page shows.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DesignedForm.hpp"
#include "FormFiling.hpp"
#include "ObjectTree.hpp"

namespace Serve {

// Raised by a save that finds the form file changed on disk, or removed, since it was read.
using ESaveConflict = Design::ESaveConflict;

class TDesignSession {
 public:
  virtual ~TDesignSession() = default;

  // {"name", "class", "file" (empty for the demo form), "modified", "width", "height",
  // "recovery" (the recovery file of an earlier run that is offered, or empty), "look" (as
  // Design::FormLook gives it)}.
  virtual nlohmann::json FormInfo() = 0;
  // [{"name", "class", "left", "top"}] in the form's order; a component without a design
  // position gets the next free place, which it keeps.
  virtual nlohmann::json Components() = 0;
  // Every object of the form's tree, of the package's classes or not, as Design::FormObjects
  // lists them; none for a form that has no tree of its own.
  virtual nlohmann::json Objects() { return nlohmann::json::array(); }
  // [{"component", "severity" ("error" or "warning"), "rule", "text", "line", "column"}]: the
  // check of the form's bindings and wiring, line 0 where the form file has no place for it.
  virtual nlohmann::json Problems() = 0;
  // The inspector's rows for the selection of those components, the properties page first:
  // [{"name", "value", "page": "properties"|"events", "kind": "text"|"list"|"reference"|"event"|
  // "object", "type", "isDefault", "differs", "dialog", "readOnly", "values": [...]}].
  virtual nlohmann::json Inspect(const std::vector<std::string>& AComponents) = 0;
  // [unit] that the form's source must use, in the order first named.
  virtual nlohmann::json Uses() = 0;
  // {"file", "text", "note"}: the form's unit as the next save keeps it, and why it would be left
  // as it is; all empty when the form has no unit beside it.
  virtual nlohmann::json Code() { return {{"file", ""}, {"text", ""}, {"note", ""}}; }
  // [{"page", "components": [{"class", "bitmap": bool}]}] in palette order.
  virtual nlohmann::json Palette() = 0;
  // [{"title", "description", "license"}]: the IDE About box's entries.
  virtual nlohmann::json AboutEntries() = 0;
  // [text] of the component editor's verbs.
  virtual nlohmann::json Verbs(const std::string& AComponent) = 0;
  // A palette bitmap or a picture resource of the package, as a bitmap file; empty when none.
  virtual std::string Bitmap(const std::string& AClassName) = 0;
  virtual std::string Picture(const std::string& AResourceName) = 0;

  // The form that the design commands change, and its file.
  virtual Design::TDesignedForm& DesignedForm() = 0;
  // Its objects that no component stands for; null for a form that has none of its own.
  virtual Design::TObjectTree* ObjectTree() { return nullptr; }
  virtual Design::TFormFiling& Filing() = 0;

  // Keeps the form's unsaved changes where a stop would keep them (its recovery file), when they
  // changed since last kept, so that a kill of the designer loses only what came after. Called
  // between design actions, every AutosaveInterval; a session that keeps nothing ignores it.
  virtual void Autosave() {}
};

}  // namespace Serve
