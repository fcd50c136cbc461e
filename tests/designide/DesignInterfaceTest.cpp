// The IDE's design interface: editor registries by package, the standard property editors, the
// object inspector's rows and typing path, the default component editor, and unit init counters.
#include <gtest/gtest.h>

#include <stdexcept>

#include "DesignEditors.hpp"
#include "DesignRegistry.hpp"
#include "FormDesigner.hpp"
#include "ObjectInspector.hpp"
#include "System.Packages.hpp"
#include "UsesClause.hpp"

using namespace System;
using namespace System::Classes;
using namespace System::TypInfo;
using namespace DesignEditors;

namespace {

// A component with one published property of each plain kind.
enum TFixtureKind { fkSmall, fkLarge };
// Indexed by the ordinal of TFixtureKind, so the order must follow the enumeration. The set type
// below uses the same names for its members.
constexpr const char* KindNames[] = {"fkSmall", "fkLarge"};
constexpr TTypeInfo KindInfo{.Kind = tkEnumeration,
                             .Name = "TFixtureKind",
                             .UnitName = "Fixture",
                             .Names = KindNames,
                             .NameCount = 2};
// A set value is a bit mask in which bit N stands for name N: 1 is [fkSmall], 2 is [fkLarge] and 3
// is both.
constexpr TTypeInfo OptionsInfo{.Kind = tkSet,
                                .Name = "TFixtureOptions",
                                .UnitName = "Fixture",
                                .Names = KindNames,
                                .NameCount = 2};
// An event type other than TNotifyEvent, whose handlers a TNotifyEvent cannot take.
constexpr TTypeInfo ErrorEventInfo{
    .Kind = tkMethod, .Name = "TFixtureErrorEvent", .UnitName = "Fixture"};

class TFixture : public TComponent {
  KV_CLASS(TFixture)
 public:
  explicit TFixture(TComponent* AOwner) : TComponent(AOwner) {}
  // Passes each notification on to Next after the base class has had it. That is how the reference
  // learns that its component is being deleted; without the call it would keep a pointer to a
  // destroyed object.
  void Notification(TComponent* AComponent, TOperation AOperation) override {
    TComponent::Notification(AComponent, AOperation);
    Next.Notify(AComponent, AOperation);
  }
  // Holds either a component or the name of one that the form lacks. The published property reads
  // the first through GetOrd and the second through GetStr.
  TComponentReference<TFixture> Next{*this};
  // The starting value equals the default declared in FixtureProps, so a new fixture's row counts
  // as holding its default. Change both together.
  Integer Count = 3;
  Word Port = 0;
  Cardinal Size = 0;
  String Caption;
  bool Active = false;
  TFixtureKind Kind = fkSmall;
  // The bit mask of a TFixtureOptions set, kept as a plain number so that the accessors can copy
  // it unchanged.
  Int64 Options = 0;
  TStringList Lines;
  TNotifyEvent OnChange;
  TNotifyEvent OnClick;
  // Stored like the other events but published with ErrorEventInfo as its type. The inspector goes
  // by the published type, so its handlers are not offered for the TNotifyEvent properties.
  TNotifyEvent OnError;
};

// Builds the entry for a field that is read and written as a number. The setter casts to the
// field's type without a range check, so 65536 written to the Word field Port would become 0; the
// property editor has to refuse such values first. No default is declared, unlike for Count below.
#define KV_ORD_PROP(NAME, TYPE)                                                                \
  {                                                                                            \
    .Name = #NAME, .PropType = TYPE,                                                           \
    .GetOrd = [](const TObject* O) -> Int64 { return static_cast<const TFixture*>(O)->NAME; }, \
    .SetOrd = [](TObject* O, Int64 V) {                                                        \
      auto& F = static_cast<TFixture*>(O)->NAME;                                               \
      F = static_cast<std::remove_reference_t<decltype(F)>>(V);                                \
    }                                                                                          \
  }

// The table is deliberately not in the order the inspector shows: rows come out sorted by name,
// with the events after the other properties. Declaration order still matters to the default
// component editor, which takes OnChange, listed before OnClick.
constexpr TPropInfo FixtureProps[] = {
    {.Name = "Count",
     .PropType = &TypeInfoInteger,
     .GetOrd = [](const TObject* O) -> Int64 { return static_cast<const TFixture*>(O)->Count; },
     .SetOrd = [](TObject* O,
                  Int64 V) { static_cast<TFixture*>(O)->Count = static_cast<Integer>(V); },
     .Default = 3,
     .HasDefault = true},
    KV_ORD_PROP(Port, &TypeInfoWord),
    KV_ORD_PROP(Size, &TypeInfoCardinal),
    KV_ORD_PROP(Active, &TypeInfoBoolean),
    KV_ORD_PROP(Kind, []() -> PTypeInfo { return &KindInfo; }),
    KV_ORD_PROP(Options, []() -> PTypeInfo { return &OptionsInfo; }),
    {.Name = "Caption",
     .PropType = &TypeInfoString,
     .GetStr = [](const TObject* O) { return static_cast<const TFixture*>(O)->Caption; },
     .SetStr = [](TObject* O, const String& V) { static_cast<TFixture*>(O)->Caption = V; }},
    {.Name = "Lines",
     .PropType = &TStringList::ClassInfo,
     .GetOrd = [](const TObject* O) -> Int64 {
       // An object property's number is the address of the object itself. There is no SetOrd, so
       // the list can be changed in place but not replaced by another.
       return reinterpret_cast<Int64>(&static_cast<const TFixture*>(O)->Lines);
     }},
    {.Name = "OnChange",
     .PropType = &TypeInfoNotifyEvent,
     .GetStr =
         [](const TObject* O) { return static_cast<const TFixture*>(O)->OnChange.HandlerName(); },
     .SetStr = [](TObject* O,
                  const String& V) { static_cast<TFixture*>(O)->OnChange.SetHandlerName(V); }},
    {.Name = "OnClick",
     .PropType = &TypeInfoNotifyEvent,
     .GetStr =
         [](const TObject* O) { return static_cast<const TFixture*>(O)->OnClick.HandlerName(); },
     .SetStr = [](TObject* O,
                  const String& V) { static_cast<TFixture*>(O)->OnClick.SetHandlerName(V); }},
    {.Name = "OnError",
     .PropType = []() -> PTypeInfo { return &ErrorEventInfo; },
     .GetStr =
         [](const TObject* O) { return static_cast<const TFixture*>(O)->OnError.HandlerName(); },
     .SetStr = [](TObject* O,
                  const String& V) { static_cast<TFixture*>(O)->OnError.SetHandlerName(V); }},
    {.Name = "Next",
     .PropType = &TFixture::ClassInfo,
     .GetOrd = [](const TObject* O) -> Int64 {
       // The component is handed out as a number, zero when the reference is empty; the name of a
       // missing component travels separately through GetStr and SetStr.
       return reinterpret_cast<NativeInt>(static_cast<const TFixture*>(O)->Next.Get());
     },
     .SetOrd =
         [](TObject* O, Int64 V) {
           // The number is cast straight to a TFixture pointer. Nothing is checked here, so the
           // caller must already know that the component is a TFixture or a descendant.
           static_cast<TFixture*>(O)->Next.Set(
               reinterpret_cast<TFixture*>(static_cast<NativeInt>(V)));
         },
     .GetStr = [](const TObject* O) { return static_cast<const TFixture*>(O)->Next.MissingName(); },
     .SetStr = [](TObject* O,
                  const String& V) { static_cast<TFixture*>(O)->Next.SetMissingName(V); }},
};
// The link to TComponent's information is what brings in the inherited properties: Name and Tag
// appear among the fixture's rows though FixtureProps does not list them.
constexpr TTypeInfo FixtureInfo{.Kind = tkClass,
                                .Name = "TFixture",
                                .UnitName = "Fixture",
                                .Parent = &TComponent::ClassInfo,
                                .Create = [](TObject* AOwner) -> TObject* {
                                  // The new fixture belongs to AOwner. The cast is unchecked, so
                                  // AOwner must be a component or null.
                                  return new TFixture(static_cast<TComponent*>(AOwner));
                                },
                                .Props = FixtureProps,
                                .PropCount = static_cast<int>(std::size(FixtureProps))};
KV_CLASS_IMPL(TFixture, FixtureInfo)

// A descendant, to tell registrations for a class from those for its ancestors.
class TFixtureChild : public TFixture {
  KV_CLASS(TFixtureChild)
 public:
  using TFixture::TFixture;
};
// Declares no properties of its own; those of TFixture are reached through Parent, which is why
// Count can be set on a TFixtureChild as well.
constexpr TTypeInfo FixtureChildInfo{.Kind = tkClass,
                                     .Name = "TFixtureChild",
                                     .UnitName = "Fixture",
                                     .Parent = &TFixture::ClassInfo};
KV_CLASS_IMPL(TFixtureChild, FixtureChildInfo)

// A class of its own that publishes a Count as well, stored at another place than TFixture's.
class TCounter : public TComponent {
  KV_CLASS(TCounter)
 public:
  using TComponent::TComponent;
  // Pushes Count to another offset than in TFixture. It must stay zero: a write made with
  // TFixture's accessor on this class could land in here instead of in Count.
  Int64 Before[4] = {};
  Integer Count = 0;
};
// Same name and type as the fixture's Count, but with accessors that cast to TCounter. An accessor
// works only on the class it was written for.
constexpr TPropInfo CounterProps[] = {{
    .Name = "Count",
    .PropType = &TypeInfoInteger,
    .GetOrd = [](const TObject* O) -> Int64 { return static_cast<const TCounter*>(O)->Count; },
    .SetOrd = [](TObject* O,
                 Int64 V) { static_cast<TCounter*>(O)->Count = static_cast<Integer>(V); },
}};
constexpr TTypeInfo CounterInfo{.Kind = tkClass,
                                .Name = "TCounter",
                                .UnitName = "Fixture",
                                .Parent = &TComponent::ClassInfo,
                                .Props = CounterProps,
                                .PropCount = 1};
KV_CLASS_IMPL(TCounter, CounterInfo)

// Editor classes that differ only in identity, for the registry's choice.
#define KV_FIXTURE_EDITOR(NAME)                                                            \
  class NAME : public TClassProperty {                                                     \
    KV_CLASS(NAME)                                                                         \
  };                                                                                       \
  constexpr TTypeInfo NAME##Info{.Kind = tkClass,                                          \
                                 .Name = #NAME,                                            \
                                 .UnitName = "Fixture",                                    \
                                 .Parent = &TClassProperty::ClassInfo,                     \
                                 .Create = [](TObject*) -> TObject* { return new NAME; }}; \
  KV_CLASS_IMPL(NAME, NAME##Info)
KV_FIXTURE_EDITOR(TEditorA)
KV_FIXTURE_EDITOR(TEditorB)
KV_FIXTURE_EDITOR(TEditorC)
KV_FIXTURE_EDITOR(TEditorD)

// Selection editors that name fixed units and count how often they are asked.
#define KV_UNITS_EDITOR(NAME, FIRST, SECOND)                                               \
  class NAME : public TSelectionEditor {                                                   \
    KV_CLASS(NAME)                                                                         \
   public:                                                                                 \
    static inline int Asked = 0;                                                           \
    void RequiresUnits(TGetStrProc AProc) override {                                       \
      ++Asked;                                                                             \
      AProc(FIRST);                                                                        \
      AProc(SECOND);                                                                       \
    }                                                                                      \
  };                                                                                       \
  constexpr TTypeInfo NAME##Info{.Kind = tkClass,                                          \
                                 .Name = #NAME,                                            \
                                 .UnitName = "Fixture",                                    \
                                 .Parent = &TSelectionEditor::ClassInfo,                   \
                                 .Create = [](TObject*) -> TObject* { return new NAME; }}; \
  KV_CLASS_IMPL(NAME, NAME##Info)
KV_UNITS_EDITOR(TFixtureUnits, "Fixture.Units", "System.Classes")
KV_UNITS_EDITOR(TChildUnits, "system.classes", "Child.Units")

class DesignInterface : public ::testing::Test {
 protected:
  // Gives each test a form root that owns one selected fixture named Fixture1, with a designer on
  // that root and an inspector on the designer.
  DesignInterface() : Designer(&Root) {
    // Owned by Root, which deletes it, so the tests do not delete it themselves. The same holds
    // for the other components they create with &Root.
    Fixture = new TFixture(&Root);
    Fixture->SetName("Fixture1");
    Designer.SetSelections({Fixture});
  }
  // Declared first because the designer is built with its address and the inspector with the
  // designer. Members are destroyed in reverse order, so Root goes last, after both that refer to
  // it.
  TComponent Root{nullptr};
  TFixture* Fixture;
  FormDesigner::TFormDesigner Designer;
  ObjectInspector::TObjectInspector Inspector{Designer};
};

}  // namespace

