// host/design/DesignedForm.hpp: the designed form as the design commands see it: its text and the
// edits that change its bound components. Errors are exceptions whose message a person reads.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Design {

class TDesignedForm {
 public:
  virtual ~TDesignedForm() = default;

  // Adds a component at that place (snapped to the grid), or at the next free place when null;
  // returns its name.
  virtual std::string AddComponent(const std::string& AClassName,
                                   const nlohmann::json& AAt /* {"left", "top"} or null */) = 0;
  // Moves each of those components by an offset from where it stands now, to no less than 0 either
  // way; a name the form lacks raises, with nothing moved.
  virtual void MoveComponents(const std::vector<std::string>& AComponents, int ADx, int ADy) = 0;
  // Puts each of those components at its own place, no less than 0 either way; a name the form
  // lacks raises, with nothing placed.
  struct TPlace {
    std::string Name;
    int Left = 0;
    int Top = 0;
  };
  virtual void PlaceComponents(const std::vector<TPlace>& APlaces) = 0;
  // Deletes those components; a name the form lacks raises, with none deleted.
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
  // Opens the property's dialog (its editor's Edit) and returns when it has closed; a property
  // without a dialog is refused. Returns a line for each binding entry the editor dropped.
  virtual std::vector<std::string> EditProperty(const std::string& AComponent,
                                                const std::string& AProperty) = 0;
  // [text] of the component editor's verbs.
  virtual nlohmann::json Verbs(const std::string& AComponent) = 0;
  virtual void RunVerb(const std::string& AComponent, int AIndex) = 0;
  // The component editor's Edit, as a double-click in the IDE. Where it is the default event's
  // editor: {"event", "handler", "made" (the handler is new)}; else an empty object.
  virtual nlohmann::json EditComponent(const std::string& AComponent) = 0;

  // Whether the form's components are steady: while they are, nothing changes them but
  // MoveComponents, RestoreForm, Paste and the saves, and what is worked out from them (the
  // form's text, its tree) is worked out once and reused. A form that keeps nothing ignores it.
  virtual void Steady(bool /*ASteady*/) {}

  // The form's whole text, and the form made anew from such a text (a step undone or redone).
  virtual std::string FormText() = 0;
  virtual void RestoreForm(const std::string& AText) = 0;
  // The components of those names as form text; form text pasted as components, whose names
  // it returns.
  virtual std::string CopyText(const std::vector<std::string>& ANames) = 0;
  virtual std::vector<std::string> Paste(const std::string& AText) = 0;
};

}  // namespace Design
