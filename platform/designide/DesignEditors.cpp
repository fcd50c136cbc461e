// platform/designide/DesignEditors.cpp: the base editors, the standard property editors and the
// IDE's choice of editor for a property or a component.
#include "DesignEditors.hpp"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "DesignRegistry.hpp"
#include "FormIdentifiers.hpp"
#include "System.QuotedText.hpp"

namespace DesignEditors {

using namespace System::TypInfo;
using DesignIntf::EPropertyError;
using DesignIntf::TPropertyAttribute;
using System::TClass;
using System::TTypeInfo;
using System::SysUtils::IntToStr;
using System::SysUtils::Trim;

namespace {

// Serves as the Create function of the records below. The argument is ignored, and the new object
// belongs to the caller, which here is CreateEditor.
template <class T>
System::TObject* Make(System::TObject*) {
  return new T;
}

// In these records Parent repeats the C++ base class by hand, and the two must be kept in step:
// TComponentNameProperty, for example, names TStringProperty and not TPropertyEditor.
constexpr TTypeInfo PropertyEditorInfo{.Kind = tkClass,
                                       .Name = "TPropertyEditor",
                                       .UnitName = "DesignEditors",
                                       .Parent = &System::TObject::ClassInfo,
                                       .Create = &Make<TPropertyEditor>};
constexpr TTypeInfo IntegerPropertyInfo{.Kind = tkClass,
                                        .Name = "TIntegerProperty",
                                        .UnitName = "DesignEditors",
                                        .Parent = &TPropertyEditor::ClassInfo,
                                        .Create = &Make<TIntegerProperty>};
constexpr TTypeInfo StringPropertyInfo{.Kind = tkClass,
                                       .Name = "TStringProperty",
                                       .UnitName = "DesignEditors",
                                       .Parent = &TPropertyEditor::ClassInfo,
                                       .Create = &Make<TStringProperty>};
constexpr TTypeInfo ComponentNamePropertyInfo{.Kind = tkClass,
                                              .Name = "TComponentNameProperty",
                                              .UnitName = "DesignEditors",
                                              .Parent = &TStringProperty::ClassInfo,
                                              .Create = &Make<TComponentNameProperty>};
constexpr TTypeInfo EnumPropertyInfo{.Kind = tkClass,
                                     .Name = "TEnumProperty",
                                     .UnitName = "DesignEditors",
                                     .Parent = &TPropertyEditor::ClassInfo,
                                     .Create = &Make<TEnumProperty>};
constexpr TTypeInfo SetPropertyInfo{.Kind = tkClass,
                                    .Name = "TSetProperty",
                                    .UnitName = "DesignEditors",
                                    .Parent = &TPropertyEditor::ClassInfo,
                                    .Create = &Make<TSetProperty>};
constexpr TTypeInfo ClassPropertyInfo{.Kind = tkClass,
                                      .Name = "TClassProperty",
                                      .UnitName = "DesignEditors",
                                      .Parent = &TPropertyEditor::ClassInfo,
                                      .Create = &Make<TClassProperty>};
constexpr TTypeInfo ComponentPropertyInfo{.Kind = tkClass,
                                          .Name = "TComponentProperty",
                                          .UnitName = "DesignEditors",
                                          .Parent = &TClassProperty::ClassInfo,
                                          .Create = &Make<TComponentProperty>};
constexpr TTypeInfo MethodPropertyInfo{.Kind = tkClass,
                                       .Name = "TMethodProperty",
                                       .UnitName = "DesignEditors",
                                       .Parent = &TPropertyEditor::ClassInfo,
                                       .Create = &Make<TMethodProperty>};
constexpr TTypeInfo ComponentEditorInfo{.Kind = tkClass,
                                        .Name = "TComponentEditor",
                                        .UnitName = "DesignEditors",
                                        .Parent = &System::TObject::ClassInfo,
                                        .Create = &Make<TComponentEditor>};
constexpr TTypeInfo DefaultEditorInfo{.Kind = tkClass,
                                      .Name = "TDefaultEditor",
                                      .UnitName = "DesignEditors",
                                      .Parent = &TComponentEditor::ClassInfo,
                                      .Create = &Make<TDefaultEditor>};
constexpr TTypeInfo SelectionEditorInfo{.Kind = tkClass,
                                        .Name = "TSelectionEditor",
                                        .UnitName = "DesignEditors",
                                        .Parent = &System::TObject::ClassInfo,
                                        .Create = &Make<TSelectionEditor>};

// The property as a person names it: "KvTCPServer1.DefaultPort", after the first selected
// component (or, for an object without a name, its class).
String PropertyPath(const TPropertyEditor& AEditor) {
  const TPersistent* Object = AEditor.GetComponent(0);
  // A selection holds TPersistent objects, which need not be components and so may have no name to
  // show. The cast gives null for those and the class name is used.
  const auto* Component = dynamic_cast<const TComponent*>(Object);
  const String Owner =
      Component && !Component->Name().empty() ? Component->Name() : Object->ClassName();
  return Owner + "." + AEditor.GetName();
}

// A typed text that the property cannot take: the error names the property and what it takes
// ("KvTCPServer1.DefaultPort takes a whole number from 0 to 65535").
[[noreturn]] void RaiseTakes(const TPropertyEditor& AEditor, const String& AWhat) {
  throw EPropertyError(PropertyPath(AEditor) + " takes " + AWhat);
}

// The names of an enumeration or of a set's members, for a person: "A, B or C".
String NameChoice(System::PTypeInfo AType) {
  String Result;
  // The test for the first name comes before the test for the last, so a type with a single name
  // gives just that name, without a leading "or".
  for (int I = 0; I < AType->NameCount; ++I)
    Result += (I == 0 ? "" : I + 1 == AType->NameCount ? " or " : ", ") + String(AType->Names[I]);
  return Result;
}

// The editor class that the IDE uses for a property type no package registered an editor for.
TClass StandardEditorClass(System::PTypeInfo AType) {
  // GetPropertyEditor comes here only after the registry has found no editor, so these choices do
  // not override a registered one.
  switch (AType->Kind) {
    case tkInteger:
    case tkInt64:
      return TIntegerProperty::ClassInfo();
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
      return TStringProperty::ClassInfo();
    case tkEnumeration:
      return TEnumProperty::ClassInfo();
    case tkSet:
      return TSetProperty::ClassInfo();
    case tkClass:
      // Components are classes too, so this test must come first. It gives a component reference a
      // list of the form's components, where other objects show their type name in brackets.
      if (AType->InheritsFrom(TComponent::ClassInfo())) return TComponentProperty::ClassInfo();
      return TClassProperty::ClassInfo();
    case tkMethod:
      return TMethodProperty::ClassInfo();
    default:
      // For any other kind the base editor shows "(unknown)", and its SetValue keeps the text
      // without writing to a component.
      return TPropertyEditor::ClassInfo();
  }
}

template <class T>
std::unique_ptr<T> CreateEditor(TClass AEditorClass) {
  // An abstract or unfinished class may have no Create, and calling through the null pointer would
  // crash, so it is reported by name.
  if (!AEditorClass->Create)
    throw EPropertyError(AEditorClass->QualifiedName() + " has no factory");
  // The object is owned from the moment it exists, so it is freed if the type check below throws.
  std::unique_ptr<System::TObject> Object(AEditorClass->Create(nullptr));
  // The registry stores plain class references, so a class of the wrong family can arrive here.
  // The check is made on the real object, and after it the static_cast and the handover of
  // ownership below cannot go wrong.
  if (!dynamic_cast<T*>(Object.get()))
    throw EPropertyError(AEditorClass->QualifiedName() + " is not an editor class");
  return std::unique_ptr<T>(static_cast<T*>(Object.release()));
}

}  // namespace

KV_CLASS_IMPL(TPropertyEditor, PropertyEditorInfo)
KV_CLASS_IMPL(TIntegerProperty, IntegerPropertyInfo)
KV_CLASS_IMPL(TStringProperty, StringPropertyInfo)
KV_CLASS_IMPL(TComponentNameProperty, ComponentNamePropertyInfo)
KV_CLASS_IMPL(TEnumProperty, EnumPropertyInfo)
KV_CLASS_IMPL(TSetProperty, SetPropertyInfo)
KV_CLASS_IMPL(TClassProperty, ClassPropertyInfo)
KV_CLASS_IMPL(TComponentProperty, ComponentPropertyInfo)
KV_CLASS_IMPL(TMethodProperty, MethodPropertyInfo)
KV_CLASS_IMPL(TComponentEditor, ComponentEditorInfo)
KV_CLASS_IMPL(TDefaultEditor, DefaultEditorInfo)
KV_CLASS_IMPL(TSelectionEditor, SelectionEditorInfo)

// TPropertyEditor

TPropertyEditor::TPropertyEditor() = default;
TPropertyEditor::~TPropertyEditor() = default;

// Must run before the other methods are used, because GetName, GetPropType and the value accessors
// go straight through FProp. GetPropertyEditor does it right after creation. The designer and the
// property record are held as plain pointers and must outlive the editor.
void TPropertyEditor::SetPropEntry(IDesigner* ADesigner, const TDesignerSelection& ASelection,
                                   const TPropInfo* AProp) {
  FDesigner = ADesigner;
  FSelection = ASelection;
  FProp = AProp;
}

TPropertyAttributes TPropertyEditor::GetAttributes() {
  return {DesignIntf::paMultiSelect, DesignIntf::paRevertable};
}

String TPropertyEditor::GetValue() { return "(unknown)"; }

// The base version changes no component: it remembers the text and reports a modification. Editors
// that store something override it, mostly by way of SetOrdValue or SetStrValue.
void TPropertyEditor::SetValue(const String& AValue) {
  FLastValueText = AValue;
  Modified();
}

void TPropertyEditor::Edit() {}

void TPropertyEditor::GetValues(TGetStrProc) {}

String TPropertyEditor::GetName() const { return FProp->Name; }

TPersistent* TPropertyEditor::GetComponent(int AIndex) const {
  // With an empty selection even index 0 is refused, so the value getters and PropertyPath raise
  // this error instead of reading past the end.
  if (AIndex < 0 || AIndex >= PropCount())
    throw System::SysUtils::EListError("List index out of bounds (" + IntToStr(AIndex) + ")");
  return FSelection[AIndex];
}

System::PTypeInfo TPropertyEditor::GetPropType() const { return FProp->PropType(); }

// Reading takes the first selected component alone, while SetOrdValue writes to the whole
// selection. Where the values differ, the first one is shown.
Int64 TPropertyEditor::GetOrdValue() const { return FProp->GetOrd(GetComponent(0)); }

void TPropertyEditor::SetOrdValue(Int64 AValue) {
  // A property without a setter is read-only. This is checked before the loop, so the refusal
  // leaves the components as they were.
  if (!FProp->SetOrd) throw EPropertyError(PropertyPath(*this) + " is read-only");
  // The selected components may be of different classes, each with its own accessors for a
  // property of this name, so PropertyOf looks the record up for each component.
  for (TPersistent* Component : FSelection)
    PropertyOf(*Component, *FProp).SetOrd(Component, AValue);
  // The designer is told once, after the last write, and not at all if a setter throws.
  Modified();
}

String TPropertyEditor::GetStrValue() const { return FProp->GetStr(GetComponent(0)); }

void TPropertyEditor::SetStrValue(const String& AValue) {
  if (!FProp->SetStr) throw EPropertyError(PropertyPath(*this) + " is read-only");
  for (TPersistent* Component : FSelection)
    PropertyOf(*Component, *FProp).SetStr(Component, AValue);
  Modified();
}

void TPropertyEditor::Modified() {
  // An editor can work without a designer; the change is then made but not reported.
  if (FDesigner) FDesigner->Modified();
}

// TIntegerProperty

TPropertyAttributes TIntegerProperty::GetAttributes() {
  return {DesignIntf::paMultiSelect, DesignIntf::paRevertable};
}

String TIntegerProperty::GetValue() { return IntToStr(GetOrdValue()); }

void TIntegerProperty::SetValue(const String& AValue) {
  const System::PTypeInfo Type = GetPropType();
  // The range starts as that of a signed 32-bit integer and is widened for 64-bit types. Word and
  // Cardinal are recognised by their type record and not by their kind. Cardinal's upper limit
  // does not fit 32 signed bits, which is why the limits are Int64.
  Int64 Low = INT32_MIN, High = INT32_MAX;
  if (Type->Kind == tkInt64) Low = INT64_MIN, High = INT64_MAX;
  if (Type == System::TypeInfoWord()) Low = 0, High = 65535;
  if (Type == System::TypeInfoCardinal()) Low = 0, High = 4294967295LL;
  Int64 Value = 0;
  // The parse comes first because Value means nothing until it succeeds. For a Word property
  // "65536" parses but exceeds 65535, and "abc" does not parse; both raise the same message, and
  // nothing is written.
  if (!System::SysUtils::TryStrToInt64(AValue, Value) || Value < Low || Value > High)
    RaiseTakes(*this, "a whole number from " + IntToStr(Low) + " to " + IntToStr(High));
  SetOrdValue(Value);
}

// TStringProperty

TPropertyAttributes TStringProperty::GetAttributes() {
  return {DesignIntf::paMultiSelect, DesignIntf::paRevertable};
}

String TStringProperty::GetValue() { return GetStrValue(); }

void TStringProperty::SetValue(const String& AValue) { SetStrValue(AValue); }

// TComponentNameProperty

TPropertyAttributes TComponentNameProperty::GetAttributes() { return {DesignIntf::paRevertable}; }

// TEnumProperty

TPropertyAttributes TEnumProperty::GetAttributes() {
  return {DesignIntf::paMultiSelect, DesignIntf::paValueList, DesignIntf::paSortList,
          DesignIntf::paRevertable};
}

String TEnumProperty::GetValue() {
  return GetEnumName(GetPropType(), static_cast<int>(GetOrdValue()));
}

void TEnumProperty::SetValue(const String& AValue) {
  // Spaces around the name are dropped. An unknown name gives a negative number, and the error
  // then lists the names that are accepted.
  const int Value = GetEnumValue(GetPropType(), Trim(AValue));
  if (Value < 0) RaiseTakes(*this, NameChoice(GetPropType()));
  SetOrdValue(Value);
}

void TEnumProperty::GetValues(TGetStrProc AProc) {
  const System::PTypeInfo Type = GetPropType();
  // The names go out in declaration order; paSortList leaves any sorting to the receiver.
  for (int I = 0; I < Type->NameCount; ++I) AProc(Type->Names[I]);
}

// TSetProperty

TPropertyAttributes TSetProperty::GetAttributes() {
  return {DesignIntf::paMultiSelect, DesignIntf::paSubProperties, DesignIntf::paRevertable};
}

String TSetProperty::GetValue() {
  const System::PTypeInfo Type = GetPropType();
  const Int64 Bits = GetOrdValue();
  String Result;
  for (int I = 0; I < Type->NameCount && I < 64; ++I) {
    if (!(Bits & (Int64{1} << I))) continue;
    if (!Result.empty()) Result += ',';
    Result += Type->Names[I];
  }
  return "[" + Result + "]";
}

void TSetProperty::SetValue(const String& AValue) {
  // Refuse does not return, since RaiseTakes throws, and the code after each call counts on that.
  const auto Refuse = [this] {
    RaiseTakes(*this, "members in brackets, such as [] or [" + String(GetPropType()->Names[0]) +
                          "], each of " + NameChoice(GetPropType()));
  };
  String Text = Trim(AValue);
  // The length test must come first: front and back may not be called on an empty string, and the
  // substr below would get a wrapped-round length for fewer than two characters.
  if (Text.size() < 2 || Text.front() != '[' || Text.back() != ']') Refuse();
  Text = Text.substr(1, Text.size() - 2);
  Int64 Bits = 0;
  std::size_t Start = 0;
  // The comparison includes the end of the text so that the piece after a final comma is looked at
  // too. "A,C" gives A at 0 and C at 2, then Start is 4 and the loop ends with Bits at 1 + 4 = 5.
  while (Start <= Text.size()) {
    std::size_t Comma = Text.find(',', Start);
    if (Comma == String::npos) Comma = Text.size();
    const String Name = Trim(Text.substr(Start, Comma - Start));
    if (!Name.empty()) {
      const int Member = GetEnumValue(GetPropType(), Name);
      // A member beyond bit 63 has no place in the 64-bit value, so it is refused like an unknown
      // name.
      if (Member < 0 || Member >= 64) Refuse();
      // Because the bits are combined with OR, naming a member twice has the same effect as naming
      // it once.
      Bits |= Int64{1} << Member;
    } else if (Comma < Text.size() || Start > 0) {
      // An empty piece is accepted only when it is the whole text, as in "[]", which clears the
      // set. In "[A,]" the last piece is empty with Start at 2, and in "[,A]" the first one ends
      // at a comma, so both are refused.
      Refuse();
    }
    Start = Comma + 1;
  }
  // The value is written once the whole text has been accepted, so a bad member late in the list
  // leaves the property unchanged.
  SetOrdValue(Bits);
}

// TClassProperty

TPropertyAttributes TClassProperty::GetAttributes() {
  return {DesignIntf::paMultiSelect, DesignIntf::paSubProperties};
}

String TClassProperty::GetValue() { return "(" + String(GetPropType()->Name) + ")"; }

// TComponentProperty

TPropertyAttributes TComponentProperty::GetAttributes() {
  return {DesignIntf::paMultiSelect, DesignIntf::paValueList, DesignIntf::paSortList,
          DesignIntf::paRevertable};
}

String TComponentProperty::GetValue() {
  // The reference travels through the ordinal accessors as an address. Both directions must use a
  // TComponent pointer, as SetValue does, because reinterpret_cast does not adjust between base
  // classes.
  if (const auto* Target =
          reinterpret_cast<const TComponent*>(static_cast<System::NativeInt>(GetOrdValue())))
    return Target->Name();
  // With no component set, a property that also has a text accessor shows that text; otherwise the
  // value is empty.
  return GetPropInfo()->GetStr ? GetStrValue() : String();
}

void TComponentProperty::SetValue(const String& AValue) {
  const String Name = Trim(AValue);
  // "(none)" is the inspector's own text for no component, and no component can be so named.
  if (Name.empty() || Name == "(none)") return SetOrdValue(0);
  // Without a designer there is no form to search, so Root stays null and any name other than
  // empty or "(none)" is refused below.
  TComponent* Root = Designer() ? Designer()->GetRoot() : nullptr;
  TComponent* Target = Root ? Root->FindComponent(Name) : nullptr;
  // The form is not among its own components, so its name is compared separately. This lets a
  // component refer to the form it stands on.
  if (!Target && Root && System::SysUtils::SameText(Root->Name(), Name)) Target = Root;
  const String Takes = "a " + String(GetPropType()->Name) + " of the form";
  // The missing component has to be ruled out first, as the type check below uses Target.
  // RaiseTakes throws, so the write at the end is reached only with a component of the right type.
  if (!Target)
    RaiseTakes(*this, Takes + "; the form has no component " + System::QuotedText::Quote(Name));
  if (!Target->InheritsFrom(GetPropType()))
    RaiseTakes(*this, Takes + "; " + Target->Name() + " is a " + Target->ClassName());
  SetOrdValue(reinterpret_cast<System::NativeInt>(Target));
}

void TComponentProperty::GetValues(TGetStrProc AProc) {
  const TComponent* Root = Designer() ? Designer()->GetRoot() : nullptr;
  if (!Root) return;
  // Keeps the selected components out of the list, so that a component is not offered as the value
  // of its own property.
  const auto Selected = [this](const TComponent* C) {
    for (int I = 0; I < PropCount(); ++I)
      if (GetComponent(I) == C) return true;
    return false;
  };
  for (int I = 0; I < Root->ComponentCount(); ++I) {
    const TComponent* C = Root->Components(I);
    // This is the same type test as in SetValue, so the listed components are ones that it
    // accepts.
    if (C->InheritsFrom(GetPropType()) && !Selected(C)) AProc(C->Name());
  }
}

// TMethodProperty

void TMethodProperty::Edit() {
  const auto* Component = dynamic_cast<const TComponent*>(GetComponent(0));
  // Only an event without a handler gets a generated name, so opening the editor on an assigned
  // event changes nothing.
  if (!Component || !GetStrValue().empty()) return;
  // Going through SetValue puts the generated name through the same checks as a typed one, and an
  // unsuitable name raises the same error.
  SetValue(DefaultHandlerName(*Component, GetName()));
}

TPropertyAttributes TMethodProperty::GetAttributes() {
  return {DesignIntf::paMultiSelect, DesignIntf::paValueList, DesignIntf::paSortList,
          DesignIntf::paRevertable};
}

String TMethodProperty::GetValue() { return GetStrValue(); }

void TMethodProperty::SetValue(const String& AValue) {
  const String Name = Trim(AValue);
  const TComponent* Root = Designer() ? Designer()->GetRoot() : nullptr;
  // Empty text disconnects the handler. It has to leave before the name check, which is meant for
  // real names.
  if (Name.empty()) return SetStrValue(Name);
  // With a form at hand the check also gets the form and the event's type. Without one, only the
  // name itself can be judged.
  if (const String Fault = Root ? FormIdentifiers::HandlerNameFault(*Root, Name, GetPropType())
                                : FormIdentifiers::IdentifierFault(Name);
      !Fault.empty())
    RaiseTakes(*this, "the name of a " + String(GetPropType()->Name) +
                          " handler, or nothing for none; " + Fault);
  // A name the form already uses for a handler is that handler, spelt as it first was.
  const std::optional<FormIdentifiers::THandler> Known =
      Root ? FormIdentifiers::FindHandler(*Root, Name) : std::nullopt;
  SetStrValue(Known ? Known->Name : Name);
}

void TMethodProperty::GetValues(TGetStrProc AProc) {
  const TComponent* Root = Designer() ? Designer()->GetRoot() : nullptr;
  if (!Root) return;
  // The vector keeps the handlers in the order in which they are first met, which the unordered
  // set beside it cannot do.
  std::vector<String> Names;
  std::unordered_set<String> Known;  // upper case: each handler once, whatever its letter case
  // A form has few classes and many components: each class's events of this type are found once.
  std::unordered_map<System::TClass, std::vector<const TPropInfo*>> EventsOf;
  const auto Events = [&](System::TClass AClass) -> const std::vector<const TPropInfo*>& {
    // Fresh is true only when the class was not in the map yet. A class without matching events
    // keeps its empty list, so it is not searched again either. The returned reference stays valid
    // as the map grows, because unordered_map does not move its elements.
    const auto [At, Fresh] = EventsOf.try_emplace(AClass);
    if (Fresh)
      for (const TPropInfo* P : GetPropList(AClass))
        if (P->PropType() == GetPropType() && P->GetStr) At->second.push_back(P);
    return At->second;
  };
  const auto Collect = [&](const TComponent& C) {
    for (const TPropInfo* P : Events(C.ClassType())) {
      String Name = P->GetStr(&C);
      // The insertion succeeds only for the first spelling: if one component holds "Button1Click"
      // and a later one "BUTTON1CLICK", only "Button1Click" is listed.
      if (!Name.empty() && Known.insert(System::SysUtils::UpperCase(Name)).second)
        Names.push_back(std::move(Name));
    }
  };
  // The form has events of its own and is not among its components, so it is collected separately,
  // and first.
  Collect(*Root);
  for (int I = 0; I < Root->ComponentCount(); ++I) Collect(*Root->Components(I));
  // AProc is called only after the whole form has been read, so nothing it does can disturb the
  // walk.
  for (const String& Name : Names) AProc(Name);
}

String DefaultHandlerName(const TComponent& AComponent, const String& AEventName) {
  // The prefix is dropped in any letter case, but only when something follows it: an event named
  // just "On" keeps its name instead of leaving the component's name alone. KvTCPServer1 with
  // OnExecute gives KvTCPServer1Execute.
  const bool On =
      AEventName.size() > 2 && System::SysUtils::SameText(AEventName.substr(0, 2), "On");
  return AComponent.Name() + AEventName.substr(On ? 2 : 0);
}

// TComponentEditor

TComponentEditor::TComponentEditor() = default;
TComponentEditor::~TComponentEditor() = default;

// Must come before Edit, since TDefaultEditor::Edit uses the component without a null check.
// GetComponentEditor calls it before it returns the editor.
void TComponentEditor::SetComponent(TComponent* AComponent, IDesigner* ADesigner) {
  FComponent = AComponent;
  FDesigner = ADesigner;
}

void TComponentEditor::Edit() {}
void TComponentEditor::ExecuteVerb(int) {}
String TComponentEditor::GetVerb(int) { return ""; }
int TComponentEditor::GetVerbCount() { return 0; }

// TDefaultEditor

const TPropInfo* DefaultEvent(TClass AClass) {
  // The lower the rank the better: OnCreate, OnChange, OnClick, then any other event; among
  // the others the one the inspector lists first.
  static constexpr const char* Preferred[] = {"OnCreate", "OnChange", "OnClick"};
  const TPropInfo* Event = nullptr;
  std::size_t EventRank = std::size(Preferred) + 1;
  for (const TPropInfo* P : GetPropList(AClass)) {
    if (P->PropType()->Kind != tkMethod) continue;
    std::size_t Rank = 0;
    while (Rank < std::size(Preferred) && !System::SysUtils::SameText(P->Name, Preferred[Rank]))
      ++Rank;
    if (Rank < EventRank ||
        (Rank == EventRank && System::SysUtils::CompareText(P->Name, Event->Name) < 0)) {
      Event = P;
      EventRank = Rank;
    }
  }
  return Event;
}

void TDefaultEditor::Edit() {
  const TPropInfo* Event = DefaultEvent(Component()->ClassType());
  if (!Event || !Event->GetStr || !Event->SetStr || !Event->GetStr(Component()).empty()) return;
  Event->SetStr(Component(), DefaultHandlerName(*Component(), Event->Name));
  if (Designer()) Designer()->Modified();
}

// TSelectionEditor

TSelectionEditor::TSelectionEditor() = default;
TSelectionEditor::~TSelectionEditor() = default;
// The base names no units; a selection editor that needs some overrides this.
void TSelectionEditor::RequiresUnits(TGetStrProc) {}

// Finds the record to use when a property chosen on one component is written to another, perhaps
// of a different class. SetOrdValue and SetStrValue call it for each selected component.
const TPropInfo& PropertyOf(const TPersistent& AComponent, const TPropInfo& AProp) {
  const TPropInfo* Own = GetPropInfo(AComponent.ClassType(), AProp.Name);
  // The type must match as well as the name, because a value meant for one type would be misread
  // by the setter of another. Without a match the given record is used.
  return Own && Own->PropType() == AProp.PropType() ? *Own : AProp;
}

// The IDE's choice of editor

std::unique_ptr<TPropertyEditor> GetPropertyEditor(IDesigner* ADesigner,
                                                   const TDesignerSelection& ASelection,
                                                   const TPropInfo* AProp) {
  // The first selected component stands for the whole selection when the editor is chosen. An
  // empty selection gives no class, and the registry is then asked by type and property name
  // alone.
  const TClass ComponentClass = ASelection.empty() ? nullptr : ASelection.front()->ClassType();
  TClass EditorClass =
      DesignRegistry::FindPropertyEditor(AProp->PropType(), ComponentClass, AProp->Name);
  if (!EditorClass) EditorClass = StandardEditorClass(AProp->PropType());
  // A component's name must be unique on its form, so this editor leaves out paMultiSelect. The
  // swap is made only when the choice is TStringProperty itself, so another editor class
  // registered for the property is kept.
  if (EditorClass == TStringProperty::ClassInfo() && ComponentClass &&
      ComponentClass->InheritsFrom(TComponent::ClassInfo()) &&
      System::SysUtils::SameText(AProp->Name, "Name"))
    EditorClass = TComponentNameProperty::ClassInfo();
  auto Editor = CreateEditor<TPropertyEditor>(EditorClass);
  // The editor is tied to its property before anyone else sees it, since its methods cannot work
  // without one.
  Editor->SetPropEntry(ADesigner, ASelection, AProp);
  return Editor;
}

std::unique_ptr<TComponentEditor> GetComponentEditor(TComponent* AComponent, IDesigner* ADesigner) {
  TClass EditorClass = DesignRegistry::FindComponentEditor(AComponent->ClassType());
  // The fallback has no verbs, but its Edit creates a handler for the component's preferred event.
  if (!EditorClass) EditorClass = TDefaultEditor::ClassInfo();
  auto Editor = CreateEditor<TComponentEditor>(EditorClass);
  Editor->SetComponent(AComponent, ADesigner);
  return Editor;
}

// Unlike the two functions above, this one has no fallback class: the caller names the editor, and
// one that is not a TSelectionEditor raises an error.
std::unique_ptr<TSelectionEditor> CreateSelectionEditor(TClass AEditorClass, IDesigner* ADesigner) {
  auto Editor = CreateEditor<TSelectionEditor>(AEditorClass);
  // The designer is the editor's way to the form. The library's own selection editor names no
  // units without it, so it is set before the editor is handed out.
  Editor->SetDesigner(ADesigner);
  return Editor;
}

}  // namespace DesignEditors
