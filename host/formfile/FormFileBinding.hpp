// host/formfile/FormFileBinding.hpp: joins a form file's tree to live components through their
// run-time type information, and puts back into the tree only the properties that changed.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "FormFile.hpp"
#include "System.Classes.hpp"

namespace FormFileBinding {

using System::String;
using System::Classes::TComponent;

// Each property's path (Font.Name) and its value as the text form writes it.
using TPropertyTexts = FormFile::TPropertyList;

// The component class of that name, or null when the IDE knows none.
using TClassFinder = std::function<System::TClass(const String& AClassName)>;

// What a form is opened for. For design, each component's stored values are recorded as it is
// made, to tell later what changed; a form opened for reading records nothing and cannot be
// stored.
enum class TOpening { ForDesign, ForReading };

class TFormBinding {
 public:
  // Names ARoot after the form's root object and sets the root's properties that its class
  // publishes; creates, owned by ARoot, a component for every nested object whose class
  // AFindClass knows, named and set from its properties. Objects of unknown classes and
  // properties that no class publishes stay in the tree as they are. A value that does not fit
  // its property raises FormFile::EFormFileError at the value. The binding keeps pointers into
  // ADocument: the document must stay where it is while the binding lives.
  TFormBinding(FormFile::TFormDocument& ADocument, TComponent& ARoot,
               const TClassFinder& AFindClass, TOpening AOpening = TOpening::ForDesign);

  // Puts into the tree each property whose value differs from what the form held when read or
  // last stored: replaced, added, or left out when it went back to not being stored; a renamed
  // component's new name; an object for each component added to the root since, and none for
  // each component freed since. Components are known by their address: one freed and another of
  // its class made at the same address between two stores count as one renamed component.
  // Returns whether this changed the tree. A form opened for reading raises std::logic_error.
  bool Store();

  // The components made from the form, in the order of their objects (the root first).
  std::vector<TComponent*> Components() const;
  // Each component's object, which it was read from or last stored in (a component made since
  // the last store has none).
  std::unordered_map<const TComponent*, const FormFile::TFormObject*> Objects() const;

 private:
  struct TBound {
    std::vector<std::size_t> Path;  // the object's child indices from the root
    TComponent* Component;
    TPropertyTexts Stored;
  };
  FormFile::TFormDocument& FDocument;
  TComponent& FRoot;
  std::vector<TBound> FBound;
  TOpening FOpening;
};

}  // namespace FormFileBinding
