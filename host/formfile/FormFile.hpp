// host/formfile/FormFile.hpp: the tree of a form file in its text form. It keeps every object and
// property in its order with the place of its text in the file, so that what is not changed is
// written back exactly as it was read. A tree read from a file lives in its document's arena: its
// names and texts are views into the text as read, and a piece that is to outlive its document is
// copied, never moved, out of it.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "FormFileArena.hpp"
#include "FormFileText.hpp"
#include "System.SysUtils.hpp"

namespace FormFile {

using System::Int64;
using System::String;

constexpr std::size_t NoPos = static_cast<std::size_t>(-1);

// What a text may start with to say it is UTF-8; the reader skips it.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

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
struct TFormItem;
struct TValueParts;

// The pieces of the tree start from their members' initial values alone: a reader makes a
// hundred thousand of them, which would otherwise each be zeroed first.
struct TFormValue {
  TValueKind Kind = TValueKind::Ident;
  // Integer and Float: the number as written; Ident: the name (dotted names kept whole); String:
  // the decoded UTF-8 text; Binary: the hexadecimal digits without blanks.
  TFormText Text;
  Int64 Int = 0;  // Integer: its value
  TTextPos Pos;   // where the value starts; Offset is NoPos for a new value

  TFormValue() noexcept {}
  // A set, list or collection value whose parts take their room from AArena.
  explicit TFormValue(TFormArena& AArena);
  TFormValue(const TFormValue& AOther);
  TFormValue(TFormValue&& AOther) noexcept
      : Kind(AOther.Kind),
        Text(std::move(AOther.Text)),
        Int(AOther.Int),
        Pos(AOther.Pos),
        FParts(std::exchange(AOther.FParts, nullptr)) {}
  TFormValue& operator=(const TFormValue& AOther);
  TFormValue& operator=(TFormValue&& AOther) noexcept;
  ~TFormValue() {
    if (FParts) FreeParts();
  }

  // Set: the element names in their order; List: the values in their order; Collection: the
  // items in their order. Empty for a value of any other kind, which holds no room for them.
  const TFormList<TFormText>& Elements() const;
  const TFormList<TFormValue>& Items() const;
  const TFormList<TFormItem>& Collection() const;
  // The same, to be filled or changed; the room for them is made on first use.
  TFormList<TFormText>& EditElements();
  TFormList<TFormValue>& EditItems();
  TFormList<TFormItem>& EditCollection();

 private:
  void FreeParts() noexcept;
  TValueParts& Parts();

  TValueParts* FParts = nullptr;  // in an arena, or the heap's
};

// What the writer asks of every property (whether it changed) comes first, close together.
struct TFormProperty {
  TFormProperty() noexcept {}
  TTextPos Pos;           // where the name starts; Offset is NoPos for a new property
  bool Modified = false;  // the value was replaced: write it anew
  bool Removed = false;   // the property is left out when written
  TFormText Name;         // dotted for a property of a sub-object: Font.Name
  TFormValue Value;
  std::size_t ValueStart = NoPos;  // the place of the value's text as read
  std::size_t ValueEnd = NoPos;
};

using TPropertyList = TFormList<TFormProperty>;

// One item of a collection value: `item` [n] properties `end`. An item read from the file whose
// collection is not replaced as a whole is written back as it was, but for its own changes.
struct TFormItem {
  TFormItem() noexcept {}
  TFormText Order;  // the text of the optional order value between brackets; empty when none
  TPropertyList Properties;
  TTextPos Pos;                   // where the keyword `item` starts; Offset is NoPos for a new item
  std::size_t HeaderEnd = NoPos;  // just after `item` (or its order value)
  std::size_t EndEnd = NoPos;     // just after the item's `end`
  bool Removed = false;           // the item is left out when written
  // A new item that is a read one moved whole: where its text as read starts (up to EndEnd);
  // NoPos for an item written from its values.
  std::size_t MovedFrom = NoPos;
};

// The parts of a set, list or collection value.
struct TValueParts {
  explicit TValueParts(TFormArena* AArena)
      : Elements(TFormAllocator<TFormText>(AArena)),
        Items(TFormAllocator<TFormValue>(AArena)),
        Collection(TFormAllocator<TFormItem>(AArena)) {}
  TFormList<TFormText> Elements;
  TFormList<TFormValue> Items;
  TFormList<TFormItem> Collection;
};

enum class TObjectKind { Object, Inherited, Inline };

struct TFormObject {
  TFormObject() noexcept {}
  TObjectKind Kind = TObjectKind::Object;
  TFormText Name;                 // empty for an object written without a name
  TFormText ClassName;            // dotted names kept whole
  TFormText Order;                // the text of the optional position index between brackets
  TTextPos Pos;                   // where the keyword starts; Offset is NoPos for a new object
  TTextPos NamePos;               // where the name starts (the class name, without a name)
  std::size_t HeaderEnd = NoPos;  // just after the class name (or the position index)
  std::size_t EndStart = NoPos;   // the place of the object's `end`
  std::size_t EndEnd = NoPos;
  TPropertyList Properties;
  TFormList<TFormObject> Children;
  bool HeaderModified = false;  // the name or class changed: write the header anew
  bool Removed = false;         // the object is left out when written

  // FindProperty, SetProperty (after the others) and RemoveProperty below, on its own properties.
  TFormProperty* FindProperty(std::string_view AName);
  const TFormProperty* FindProperty(std::string_view AName) const;
  void SetProperty(std::string_view AName, TFormValue AValue);
  void RemoveProperty(std::string_view AName);
};

// The properties of an object or of a collection item.
// The last property of that name (ignoring case) that is not left out, or null.
TFormProperty* FindProperty(TPropertyList& AProperties, std::string_view AName);
// Replaces the value of the last property of that name, or adds the property at APlace of the
// list (after the others for NoPos); it is written where it stands in the list.
void SetProperty(TPropertyList& AProperties, std::string_view AName, TFormValue AValue,
                 std::size_t APlace = NoPos);
// Leaves out every property of that name when the form is written.
void RemoveProperty(TPropertyList& AProperties, std::string_view AName);
// Whether a property's value or anything in it was replaced, added or left out.
bool PropertyChanged(const TFormProperty& AProperty);
// Whether the object, its header, a property or an object in it was replaced, added or left out.
bool ObjectChanged(const TFormObject& AObject);

// Moving a document keeps every view into its text valid; a copy has a tree of its own.
struct TFormDocument {
  TFormDocument();
  explicit TFormDocument(String AText);  // an empty tree of that text, to be read
  TFormDocument(const TFormDocument& AOther);
  TFormDocument(TFormDocument&& AOther) noexcept;
  TFormDocument& operator=(const TFormDocument& AOther);
  TFormDocument& operator=(TFormDocument&& AOther) noexcept;
  ~TFormDocument();

  const String& Source() const;  // the text as read
  TFormArena* Arena() const { return FArena.get(); }
  bool Changed() const;  // whether any property was modified, added or removed

 private:
  // Declared before the tree, so that the tree goes first.
  std::unique_ptr<TFormArena> FArena;

 public:
  String LineBreak;   // the file's line break: CR LF, LF or CR
  String IndentStep;  // what one level of nesting adds to a line's indentation
  TFormObject Root;
};

}  // namespace FormFile
