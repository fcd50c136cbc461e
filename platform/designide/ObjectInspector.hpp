// platform/designide/ObjectInspector.hpp: the object inspector: the published properties of the
// designer's selection on two pages (properties, events), each shown and typed through the
// editor the IDE picks for it.
#pragma once

#include <memory>
#include <vector>

#include "DesignEditors.hpp"

namespace ObjectInspector {

using System::String;

enum class TInspectorPage { ipProperties, ipEvents };

// How a row takes its value: typed text, a pick from a fixed list, another component of the
// form, the name of an event's handler, or an object edited through its editor.
enum class TRowKind { rkText, rkValueList, rkReference, rkEvent, rkObject };

struct TInspectorRow {
  String Name;
  String Value;  // empty where the selected components' values differ
  DesignIntf::TPropertyAttributes Attributes;
  TInspectorPage Page = TInspectorPage::ipProperties;
  TRowKind Kind = TRowKind::rkText;
  String TypeName;  // the property's type, for the description line under the grid
  bool Differs = false;
  bool IsDefault = true;       // every selected component holds the property's declared default
  std::vector<String> Values;  // the drop-down, where the editor offers one
};

class KV_EXPORT TObjectInspector {
 public:
  explicit TObjectInspector(DesignIntf::IDesigner& ADesigner);

  // The rows of the selection: the properties page, then the events page, each by name. With
  // several selected, the properties that every one has (with an editor that serves several
  // components), and no dialog: a dialog edits one component.
  std::vector<TInspectorRow> Rows() const;
  std::vector<TInspectorRow> Rows(TInspectorPage APage) const;
  // The value shown for a property, as its editor gives it.
  String GetValue(const String& APropName) const;
  // Types a text into a property: it goes to the editor's SetValue, which sets every selected
  // component, unless the editor has the property read-only in the inspector.
  void SetValue(const String& APropName, const String& AText) const;
  // Clicks the property's dialog button, or double-clicks its row: the editor's Edit. On an
  // event without a handler that gives it the default handler's name. Returns the text the
  // editor last gave its base's SetValue while it edited (a dialog's result), else empty.
  String Edit(const String& APropName) const;
  // The editor of one property of the selection; raises EPropertyError naming the property and
  // the component when the selection has no such property.
  std::unique_ptr<DesignEditors::TPropertyEditor> EditorFor(const String& APropName) const;

 private:
  DesignIntf::IDesigner& FDesigner;
};

// A row as the inspector shows it: "NAME = VALUE", with " [...]" when its editor offers a dialog.
KV_EXPORT String FormatRow(const TInspectorRow& ARow);

}  // namespace ObjectInspector