TEST(DesignRegistry, TheMostSpecificPropertyEditorWins) {
  // Only the address matters: it identifies a package to the registry, and the number itself is
  // not used.
  int Package = 0;
  // Registrations made while this object lives are counted to that package.
  const DesignRegistry::TRegistrationScope Scope(&Package);
  // The registry is shared by all tests in the process, so what is registered here has to be
  // dropped again, even when the test leaves early.
  const TScopeExit Drop([&Package] { DesignRegistry::DropPackage(&Package); });
  const PTypeInfo Strings = TStrings::ClassInfo(), List = TStringList::ClassInfo();
  // A null component class and an empty name stand for any component and any property.
  DesignIntf::RegisterPropertyEditor(Strings, nullptr, "", TEditorA::ClassInfo());
  DesignIntf::RegisterPropertyEditor(List, nullptr, "", TEditorB::ClassInfo());
  DesignIntf::RegisterPropertyEditor(List, TFixture::ClassInfo(), "", TEditorC::ClassInfo());
  DesignIntf::RegisterPropertyEditor(List, TFixture::ClassInfo(), "Lines", TEditorD::ClassInfo());
  struct Case {
    PTypeInfo PropType;
    TClass Component;
    const char* Name;
    TClass Expected;
  };
  // Each case has several registrations that fit, except the first and the last, and expects the
  // narrowest. TStringList descends from TStrings, so List also fits the registration for Strings,
  // but its own type is nearer; a component class outranks none, and a property name outranks
  // both.
  const Case Cases[] = {
      {Strings, TComponent::ClassInfo(), "Any", TEditorA::ClassInfo()},    // only the ancestor fits
      {List, TComponent::ClassInfo(), "Any", TEditorB::ClassInfo()},       // nearer type
      {List, TFixture::ClassInfo(), "Other", TEditorC::ClassInfo()},       // component class
      {List, TFixtureChild::ClassInfo(), "Other", TEditorC::ClassInfo()},  // inherited class
      {List, TFixture::ClassInfo(), "lines", TEditorD::ClassInfo()},       // name, ignoring case
      {TypeInfoInteger(), TFixture::ClassInfo(), "Lines", nullptr},        // other type: none
  };
  for (const Case& C : Cases)
    EXPECT_EQ(DesignRegistry::FindPropertyEditor(C.PropType, C.Component, C.Name), C.Expected)
        << C.PropType->Name << " on " << C.Component->Name << "." << C.Name;

  // Among equal registrations the later one wins.
  DesignIntf::RegisterPropertyEditor(List, nullptr, "", TEditorA::ClassInfo());
  // TEditorB was registered for exactly the same type, component and name, and has now been
  // overtaken.
  EXPECT_EQ(DesignRegistry::FindPropertyEditor(List, TComponent::ClassInfo(), "X"),
            TEditorA::ClassInfo());
}

