// host/design/FormObjects.cpp: the form's tree listed for the browser designer.
#include "FormObjects.hpp"

#include <cstdlib>
#include <optional>

namespace Design {
namespace {

using FormFile::TFormObject;
using FormFile::TFormProperty;
using FormFile::TValueKind;
using nlohmann::json;

const TFormProperty* Stored(const TFormObject& AObject, std::string_view AName) {
  const TFormProperty* Property = AObject.FindProperty(AName);
  return Property && !Property->Removed ? Property : nullptr;
}

std::optional<long long> IntOf(const TFormObject& AObject, std::string_view AName) {
  const TFormProperty* P = Stored(AObject, AName);
  if (!P || P->Value.Kind != TValueKind::Integer) return std::nullopt;
  return P->Value.Int;
}

// A string's or an identifier's text, as shown.
std::optional<std::string> TextOf(const TFormObject& AObject, std::string_view AName) {
  const TFormProperty* P = Stored(AObject, AName);
  if (!P || (P->Value.Kind != TValueKind::String && P->Value.Kind != TValueKind::Ident))
    return std::nullopt;
  return std::string(P->Value.Text.View());
}

// The font an object draws its text in: its own where it stores one, else its parent's.
json FontOf(const TFormObject& AObject, const json& AParentFont) {
  json Font = AParentFont;
  if (const auto Height = IntOf(AObject, "Font.Height")) Font["size"] = std::llabs(*Height);
  if (const auto Size = IntOf(AObject, "Font.Size")) Font["size"] = std::llabs(*Size) * 96 / 72;
  if (const TFormProperty* Style = Stored(AObject, "Font.Style");
      Style && Style->Value.Kind == TValueKind::Set) {
    json Styles = json::array();
    for (const FormFile::TFormText& Element : Style->Value.Elements())
      Styles.push_back(std::string(Element.View()));
    Font["style"] = std::move(Styles);
  }
  if (const auto Name = TextOf(AObject, "Font.Name")) Font["name"] = *Name;
  if (const auto Color = TextOf(AObject, "Font.Color")) Font["color"] = *Color;
  return Font;
}

// The strings of a list property (Lines.Strings, Items.Strings), at most a screenful.
json LinesOf(const TFormObject& AObject) {
  json Lines = json::array();
  for (const char* Name : {"Lines.Strings", "Items.Strings"}) {
    const TFormProperty* P = Stored(AObject, Name);
    if (!P || P->Value.Kind != TValueKind::List) continue;
    for (const FormFile::TFormValue& Item : P->Value.Items()) {
      if (Lines.size() == 64) break;
      Lines.push_back(std::string(Item.Text.View()));
    }
  }
  return Lines;
}

// A status bar's or a header's panels: their text and width.
json PanelsOf(const TFormObject& AObject) {
  json Panels = json::array();
  const TFormProperty* P = Stored(AObject, "Panels");
  if (!P || P->Value.Kind != TValueKind::Collection) return Panels;
  for (const FormFile::TFormItem& Item : P->Value.Collection()) {
    if (Item.Removed) continue;
    json Panel = {{"text", ""}, {"width", 50}};
    for (const TFormProperty& Q : Item.Properties) {
      if (Q.Removed) continue;
      if (Q.Name == "Text") Panel["text"] = std::string(Q.Value.Text.View());
      if (Q.Name == "Width" && Q.Value.Kind == TValueKind::Integer) Panel["width"] = Q.Value.Int;
    }
    Panels.push_back(std::move(Panel));
  }
  return Panels;
}

void List(const TFormObject& AParent, int ADepth, const json& AFont, const TIsBound& AIsBound,
          json::array_t& AOut) {
  for (const TFormObject& O : AParent.Children) {
    if (O.Removed) continue;
    const std::string Name(O.Name.View());
    json::object_t& Entry = AOut.emplace_back(json::object()).get_ref<json::object_t&>();
    const json Font = FontOf(O, AFont);
    const auto Width = IntOf(O, "Width"), Height = IntOf(O, "Height");
    Entry.emplace("name", Name);
    Entry.emplace("class", std::string(O.ClassName.View()));
    Entry.emplace("parent", ADepth == 1 ? std::string() : std::string(AParent.Name.View()));
    Entry.emplace("depth", ADepth);
    Entry.emplace("bound", AIsBound(Name));
    Entry.emplace("visual", Width.has_value() || Height.has_value());
    Entry.emplace("left", IntOf(O, "Left").value_or(0));
    Entry.emplace("top", IntOf(O, "Top").value_or(0));
    Entry.emplace("width", Width.value_or(0));
    Entry.emplace("height", Height.value_or(0));
    Entry.emplace("align", TextOf(O, "Align").value_or("alNone"));
    Entry.emplace("caption", TextOf(O, "Caption").value_or(TextOf(O, "Text").value_or("")));
    Entry.emplace("font", Font);
    if (json Lines = LinesOf(O); !Lines.empty()) Entry.emplace("lines", std::move(Lines));
    if (json Panels = PanelsOf(O); !Panels.empty()) Entry.emplace("panels", std::move(Panels));
    if (const auto Page = TextOf(O, "ActivePage")) Entry.emplace("activePage", *Page);
    if (const auto Checked = TextOf(O, "Checked")) Entry.emplace("checked", *Checked == "True");
    if (const auto Shape = TextOf(O, "Shape")) Entry.emplace("shape", *Shape);
    if (const auto Bevel = TextOf(O, "BevelOuter")) Entry.emplace("bevelOuter", *Bevel);
    if (O.Kind == FormFile::TObjectKind::Inline) Entry.emplace("inline", true);
    List(O, ADepth + 1, Font, AIsBound, AOut);
  }
}

// A value as the form's text writes it, for a person to read and change.
std::string ValueText(const FormFile::TFormValue& AValue) {
  switch (AValue.Kind) {
    case TValueKind::String: {
      std::string Quoted = "'";
      for (const char C : AValue.Text.View())
        Quoted += C == '\'' ? std::string("''") : std::string(1, C);
      return Quoted + "'";
    }
    case TValueKind::Set: {
      std::string Set = "[";
      for (const FormFile::TFormText& E : AValue.Elements())
        Set += (Set.size() > 1 ? ", " : "") + std::string(E.View());
      return Set + "]";
    }
    case TValueKind::List:
      return "(" + std::to_string(AValue.Items().size()) + " values)";
    case TValueKind::Binary:
      return "{" + std::string(AValue.Text.View()) + "}";
    case TValueKind::Collection:
      return "<" + std::to_string(AValue.Collection().size()) + " items>";
    default:
      return std::string(AValue.Text.View());
  }
}

const char* TypeName(TValueKind AKind) {
  switch (AKind) {
    case TValueKind::Integer:
      return "Integer";
    case TValueKind::Float:
      return "Extended";
    case TValueKind::String:
      return "string";
    case TValueKind::Set:
      return "set";
    case TValueKind::List:
      return "list";
    case TValueKind::Binary:
      return "binary";
    case TValueKind::Collection:
      return "collection";
    case TValueKind::Ident:
      break;
  }
  return "identifier";
}

json Row(const std::string& AName, const std::string& AValue, const std::string& AType,
         bool AReadOnly) {
  return {{"name", AName},          {"value", AValue}, {"page", "properties"},
          {"kind", "text"},         {"type", AType},   {"isDefault", false},
          {"differs", false},       {"dialog", false}, {"readOnly", AReadOnly},
          {"values", json::array()}};
}

json FormFont(const TFormObject& ARoot) {
  return FontOf(ARoot, {{"size", 11}, {"style", json::array()}, {"name", "Tahoma"}});
}

}  // namespace

json ObjectRows(const TFormObject& AObject) {
  json Rows = json::array();
  Rows.push_back(Row("Name", std::string(AObject.Name.View()), "identifier", false));
  for (const char* Side : {"Left", "Top", "Width", "Height"})
    if (!Stored(AObject, Side)) Rows.push_back(Row(Side, "0", "Integer", false));
  for (const TFormProperty& P : AObject.Properties) {
    if (P.Removed) continue;
    const bool Whole = P.Value.Kind != TValueKind::List && P.Value.Kind != TValueKind::Collection &&
                       P.Value.Kind != TValueKind::Binary;
    Rows.push_back(
        Row(std::string(P.Name.View()), ValueText(P.Value), TypeName(P.Value.Kind), !Whole));
  }
  return Rows;
}

json FormObjects(const TFormObject& ARoot, const TIsBound& AIsBound) {
  json Objects = json::array();
  List(ARoot, 1, FormFont(ARoot), AIsBound, Objects.get_ref<json::array_t&>());
  return Objects;
}

json FormLook(const TFormObject& ARoot) {
  const auto Width = IntOf(ARoot, "ClientWidth");
  const auto Height = IntOf(ARoot, "ClientHeight");
  json Form = {{"caption", TextOf(ARoot, "Caption").value_or("")}, {"font", FormFont(ARoot)}};
  if (Width) Form["clientWidth"] = *Width;
  if (Height) Form["clientHeight"] = *Height;
  return Form;
}

}  // namespace Design
