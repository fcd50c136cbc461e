// host/formfile/FormFile.hpp: the tree of a form file in its text form. It keeps every object and property
// in its order with the place of its text in the file, so that what is not changed is written
// back exactly as it was read.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "System.SysUtils.hpp"

namespace FormFile {

using System::Int64;
using System::String;

constexpr std::size_t NoPos = static_cast<std::size_t>(-1);

// A fault in a form file, at a line and column (both from 1; columns count characters).
class EFormFileError : public System::SysUtils::Exception {
 public:
  EFormFileError(int ALine, int AColumn, const String& ADetail);
  ~EFormFileError() override;
  int Line() const { return FLine; }
  int Column() const { return FColumn; }
  const String& Detail() const { return FDetail; }

 private:
  int FLine;
  int FColumn;
  String FDetail;
};

// Where a piece of text starts in the file.
struct TTextPos {
  std::size_t Offset = NoPos;
  int Line = 0;
  int Column = 0;
};

enum class TValueKind { Integer, Float, String, Ident, Set, List, Binary, Collection };

struct TFormProperty;

// One item of a collection value: `item` [n] properties `end`. An item read from the file whose
// collection is not replaced as a whole is written back as it was, but for its own changes.
struct TFormItem {
  String Order;  // the text of the optional order value between brackets; empty when none
  std::vector<TFormProperty> Properties;
  TTextPos Pos;                   // where the keyword `item` starts; Offset is NoPos for a new item
  std::size_t HeaderEnd = NoPos;  // just after `item` (or its order value)
  std::size_t EndEnd = NoPos;     // just after the item's `end`
  bool Removed = false;           // the item is left out when written
  // A new item that is a read one moved whole: where its text as read starts (up to EndEnd);
  // NoPos for an item written from its values.
  std::size_t MovedFrom = NoPos;
};

struct TValueParts;

struct TFormValue {
  TValueKind Kind = TValueKind::Ident;
  // Integer and Float: the number as written; Ident: the name (dotted names kept whole); String:
  // the decoded UTF-8 text; Binary: the hexadecimal digits without blanks.
  String Text;
  Int64 Int = 0;  // Integer: its value
  TTextPos Pos;   // where the value starts; Offset is NoPos for a new value

  TFormValue();
  TFormValue(const TFormValue& AOther);
  TFormValue(TFormValue&& AOther) noexcept;
  TFormValue& operator=(const TFormValue& AOther);
  TFormValue& operator=(TFormValue&& AOther) noexcept;
  ~TFormValue();

  // Set: the element names in their order; List: the values in their order; Collection: the
  // items in their order. Empty for a value of any other kind, which holds no room for them.
  const std::vector<String>& Elements() const;
  const std::vector<TFormValue>& Items() const;
  const std::vector<TFormItem>& Collection() const;
  // The same, to be filled or changed; the room for them is made on first use.
  std::vector<String>& EditElements();
  std::vector<TFormValue>& EditItems();
  std::vector<TFormItem>& EditCollection();

 private:
  std::unique_ptr<TValueParts> FParts;
  TValueParts& Parts();
};

struct TFormProperty {
  String Name;  // dotted for a property of a sub-object: Font.Name
  TFormValue Value;
  TTextPos Pos;                    // where the name starts; Offset is NoPos for a new property
  std::size_t ValueStart = NoPos;  // the place of the value's text as read
  std::size_t ValueEnd = NoPos;
  bool Modified = false;  // the value was replaced: write it anew
  bool Removed = false;   // the property is left out when written
};

// The parts of a set, list or collection value.
struct TValueParts {
  std::vector<String> Elements;
  std::vector<TFormValue> Items;
  std::vector<TFormItem> Collection;
};

enum class TObjectKind { Object, Inherited, Inline };

struct TFormObject {
  TObjectKind Kind = TObjectKind::Object;
  String Name;                    // empty for an object written without a name
  String ClassName;               // dotted names kept whole
  String Order;                   // the text of the optional position index between brackets
  TTextPos Pos;                   // where the keyword starts; Offset is NoPos for a new object
  std::size_t HeaderEnd = NoPos;  // just after the class name (or the position index)
  std::size_t EndStart = NoPos;   // the place of the object's `end`
  std::size_t EndEnd = NoPos;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
  bool HeaderModified = false;  // the name or class changed: write the header anew
  bool Removed = false;         // the object is left out when written

  // FindProperty, SetProperty (after the others) and RemoveProperty below, on its own properties.
  TFormProperty* FindProperty(const String& AName);
  const TFormProperty* FindProperty(const String& AName) const;
  void SetProperty(const String& AName, TFormValue AValue);
  void RemoveProperty(const String& AName);
};

// The properties of an object or of a collection item.
// The last property of that name (ignoring case) that is not left out, or null.
TFormProperty* FindProperty(std::vector<TFormProperty>& AProperties, const String& AName);
// Replaces the value of the last property of that name, or adds the property at APlace of the
// list (after the others for NoPos); it is written where it stands in the list.
void SetProperty(std::vector<TFormProperty>& AProperties, const String& AName, TFormValue AValue,
                 std::size_t APlace = NoPos);
// Leaves out every property of that name when the form is written.
void RemoveProperty(std::vector<TFormProperty>& AProperties, const String& AName);
// Whether a property's value or anything in it was replaced, added or left out.
bool PropertyChanged(const TFormProperty& AProperty);
// Whether the object, its header, a property or an object in it was replaced, added or left out.
bool ObjectChanged(const TFormObject& AObject);

struct TFormDocument {
  String Source;     // the text as read
  String LineBreak;  // the file's line break: CR LF, LF or CR
  TFormObject Root;
  bool Changed() const;  // whether any property was modified, added or removed
};

}  // namespace FormFile
