// platform/designide/ObjectInspector.hpp: the object inspector: the published properties of the
// designer's selection, each shown and typed through the editor the IDE picks for it.
#pragma once

#include <memory>
#include <vector>

#include "DesignEditors.hpp"

namespace ObjectInspector {

using System::String;

struct TInspectorRow {
  String Name;
  String Value;
  DesignIntf::TPropertyAttributes Attributes;
};

class KV_EXPORT TObjectInspector {
 public:
  explicit TObjectInspector(DesignIntf::IDesigner& ADesigner);

  // The rows of the selection, by property name: the properties that every selected component
  // has (with an editor that serves several components, when more than one is selected).
  std::vector<TInspectorRow> Rows() const;
  // The value shown for a property, as its editor gives it.
  String GetValue(const String& APropName) const;
  // Types a text into a property: it goes to the editor's SetValue, unless the editor has the
  // property read-only in the inspector.
  void SetValue(const String& APropName, const String& AText) const;
  // Clicks the property's dialog button (or double-clicks it): the editor's Edit.
  void Edit(const String& APropName) const;
  // The editor of one property of the selection; raises EPropertyError naming the property and
  // the component when the selection has no such property.
  std::unique_ptr<DesignEditors::TPropertyEditor> EditorFor(const String& APropName) const;

 private:
  DesignIntf::IDesigner& FDesigner;
};

// A row as the inspector shows it: "NAME = VALUE", with " [...]" when its editor offers a dialog.
KV_EXPORT String FormatRow(const TInspectorRow& ARow);

}  // namespace ObjectInspector