TEST(DesignRegistry, APackagesRegistrationsGoWithIt) {
  int PackageA = 0, PackageB = 0;
  {
    // The block matters: its end closes the scope, so the next registrations can go to another
    // package and CurrentPackage is null afterwards.
    DesignRegistry::TRegistrationScope Scope(&PackageA);
    DesignIntf::RegisterPropertyEditor(TStringList::ClassInfo(), nullptr, "",
                                       TEditorA::ClassInfo());
    DesignIntf::RegisterComponentEditor(TFixture::ClassInfo(), TDefaultEditor::ClassInfo());
    DesignIntf::RegisterSelectionEditor(TFixture::ClassInfo(), TSelectionEditor::ClassInfo());
    DesignIntf::RegisterComponents("Fixtures", {TFixture::ClassInfo()});
  }
  {
    DesignRegistry::TRegistrationScope Scope(&PackageB);
    DesignIntf::RegisterComponents("Fixtures", {TFixtureChild::ClassInfo()});
  }
  EXPECT_EQ(DesignRegistry::CurrentPackage(), nullptr);
  // One for each of the four Register calls in the first block.
  EXPECT_EQ(DesignRegistry::RegistrationCount(&PackageA), 4);
  // Both packages name the page "Fixtures", and the page is shared, not doubled. The size is
  // asserted because the next line reads the first page.
  ASSERT_EQ(DesignRegistry::PalettePages().size(), 1u);
  EXPECT_EQ(DesignRegistry::PalettePages()[0].Classes.size(), 2u);
  EXPECT_EQ(DesignRegistry::FindComponentClass("tfixture"), TFixture::ClassInfo());

  DesignRegistry::DropPackage(&PackageA);
  EXPECT_EQ(DesignRegistry::RegistrationCount(&PackageA), 0);
  EXPECT_EQ(DesignRegistry::FindPropertyEditor(TStringList::ClassInfo(), nullptr, "X"), nullptr);
  EXPECT_EQ(DesignRegistry::FindComponentEditor(TFixture::ClassInfo()), nullptr);
  // Asked for the child class, for which nothing was registered, so a registration left over for
  // its ancestor TFixture would show up here.
  EXPECT_EQ(DesignRegistry::FindSelectionEditor(TFixtureChild::ClassInfo()), nullptr);
  EXPECT_EQ(DesignRegistry::FindComponentClass("TFixture"), nullptr);
  // Package B's class stays although package A, which registered on the same page first, is gone.
  EXPECT_EQ(DesignRegistry::FindComponentClass("TFixtureChild"), TFixtureChild::ClassInfo());
  DesignRegistry::DropPackage(&PackageB);
  // A page disappears with the last class on it.
  EXPECT_TRUE(DesignRegistry::PalettePages().empty());
}

