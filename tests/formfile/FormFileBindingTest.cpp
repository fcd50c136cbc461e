// Binding form files to live components: every kind of published property is set from the file,
// unknown classes and properties survive, and only a changed property is rewritten.
#include <gtest/gtest.h>

#include <memory>

#include "FormFileBinding.hpp"
#include "FormFileReader.hpp"
#include "FormFileWriter.hpp"

using namespace System;
using namespace System::Classes;
using namespace System::TypInfo;
using namespace FormFile;
using FormFileBinding::TFormBinding;

namespace {

// An item without a Port line keeps 7, while the property's default is 0. The two differ on
// purpose: once the items are rewritten, 7 has to be written out although nobody set it.
class TTestItem : public TCollectionItem {
  KV_CLASS(TTestItem)
 public:
  using TCollectionItem::TCollectionItem;
  String IP;
  Word Port = 7;  // a new item starts with a port that is not its property's default
};

// The values index ModeNames, so both must keep the same order.
enum TTestMode : std::uint8_t { tmOff, tmOn, tmAuto };

// Has one field for each kind of property that the binding handles; GadgetProps publishes them.
// Items and Lines are part of the object, while Buddy only points at another gadget and does not
// own it.
class TTestGadget : public TComponent {
  KV_CLASS(TTestGadget)
 public:
  // Giving the collection its item class is what makes Add return a TTestItem, on which the casts
  // in the tests rely.
  explicit TTestGadget(TComponent* AOwner) : TComponent(AOwner), Items(TTestItem::ClassInfo()) {}
  Word Port = 0;
  TTestMode Mode = tmOff;
  // One bit for each entry of OptionNames, counted from the lowest.
  Int64 Options = 0;
  String Caption;
  TNotifyEvent OnRun;
  TCollection Items;
  TStringList Lines;
  TTestGadget* Buddy = nullptr;
};

// Publishes nothing beyond what TComponent does, so a line such as OldCreateOrder in the form is
// unknown to it and has to survive as text.
class TTestRoot : public TComponent {
  KV_CLASS(TTestRoot)
 public:
  using TComponent::TComponent;
};

constexpr const char* ModeNames[] = {"tmOff", "tmOn", "tmAuto"};
constexpr TTypeInfo ModeInfo{.Kind = tkEnumeration,
                             .Name = "TTestMode",
                             .UnitName = "Test",
                             .Names = ModeNames,
                             .NameCount = 3};
// The position is the bit number: toFast is 1, toQuiet 2 and toSafe 4.
constexpr const char* OptionNames[] = {"toFast", "toQuiet", "toSafe"};
constexpr TTypeInfo OptionsInfo{.Kind = tkSet,
                                .Name = "TTestOptions",
                                .UnitName = "Test",
                                .Names = OptionNames,
                                .NameCount = 3};
constexpr TTypeInfo CollectionTypeInfo{
    .Kind = tkClass, .Name = "TCollection", .UnitName = "System.Classes"};

// The cast is unchecked, so an accessor may only be handed an object of the class whose table it
// stands in.
template <class C>
C* As(TObject* O) {
  return static_cast<C*>(O);
}
template <class C>
const C* As(const TObject* O) {
  return static_cast<const C*>(O);
}

// Ordinals go through GetOrd and SetOrd as Int64, strings through GetStr and SetStr. The setter
// for Port simply cuts the value down to a Word, so a value out of range must be refused before it
// gets there.
constexpr TPropInfo ItemProps[] = {
    {.Name = "IP",
     .PropType = &TypeInfoString,
     .GetStr = [](const TObject* O) { return As<TTestItem>(O)->IP; },
     .SetStr = [](TObject* O, const String& V) { As<TTestItem>(O)->IP = V; }},
    {.Name = "Port",
     .PropType = &TypeInfoWord,
     .GetOrd = [](const TObject* O) -> Int64 { return As<TTestItem>(O)->Port; },
     .SetOrd = [](TObject* O, Int64 V) { As<TTestItem>(O)->Port = static_cast<Word>(V); },
     .HasDefault = true},
};
constexpr TTypeInfo ItemInfo{.Kind = tkClass,
                             .Name = "TTestItem",
                             .UnitName = "Test",
                             .Parent = &TCollectionItem::ClassInfo,
                             .Create = [](TObject* AOwner) -> TObject* {
                               // The owner is taken to be the collection; an item created with any
                               // other owner would break this cast.
                               return new TTestItem(static_cast<TCollection*>(AOwner));
                             },
                             .Props = ItemProps,
                             .PropCount = 2};

PTypeInfo ModeType() { return &ModeInfo; }
PTypeInfo OptionsType() { return &OptionsInfo; }
PTypeInfo CollectionType() { return &CollectionTypeInfo; }
// Declared ahead because the tables form a circle: GadgetProps needs the type of Buddy, which is
// GadgetInfo, which in turn points at GadgetProps. A function can be named before the data it
// returns exists.
PTypeInfo GadgetType();

// The order here is the order in which newly stored properties are written, and the expected texts
// below depend on it. PropCount in GadgetInfo has to follow when an entry is added or removed.
constexpr TPropInfo GadgetProps[] = {
    {.Name = "Port",
     .PropType = &TypeInfoWord,
     .GetOrd = [](const TObject* O) -> Int64 { return As<TTestGadget>(O)->Port; },
     .SetOrd = [](TObject* O, Int64 V) { As<TTestGadget>(O)->Port = static_cast<Word>(V); },
     .HasDefault = true},
    {.Name = "Mode",
     .PropType = &ModeType,
     .GetOrd = [](const TObject* O) -> Int64 { return As<TTestGadget>(O)->Mode; },
     .SetOrd = [](TObject* O, Int64 V) { As<TTestGadget>(O)->Mode = static_cast<TTestMode>(V); },
     .HasDefault = true},
    {.Name = "Options",
     .PropType = &OptionsType,
     .GetOrd = [](const TObject* O) -> Int64 { return As<TTestGadget>(O)->Options; },
     .SetOrd = [](TObject* O, Int64 V) { As<TTestGadget>(O)->Options = V; },
     .HasDefault = true},
    {.Name = "Caption",
     .PropType = &TypeInfoString,
     .GetStr = [](const TObject* O) { return As<TTestGadget>(O)->Caption; },
     .SetStr = [](TObject* O, const String& V) { As<TTestGadget>(O)->Caption = V; }},
    {.Name = "OnRun",
     .PropType = &TypeInfoNotifyEvent,
     .GetStr = [](const TObject* O) { return As<TTestGadget>(O)->OnRun.HandlerName(); },
     .SetStr = [](TObject* O, const String& V) { As<TTestGadget>(O)->OnRun.SetHandlerName(V); }},
    {.Name = "Items",
     .PropType = &CollectionType,
     .GetOrd = [](const TObject* O) -> Int64 {
       // An object property is passed as its address in an Int64. Items and Lines have no setter:
       // the object stays the same and is filled in place.
       return reinterpret_cast<NativeInt>(&As<TTestGadget>(O)->Items);
     }},
    {.Name = "Lines",
     .PropType = &TStringList::ClassInfo,
     .GetOrd = [](const TObject* O) -> Int64 {
       return reinterpret_cast<NativeInt>(&As<TTestGadget>(O)->Lines);
     }},
    {.Name = "Buddy",
     .PropType = &GadgetType,
     .GetOrd = [](const TObject* O) -> Int64 {
       return reinterpret_cast<NativeInt>(As<TTestGadget>(O)->Buddy);
     },
     .SetOrd =
         [](TObject* O, Int64 V) {
           // Unlike Items and Lines, Buddy is a reference that can be replaced, so it has a
           // setter; 0 becomes a null pointer.
           As<TTestGadget>(O)->Buddy = reinterpret_cast<TTestGadget*>(static_cast<NativeInt>(V));
         }},
};
constexpr TTypeInfo GadgetInfo{.Kind = tkClass,
                               .Name = "TTestGadget",
                               .UnitName = "Test",
                               .Parent = &TComponent::ClassInfo,
                               .Create = [](TObject* AOwner) -> TObject* {
                                 return new TTestGadget(static_cast<TComponent*>(AOwner));
                               },
                               .Props = GadgetProps,
                               .PropCount = 8};
// There is no Create, as Load makes the root itself and the binding only fills it.
constexpr TTypeInfo RootInfo{
    .Kind = tkClass, .Name = "TTestRoot", .UnitName = "Test", .Parent = &TComponent::ClassInfo};
PTypeInfo GadgetType() { return &GadgetInfo; }

// Ignores case in the class name. Null means that no such class is known, and the object is then
// kept as text, as Widget1 is.
TClass FindTestClass(const String& AName) {
  return SysUtils::SameText(AName, "TTestGadget") ? &GadgetInfo : nullptr;
}

// A data module with a gadget of every property kind and things no class here knows.
const String Form =
    "object Module1: TModule1\n"
    "  OldCreateOrder = False\n"
    "  Tag = 3\n"
    "  object Gadget1: TTestGadget\n"
    "    Port = 80\n"
    "    Mode = tmAuto\n"
    "    Options = [toFast, toSafe]\n"
    "    Caption = 'It''s '#233'!'\n"
    "    OnRun = Gadget1Run\n"
    "    Items = <\n"
    "      item\n"
    "        IP = '0.0.0.0'\n"
    "        Port = 80\n"
    "      end\n"
    "      item\n"
    "        IP = 'localhost'\n"
    "      end>\n"
    "    Lines.Strings = (\n"
    "      'one'\n"
    "      'two')\n"
    "    Buddy = Gadget2\n"
    "    Flavour = Unknown.Value\n"
    "  end\n"
    "  object Widget1: TNobodyKnowsThis\n"
    "    Colour = $00FF00\n"
    "    object Gadget2: TTestGadget\n"
    "    end\n"
    "  end\n"
    "end\n";

class FormFileBindingTest : public ::testing::Test {
 protected:
  // The document and the root have to be in place before the binding, which works on both. Errors
  // from reading and from binding pass through to the caller, and the refusal tests catch them
  // here.
  void Load(const String& AText) {
    FDocument = FormFileReader::ReadForm(AText);
    FRoot = std::make_unique<TTestRoot>(nullptr);
    FBinding = std::make_unique<TFormBinding>(FDocument, *FRoot, &FindTestClass);
  }
  // Looks among the root's own components, so Gadget2 is found only because it belongs to the root
  // although the file nests it in Widget1.
  TTestGadget& Gadget(const char* AName) {
    auto* Found = dynamic_cast<TTestGadget*>(FRoot->FindComponent(AName));
    EXPECT_NE(Found, nullptr) << AName;
    return *Found;
  }
  // Changes to live components reach the document only through Store; writing without it would
  // give the text as last stored.
  String Saved() {
    FBinding->Store();
    return FormFileWriter::WriteForm(FDocument);
  }

  // Members are destroyed in reverse order, so the binding goes first, then the root, and the
  // document last.
  TFormDocument FDocument;
  std::unique_ptr<TTestRoot> FRoot;
  std::unique_ptr<TFormBinding> FBinding;
};

}  // namespace

KV_CLASS_IMPL(TTestItem, ItemInfo)
KV_CLASS_IMPL(TTestGadget, GadgetInfo)
KV_CLASS_IMPL(TTestRoot, RootInfo)

TEST_F(FormFileBindingTest, SetsEveryKindOfPropertyAndKeepsWhatItDoesNotKnow) {
  Load(Form);
  EXPECT_EQ(FRoot->Name(), "Module1");
  EXPECT_EQ(FRoot->Tag(), 3);
  ASSERT_EQ(FRoot->ComponentCount(), 2);  // the unknown widget is not made, its child is
  const TTestGadget& G = Gadget("Gadget1");
  EXPECT_EQ(G.Port, 80);
  EXPECT_EQ(G.Mode, tmAuto);
  // toFast is bit 0 and toSafe bit 2, which gives 1 + 4 = 5.
  EXPECT_EQ(G.Options, 0b101);
  // The doubled quote stands for one quote, and character 233 becomes the two UTF-8 bytes C3 A9.
  EXPECT_EQ(G.Caption, "It's \xC3\xA9!");
  EXPECT_EQ(G.OnRun.HandlerName(), "Gadget1Run");
  ASSERT_EQ(G.Items.Count(), 2);
  EXPECT_EQ(static_cast<TTestItem*>(G.Items.Items(1))->IP, "localhost");
  // This item has no Port line, so the value from its constructor remains.
  EXPECT_EQ(static_cast<TTestItem*>(G.Items.Items(1))->Port, 7);
  EXPECT_EQ(G.Lines.CommaText(), "one,two");
  // The file names Gadget2 before it defines it, so references can be resolved only once the
  // objects exist.
  EXPECT_EQ(G.Buddy, &Gadget("Gadget2"));
  // The root counts as well: Module1, Gadget1 and Gadget2.
  EXPECT_EQ(FBinding->Components().size(), 3u);

  EXPECT_FALSE(FBinding->Store());  // nothing changed: the file would stay as it is
  EXPECT_EQ(FormFileWriter::WriteForm(FDocument), Form);
}