TEST_F(DesignInterface, TheInspectorShowsEveryKindThroughItsStandardEditor) {
  // The fields are set directly, past the inspector, so that any modified mark at the end could
  // only come from reading the rows.
  Fixture->Count = -5;
  Fixture->Port = 8080;
  Fixture->Caption = "a, b";
  Fixture->Active = true;
  Fixture->Kind = fkLarge;
  Fixture->Options = 3;
  Fixture->OnChange.SetHandlerName("Fixture1Change");
  std::vector<String> Lines;
  for (const auto& Row : Inspector.Rows()) Lines.push_back(ObjectInspector::FormatRow(Row));
  // The rows sort by name, properties first and events after them. Options holds 3, bits 0 and 1,
  // so both members are listed, and the object property shows its class in parentheses.
  const std::vector<String> Expected = {"Active = True",
                                        "Caption = a, b",
                                        "Count = -5",
                                        "Kind = fkLarge",
                                        "Lines = (TStringList)",
                                        "Name = Fixture1",
                                        "Next = ",
                                        "Options = [fkSmall,fkLarge]",
                                        "Port = 8080",
                                        "Size = 0",
                                        "Tag = 0",
                                        "OnChange = Fixture1Change",
                                        "OnClick = ",
                                        "OnError = "};
  EXPECT_EQ(Lines, Expected);
  EXPECT_FALSE(Designer.IsModified());
}