TEST_F(FormFileBindingTest, RewritesOnlyTheChangedProperty) {
  Load(Form);
  TTestGadget& G = Gadget("Gadget1");
  G.Items.Clear();
  static_cast<TTestItem*>(G.Items.Add())->IP = "::1";
  String Expected = Form;
  const std::size_t Start = Expected.find("    Items = <\n");
  // The 5 is the length of "end>" with its line break, so the whole old collection is replaced and
  // the lines around it have to match byte for byte.
  const std::size_t End = Expected.find("end>\n", Start) + 5;
  Expected.replace(Start, End - Start,
                   "    Items = <\n"
                   "      item\n"
                   "        IP = '::1'\n"
                   "        Port = 7\n"
                   "      end>\n");
  EXPECT_EQ(Saved(), Expected);
  // Store has to remember what it last wrote, or each later save would count as a change.
  EXPECT_FALSE(FBinding->Store());  // stored once; the same value again is no change
}

TEST_F(FormFileBindingTest, AddsAndDropsPropertiesAsTheirValuesComeAndGo) {
  Load(Form);
  TTestGadget& G1 = Gadget("Gadget1");
  TTestGadget& G2 = Gadget("Gadget2");
  G1.Port = 0;                  // back to its default: no longer stored
  G1.OnRun.SetHandlerName("");  // unassigned
  G1.Buddy = nullptr;
  G2.Mode = tmOn;
  G2.Lines.Add("x");
  G2.Buddy = &G1;
  const String Text = Saved();
  // The first item also has a line "Port = 80", so the search includes the Mode line that followed
  // the gadget's own Port.
  EXPECT_EQ(Text.find("Port = 80\n    Mode"), String::npos);
  EXPECT_EQ(Text.find("OnRun"), String::npos);
  // The name is part of the search because Gadget2 now has a Buddy line of its own.
  EXPECT_EQ(Text.find("Buddy = Gadget2"), String::npos);
  // The new lines follow the order of GadgetProps and are indented to the depth of Gadget2. Its
  // empty Items is not written: the file had none and it has not changed, unlike in a component
  // added after reading.
  EXPECT_NE(Text.find("    object Gadget2: TTestGadget\n"
                      "      Mode = tmOn\n"
                      "      Lines.Strings = (\n"
                      "        'x')\n"
                      "      Buddy = Gadget1\n"
                      "    end\n"),
            String::npos)
      << Text;
  EXPECT_NE(Text.find("    Flavour = Unknown.Value\n"), String::npos);

  Load(Text);  // what was written reads back to the same components
  EXPECT_EQ(Gadget("Gadget1").Port, 0);
  EXPECT_EQ(Gadget("Gadget2").Buddy, &Gadget("Gadget1"));
  EXPECT_EQ(Gadget("Gadget1").Items.Count(), 2);
}

TEST_F(FormFileBindingTest, RefusesAValueThatDoesNotFitItsPropertyAtTheValue) {
  struct Case {
    String Property;
    String Detail;
  };
  const Case Cases[] = {
      {"Port = 65536", "invalid value for Gadget1.Port: 65536 is out of range"},
      {"Port = 'eighty'", "invalid value for Gadget1.Port: expected an integer"},
      {"Mode = tmSometimes", "invalid value for Gadget1.Mode: unknown value tmSometimes"},
      {"Options = [toLoud]", "invalid value for Gadget1.Options: unknown set element toLoud"},
      {"Caption = 12", "invalid value for Gadget1.Caption: expected a string"},
      {"Items = 3", "invalid value for Gadget1.Items: expected a collection"},
      {"Items = <item Port = -1 end>",
       "invalid value for Gadget1.Items[0].Port: -1 is out of range"},
      {"Lines.Strings = ('a' 1)", "invalid value for Gadget1.Lines.Strings: expected a string"},
  };
  for (const Case& C : Cases) {
    const String Text =
        "object M: TModule1\n  object Gadget1: TTestGadget\n    " + C.Property + "\n  end\nend\n";
    try {
      Load(Text);
      ADD_FAILURE() << "accepted " << C.Property;
    } catch (const EFormFileError& E) {
      EXPECT_EQ(E.Line(), 3) << C.Property;
      EXPECT_GT(E.Column(), 5) << C.Property;
      EXPECT_EQ(E.Detail(), C.Detail);
    }
  }
}