TEST_F(DesignInterface, TypingGoesThroughTheEditorAndMarksTheForm) {
  struct Case {
    const char* Property;
    const char* Text;
    const char* Shown;  // null: the text is refused and the value stays
  };
  // Numbers may be hexadecimal with a dollar sign, so $50 is 80, and may have leading spaces and a
  // plus, but no tab and no exponent. 4294967376 is 2^32 + 80 and would turn into 80 if cut to 32
  // bits, so its refusal shows that the range is checked before the value is narrowed. Names of
  // enumeration members ignore letter case and come back as declared, while a string keeps its
  // spaces.
  const Case Cases[] = {
      {"Count", "$50", "80"},
      {"Count", "1e2", nullptr},
      {"Count", "4294967376", nullptr},
      {"Port", "65535", "65535"},
      {"Port", "65536", nullptr},
      {"Port", "-1", nullptr},
      {"Size", "$FFFFFFFF", "4294967295"},
      {"Size", " +7", "7"},
      {"Size", "4294967296", nullptr},
      {"Size", "-1", nullptr},
      {"Size", "\t7", nullptr},
      {"Active", "false", "False"},
      {"Active", "maybe", nullptr},
      {"Kind", "FKLARGE", "fkLarge"},
      {"Options", "[fkLarge]", "[fkLarge]"},
      {"Options", "[]", "[]"},
      {"Options", "[fkHuge]", nullptr},
      {"Caption", " x ", " x "},
      {"OnChange", "Fixture1Changed", "Fixture1Changed"},
      {"OnChange", "", ""},
      {"OnChange", "not a name", nullptr},
  };
  for (const Case& C : Cases) {
    // Cleared for each case, so that the mark tells about this value alone and not about an
    // earlier one.
    Designer.ClearModified();
    const String Before = Inspector.GetValue(C.Property);
    if (C.Shown) {
      Inspector.SetValue(C.Property, C.Text);
      EXPECT_EQ(Inspector.GetValue(C.Property), C.Shown) << C.Property << " <- " << C.Text;
      EXPECT_TRUE(Designer.IsModified()) << C.Property << " <- " << C.Text;
    } else {
      // A refusal must come before anything is written: the old value stays and the form does not
      // count as modified.
      EXPECT_THROW(Inspector.SetValue(C.Property, C.Text), DesignIntf::EPropertyError)
          << C.Property << " <- " << C.Text;
      EXPECT_EQ(Inspector.GetValue(C.Property), Before);
      EXPECT_FALSE(Designer.IsModified());
    }
  }
}

TEST_F(DesignInterface, ARefusedTextNamesThePropertyAndWhatItTakes) {
  (new TComponent(&Root))->SetName("Plain");
  struct Case {
    const char* Property;
    const char* Text;
    const char* Message;
  };
  // The message states what the property accepts, taken from its type, so "abc" and 65536 give the
  // same text for Port. For Next it tells a name the form lacks from a component of the wrong
  // class.
  const Case Cases[] = {
      {"Count", "abc", "Fixture1.Count takes a whole number from -2147483648 to 2147483647"},
      {"Port", "65536", "Fixture1.Port takes a whole number from 0 to 65535"},
      {"Port", "abc", "Fixture1.Port takes a whole number from 0 to 65535"},
      {"Size", "-1", "Fixture1.Size takes a whole number from 0 to 4294967295"},
      {"Active", "maybe", "Fixture1.Active takes False or True"},
      {"Kind", "fkHuge", "Fixture1.Kind takes fkSmall or fkLarge"},
      {"Options", "fkLarge",
       "Fixture1.Options takes members in brackets, such as [] or [fkSmall], each of fkSmall or "
       "fkLarge"},
      {"Options", "[fkHuge]",
       "Fixture1.Options takes members in brackets, such as [] or [fkSmall], each of fkSmall or "
       "fkLarge"},
      {"OnChange", "not a name",
       "Fixture1.OnChange takes the name of a TNotifyEvent handler, or nothing for none; 'not a "
       "name' is not an identifier: it starts with a letter or _ and holds only letters, digits "
       "and _"},
      {"Next", "Nowhere",
       "Fixture1.Next takes a TFixture of the form; the form has no component 'Nowhere'"},
      {"Next", "Plain", "Fixture1.Next takes a TFixture of the form; Plain is a TComponent"},
  };
  for (const Case& C : Cases) {
    // Caught by hand because the wording is compared as well as the type of the exception.
    try {
      Inspector.SetValue(C.Property, C.Text);
      ADD_FAILURE() << C.Property << " took " << C.Text;
    } catch (const DesignIntf::EPropertyError& E) {
      EXPECT_STREQ(E.what(), C.Message);
    }
  }
}

TEST_F(DesignInterface, AClassPropertyTakesTypingButLeavesTheObjectAlone) {
  Fixture->Lines.Add("kept");
  auto Editor = Inspector.EditorFor("Lines");
  // The property can be edited for several components and opened into sub-properties, and it is
  // neither read-only nor tied to a dialog.
  const DesignIntf::TPropertyAttributes Attributes = Editor->GetAttributes();
  EXPECT_TRUE(Attributes.Contains(DesignIntf::paMultiSelect));
  EXPECT_TRUE(Attributes.Contains(DesignIntf::paSubProperties));
  EXPECT_FALSE(Attributes.Contains(DesignIntf::paReadOnly));
  EXPECT_FALSE(Attributes.Contains(DesignIntf::paDialog));
  // The text is accepted and the form marked as modified, but there is no way to turn it into a
  // list, so the contents stay as they were.
  Inspector.SetValue("Lines", "anything");
  EXPECT_TRUE(Designer.IsModified());
  EXPECT_EQ(Fixture->Lines.CommaText(), "kept");
  // The editor's number is the address of the fixture's own list, as the property's GetOrd returns
  // it, not that of a copy.
  EXPECT_EQ(reinterpret_cast<TStringList*>(Editor->GetOrdValue()), &Fixture->Lines);
}

TEST_F(DesignInterface, UnknownPropertiesAndComponentsAreNamed) {
  try {
    Inspector.GetValue("Colour");
    FAIL() << "no error";
  } catch (const DesignIntf::EPropertyError& E) {
    EXPECT_STREQ(E.what(),
                 "Unknown property 'Colour' of Fixture1 (TFixture)");  // no name is near
  }
  Root.SetName("Form1");
  EXPECT_THROW(Designer.SelectComponent("Fixture2"), DesignIntf::EPropertyError);
  // Component names are matched without regard to letter case.
  EXPECT_EQ(Designer.SelectComponent("FIXTURE1"), Fixture);
}

TEST_F(DesignInterface, ASeveralComponentSelectionShowsTheirSharedProperties) {
  auto* Other = new TFixtureChild(&Root);
  Other->SetName("Fixture2");
  // Root is a plain TComponent, so it shares only inherited properties with the two fixtures.
  Designer.SetSelections({Fixture, Other, &Root});
  std::vector<String> Names;
  for (const auto& Row : Inspector.Rows()) Names.push_back(Row.Name);
  EXPECT_EQ(Names, (std::vector<String>{"Tag"}));  // a name belongs to one component
  Designer.SetSelections({Fixture, Other});
  // One typed value goes to every selected component, including the one whose class inherits the
  // property.
  Inspector.SetValue("Count", "7");
  EXPECT_EQ(Fixture->Count, 7);
  EXPECT_EQ(Other->Count, 7);
}

TEST_F(DesignInterface, RowsCarryTheirPageKindTypeAndWhetherTheyHoldTheDefault) {
  Fixture->Count = 3;  // the declared default
  Fixture->Port = 21;  // declared without a default: never bold
  // An event holds its default only while it has no handler, so this is the one row in the table
  // below that is off its default.
  Fixture->OnClick.SetHandlerName("Fixture1Click");
  struct Case {
    const char* Name;
    ObjectInspector::TInspectorPage Page;
    // Follows from the type: numbers and strings are plain text, Boolean and enumerations offer a
    // list of values, and a component property is a reference, unlike an object the component
    // holds itself.
    ObjectInspector::TRowKind Kind;
    const char* TypeName;
    bool IsDefault;
  };
  using enum ObjectInspector::TInspectorPage;
  using enum ObjectInspector::TRowKind;
  const Case Cases[] = {
      {"Count", ipProperties, rkText, "Integer", true},
      {"Port", ipProperties, rkText, "Word", true},
      {"Active", ipProperties, rkValueList, "Boolean", true},
      {"Kind", ipProperties, rkValueList, "TFixtureKind", true},
      {"Caption", ipProperties, rkText, "string", true},
      {"Lines", ipProperties, rkObject, "TStringList", true},
      {"Next", ipProperties, rkReference, "TFixture", true},
      {"OnChange", ipEvents, rkEvent, "TNotifyEvent", true},
      {"OnClick", ipEvents, rkEvent, "TNotifyEvent", false},
  };
  // Kept in a variable because the loop holds iterators into it; a separate call for begin and end
  // would give iterators into two different lists.
  const auto Rows = Inspector.Rows();
  for (const Case& C : Cases) {
    const auto Row =
        std::find_if(Rows.begin(), Rows.end(), [&](auto& R) { return R.Name == C.Name; });
    // Has to stop the test on failure, since the lines below read through the iterator.
    ASSERT_NE(Row, Rows.end()) << C.Name;
    EXPECT_EQ(Row->Page, C.Page) << C.Name;
    EXPECT_EQ(Row->Kind, C.Kind) << C.Name;
    EXPECT_EQ(Row->TypeName, C.TypeName) << C.Name;
    EXPECT_EQ(Row->IsDefault, C.IsDefault) << C.Name;
  }
  EXPECT_EQ(Inspector.Rows(ipEvents).size(), 3u);

  // Each kind away from its default.
  Fixture->Count = 4;
  Fixture->Caption = "x";
  Fixture->Lines.Add("x");
  auto* Other = new TFixture(&Root);
  Other->SetName("Fixture2");
  Fixture->Next.Set(Other);
  // Each has left its default in its own way: Count is 4 instead of the declared 3, the string and
  // the list are no longer empty, and the reference is set.
  for (const auto& Row : Inspector.Rows())
    if (Row.Name == "Count" || Row.Name == "Caption" || Row.Name == "Lines" || Row.Name == "Next") {
      EXPECT_FALSE(Row.IsDefault) << Row.Name;
    }
}