TEST_F(FormFileBindingTest, RefusesANameThatCannotBeAComponentsAtTheName) {
  struct Case {
    String Text;
    int Line;
    int Column;
  };
  // The first case shows that names are compared without regard to case, as "a" clashes with "A".
  // The extra spaces move the name, so a column worked out from a fixed offset would be wrong: two
  // spaces, "object" and three more put "a" in column 12. The last case holds the root to the same
  // rule.
  const Case Cases[] = {
      {"object M: T\n  object A: TTestGadget\n  end\n  object   a: TTestGadget\n  end\nend", 4,
       12},
      {"object M: T\n  object A.B: TTestGadget\n  end\nend", 2, 10},
      {"object  M.N: T\nend", 1, 9},
  };
  for (const Case& C : Cases) {
    try {
      Load(C.Text);
      ADD_FAILURE() << "accepted " << C.Text;
    } catch (const EFormFileError& E) {
      EXPECT_EQ(E.Line(), C.Line) << C.Text;
      EXPECT_EQ(E.Column(), C.Column) << C.Text;
    }
  }
}

TEST_F(FormFileBindingTest, StoresRenamedAddedAndFreedComponents) {
  Load(Form);
  Gadget("Gadget1").SetName("Main");
  // The root owns the new gadget and frees it, so the test must not.
  auto* Added = new TTestGadget(FRoot.get());
  Added->SetName("Extra");
  Added->Mode = tmOn;
  // Buddy is a plain pointer, so it has to be cleared before its target is deleted, or Store would
  // follow it to a freed object.
  Gadget("Main").Buddy = nullptr;
  delete &Gadget("Gadget2");  // its object goes; the unknown widget around it stays
  const String Text = Saved();
  EXPECT_NE(Text.find("  object Main: TTestGadget\n    Port = 80\n"), String::npos) << Text;
  EXPECT_NE(Text.find("  object Widget1: TNobodyKnowsThis\n    Colour = $00FF00\n  end\n"),
            String::npos)
      << Text;
  EXPECT_EQ(Text.find("Buddy"), String::npos);
  // A component with no object in the file yet is added after the root's last one. Port is at its
  // default, and Caption, OnRun, Lines and Buddy are empty, so none of them appears.
  const String Tail =
      "  end\n"
      "  object Extra: TTestGadget\n"
      "    Mode = tmOn\n"
      "    Items = <>\n"  // a collection is stored also when empty
      "  end\n"
      "end\n";
  EXPECT_EQ(Text.substr(Text.size() - Tail.size()), Tail) << Text;

  Added->SetName("Extra2");  // a component added since reading is stored like the others
  Added->Port = 9;
  // Port was set after Mode but is written before it, as GadgetProps lists it first.
  EXPECT_NE(Saved().find("  object Extra2: TTestGadget\n    Port = 9\n    Mode = tmOn\n"
                         "    Items = <>\n  end\n"),
            String::npos);  // at its place in the class's order
  // Loading replaces the root and frees its components, so Added is no longer valid and the gadget
  // is looked up by name.
  Load(Saved());
  EXPECT_EQ(Gadget("Extra2").Port, 9);
  EXPECT_EQ(FRoot->FindComponent("Gadget2"), nullptr);
}