TEST_F(DesignInterface, AnEventOffersTheFormsHandlersOfItsTypeAndADoubleClickNamesOne) {
  auto* Other = new TFixture(&Root);
  Other->SetName("Fixture2");
  Other->OnChange.SetHandlerName("Shared");
  Other->OnClick.SetHandlerName("shared");  // the same handler, in other letters
  Other->OnError.SetHandlerName("Fixture2Error");
  const auto Events = Inspector.Rows(ObjectInspector::TInspectorPage::ipEvents);
  ASSERT_EQ(Events.size(), 3u);
  EXPECT_EQ(Events[0].Name, "OnChange");
  // Shared and shared are one handler, listed once in the spelling met first. Fixture2Error is
  // missing because it belongs to an event of another type.
  EXPECT_EQ(Events[0].Values, (std::vector<String>{"Shared"}));
  EXPECT_EQ(Events[2].Values, (std::vector<String>{"Fixture2Error"}));

  // Edit stands for the double click. The new name is the component's name and the event's without
  // its On: Fixture1 and Click.
  Inspector.Edit("OnClick");
  EXPECT_EQ(Fixture->OnClick.HandlerName(), "Fixture1Click");
  EXPECT_TRUE(Designer.IsModified());
  Inspector.SetValue("OnClick", "Shared");
  Inspector.Edit("OnClick");  // a handler already named stays
  EXPECT_EQ(Fixture->OnClick.HandlerName(), "Shared");
}

TEST_F(DesignInterface, AReferenceTakesAComponentOfItsClassByNameAndKeepsOneTheFormLacks) {
  auto* Other = new TFixtureChild(&Root);
  Other->SetName("Fixture2");
  (new TComponent(&Root))->SetName("Plain");
  Root.SetName("Form1");
  // Fetches the rows afresh on each call and returns a copy, so every check sees the current
  // state. It throws if the row is missing, as there would be nothing to return.
  const auto Next = [&] {
    for (const auto& Row : Inspector.Rows())
      if (Row.Name == "Next") return Row;
    throw std::logic_error("no Next row");
  };
  EXPECT_EQ(Next().Values, (std::vector<String>{"Fixture2"}));  // itself and Plain left out

  // Typed in lower case but shown in the component's own spelling, since the value read back is
  // the name of the component found.
  Inspector.SetValue("Next", "fixture2");
  EXPECT_EQ(Fixture->Next.Get(), Other);
  EXPECT_EQ(Inspector.GetValue("Next"), "Fixture2");
  // A component of another class, a name the form lacks and the form itself, which is a plain
  // TComponent here. After each refusal the earlier reference must still stand.
  for (const char* Refused : {"Plain", "Nowhere", "Form1"}) {
    EXPECT_THROW(Inspector.SetValue("Next", Refused), DesignIntf::EPropertyError) << Refused;
    EXPECT_EQ(Fixture->Next.Get(), Other) << Refused;
  }
  // The reference keeps the component and not its name, so a new name shows at once.
  Other->SetName("Renamed");
  EXPECT_EQ(Inspector.GetValue("Next"), "Renamed");
  // The deletion reaches the fixture's Notification, which lets Next drop the pointer; reading the
  // property afterwards must not touch the deleted object.
  delete Other;
  EXPECT_EQ(Inspector.GetValue("Next"), "");

  Fixture->Next.SetMissingName("Elsewhere");  // as a form file named it
  EXPECT_EQ(Inspector.GetValue("Next"), "Elsewhere");
  // A name without a component still counts as a value, so the row is off its default until the
  // name is cleared.
  EXPECT_FALSE(Next().IsDefault);
  // An empty text clears the missing name as well as a component.
  Inspector.SetValue("Next", "");
  EXPECT_EQ(Inspector.GetValue("Next"), "");
  EXPECT_TRUE(Next().IsDefault);
}

TEST_F(DesignInterface, SeveralSelectedShowWhatTheyShareAndTakeATypedValueEach) {
  auto* Other = new TFixture(&Root);
  Other->SetName("Fixture2");
  auto* Counter = new TCounter(&Root);
  Counter->SetName("Counter1");
  Fixture->Caption = "same";
  Other->Caption = "same";
  Other->Count = 9;
  Designer.SetSelections({Fixture, Other});
  for (const auto& Row : Inspector.Rows()) {
    if (Row.Name == "Caption") {
      EXPECT_EQ(Row.Value, "same");
    }
    if (Row.Name == "Count") {
      // The two hold 3 and 9, so the row is marked as differing and shows no value instead of
      // picking one.
      EXPECT_TRUE(Row.Differs);
      EXPECT_EQ(Row.Value, "");
      EXPECT_FALSE(Row.IsDefault);  // one of them is off its default
    }
  }
  Designer.SetSelections({Fixture, Counter});
  // The two classes have only the property's name and type in common, so the value must be written
  // through each component's own property information.
  Inspector.SetValue("Count", "7");
  EXPECT_EQ(Fixture->Count, 7);
  EXPECT_EQ(Counter->Count, 7);
  // Joined with a bitwise or, the four are zero only if each one is.
  EXPECT_EQ(Counter->Before[0] | Counter->Before[1] | Counter->Before[2] | Counter->Before[3], 0);
}

TEST_F(DesignInterface, TheUsesClauseAsksEachEditorOnceAndNamesEachUnitOnce) {
  int Package = 0;
  const DesignRegistry::TRegistrationScope Scope(&Package);
  const TScopeExit Drop([&Package] { DesignRegistry::DropPackage(&Package); });
  DesignIntf::RegisterSelectionEditor(TFixture::ClassInfo(), TFixtureUnits::ClassInfo());
  DesignIntf::RegisterSelectionEditor(TFixtureChild::ClassInfo(), TChildUnits::ClassInfo());
  auto* Child = new TFixtureChild(&Root);
  // Not owned by Root directly, so finding it means going down through the owned components.
  new TFixture(Child);  // owned in turn by a component on the form
  new TFixture(&Root);
  // The counters are static and outlive a test, so they are set back before counting.
  TFixtureUnits::Asked = TChildUnits::Asked = 0;
  // TFixtureUnits names its two units first; then TChildUnits names "system.classes", which is
  // already there in other letters and is skipped, and adds Child.Units. The form holds three
  // plain fixtures and a child, yet each editor is asked once.
  EXPECT_EQ(UsesClause::RequiredUnits(Designer),
            (std::vector<String>{"Fixture.Units", "System.Classes", "Child.Units"}));
  EXPECT_EQ(TFixtureUnits::Asked, 1);
  EXPECT_EQ(TChildUnits::Asked, 1);
}

// The fixture declares OnClick after OnChange; OnChange still comes first.
TEST_F(DesignInterface, TheDefaultEditorGivesTheDefaultEventAHandler) {
  // No component editor is registered for TFixture here, so the default one is returned.
  auto Editor = GetComponentEditor(Fixture, &Designer);
  EXPECT_EQ(Editor->ClassType(), TDefaultEditor::ClassInfo());
  EXPECT_EQ(Editor->GetVerbCount(), 0);
  Editor->Edit();
  EXPECT_EQ(Fixture->OnChange.HandlerName(), "Fixture1Change");
  EXPECT_EQ(Fixture->OnClick.HandlerName(), "");
  EXPECT_TRUE(Designer.IsModified());
  Fixture->OnChange.SetHandlerName("Mine");
  // An event that already has a handler keeps it; a second Edit does not put the generated name
  // back.
  Editor->Edit();
  EXPECT_EQ(Fixture->OnChange.HandlerName(), "Mine");
}

TEST(UnitEntries, AUnitInitialisedTwiceWorksOnceAndFinalisesWithTheLastUndo) {
  // The entries' functions capture nothing, so the log they write to has to be static. It then
  // outlives the test and is cleared first in case the test is run again in the same process.
  static std::vector<String> Log;
  Log.clear();
  // Each unit has a counter of how often it is initialised. Its Init runs when the counter leaves
  // 0 and its Fini when it is back at 0.
  static int CountA = 0, CountB = 0, CountC = 0;
  static const Packages::TUnitEntry A{.Name = "A",
                                      .InitCount = &CountA,
                                      .Init = [] { Log.push_back("init A"); },
                                      .Fini = [] { Log.push_back("fini A"); }};
  static const Packages::TUnitEntry B{.Name = "B",
                                      .InitCount = &CountB,
                                      .Init = [] { Log.push_back("init B"); },
                                      .Fini = [] { Log.push_back("fini B"); }};
  static const Packages::TUnitEntry C{
      .Name = "C", .InitCount = &CountC, .Init = [] { throw std::runtime_error("C failed"); }};
  const Packages::TUnitEntry* const Units[] = {&A, &B, &C};
  // Records how many of the table's units, from the front, this package has initialised, and so
  // how many FinalizePackage has to undo.
  int Initialized = 0;
  const Packages::TPackageInfoTable Table{.Units = Units,
                                          .UnitCount = 3,
                                          .TypeTable = nullptr,
                                          .TypeCount = 0,
                                          .UnitNames = nullptr,
                                          .UnitNameCount = 0,
                                          .InitializedCount = &Initialized};

  Packages::InitializeUnit(A);  // another path got there first
  // A is at 1 already and goes to 2 without running Init again, B goes to 1 and runs, and C
  // throws. The count therefore stops at 2, and C's own counter stays at 0.
  EXPECT_THROW(Packages::InitializePackage(Table), std::runtime_error);
  EXPECT_EQ(Initialized, 2);
  EXPECT_EQ(CountA, 2);
  EXPECT_EQ(CountC, 0);
  // Undoes the two units in reverse: B drops to 0 and runs Fini, while A only drops from 2 to 1,
  // because the earlier initialisation still holds it.
  Packages::FinalizePackage(Table);
  EXPECT_EQ(Initialized, 0);
  EXPECT_EQ(CountA, 1);
  EXPECT_EQ(CountB, 0);
  Packages::FinalizeUnit(A);
  Packages::FinalizeUnit(A);  // not initialised: left alone
  EXPECT_EQ(CountA, 0);
  // Each function ran once, and A's Fini came last, with the undo that took its counter to 0.
  EXPECT_EQ(Log, (std::vector<String>{"init A", "init B", "fini B", "fini A"}));
}

TEST(UnitEntries, TheInfoTableExportIsMappedOntoALegalSymbol) {
  // The @ cannot stand in a C++ identifier, so it is left out of the symbol; a name that is
  // already legal stays as it is.
  EXPECT_EQ(Packages::ExportSymbolName("@GetPackageInfoTable"), "GetPackageInfoTable");
  EXPECT_EQ(Packages::ExportSymbolName("Initialize"), "Initialize");
}
