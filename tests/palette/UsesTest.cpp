// The units a form's source must use: the package's selection editor for library components
// with assigned events, and the designer that asks it and lists each unit once.
#include <gtest/gtest.h>

#include <functional>

#include "DesignEditors.hpp"
#include "DesignRegistry.hpp"
#include "FormDesigner.hpp"
#include "KvBaseComponent.hpp"
#include "KvPublished.hpp"
#include "PackageFixture.hpp"
#include "System.Rtti.hpp"
#include "UsesClause.hpp"

using namespace System;
using namespace System::Classes;
using namespace System::TypInfo;
using Units = std::vector<String>;

namespace {

// Parameter and result types from units whose names test the editor's rules.
constexpr TTypeInfo ModeInfo{.Kind = tkEnumeration, .Name = "TMode", .UnitName = "system"};
// Spelled differently from ModeInfo's "system" on purpose: neither is "System", so a comparison
// that minds case would let one of them into the list.
constexpr TTypeInfo FlagsInfo{.Kind = tkSet, .Name = "TFlags", .UnitName = "SYSTEM"};
// A type without a unit has nothing to name; if it were not dropped, an empty string would turn up
// among the units.
constexpr TTypeInfo StampInfo{.Kind = tkInteger, .Name = "TStamp", .UnitName = ""};
// Used only as a method's result, so its unit can reach the list only if the editor looks at
// results as well as parameters.
constexpr TTypeInfo ReplyInfo{.Kind = tkClass,
                              .Name = "TReply",
                              .UnitName = "Fixture.Results",
                              .Parent = &TObject::ClassInfo};
// ParamType and Result hold functions returning a PTypeInfo, not the records themselves, hence
// these small accessors.
PTypeInfo Mode() { return &ModeInfo; }
PTypeInfo Flags() { return &FlagsInfo; }
PTypeInfo Stamp() { return &StampInfo; }
PTypeInfo Reply() { return &ReplyInfo; }

// procedure(Sender: TObject; ALines: TStrings) of object
constexpr TParamInfo LinesParams[] = {{.Name = "Sender", .ParamType = &TObject::ClassInfo},
                                      {.Name = "ALines", .ParamType = &TStrings::ClassInfo}};
// The event type's own unit, Fixture.Events, appears in none of the expected lists: assigning a
// handler calls for the units of its parameters and result only.
constexpr TTypeInfo LinesEventInfo{.Kind = tkMethod,
                                   .Name = "TLinesEvent",
                                   .UnitName = "Fixture.Events",
                                   .Params = LinesParams,
                                   .ParamCount = 2};
// function(Sender: TObject; const AData; AMode: TMode; AFlags: TFlags; AStamp: TStamp): TReply
constexpr TParamInfo OddParams[] = {{.Name = "Sender", .ParamType = &TObject::ClassInfo},
                                    {.Name = "AData", .ParamType = nullptr},
                                    {.Name = "AMode", .ParamType = &Mode},
                                    {.Name = "AFlags", .ParamType = &Flags},
                                    {.Name = "AStamp", .ParamType = &Stamp}};
// Traced through the rules: Sender is from System, AData has a null ParamType, AMode gives
// "system", AFlags "SYSTEM" and AStamp "", which all drop out, so TReply's Fixture.Results is the
// single name left. ParamCount must match the array.
constexpr TTypeInfo OddEventInfo{.Kind = tkMethod,
                                 .Name = "TOddEvent",
                                 .UnitName = "Fixture.Events",
                                 .Params = OddParams,
                                 .ParamCount = 5,
                                 .Result = &Reply};
PTypeInfo LinesEvent() { return &LinesEventInfo; }
PTypeInfo OddEvent() { return &OddEventInfo; }

// A library component with three events, and a component of another library with one.
class TFixtureLibrary : public KvBaseComponent::TKvBaseComponent {
  KV_CLASS(TFixtureLibrary)
 public:
  using TKvBaseComponent::TKvBaseComponent;
  TNotifyEvent OnPlain;
  TEvent<TObject*, TStrings*> OnLines;
  TEvent<TObject*, const void*, int, int, int> OnOdd;
};

// Derives from TComponent directly, so it falls outside the library although its event has the
// same type as TFixtureLibrary's OnLines. Only the ancestry can explain a different answer.
class TFixtureOther : public TComponent {
  KV_CLASS(TFixtureOther)
 public:
  using TComponent::TComponent;
  TEvent<TObject*, TStrings*> OnLines;
};

using L = TFixtureLibrary;
constexpr TPropInfo LibraryProps[] = {
    KvPublished::EventProp<L, &L::OnPlain>("OnPlain", &TypeInfoNotifyEvent),
    KvPublished::EventProp<L, &L::OnLines>("OnLines", &LinesEvent),
    KvPublished::EventProp<L, &L::OnOdd>("OnOdd", &OddEvent)};
// The Parent link is what marks the class as a library component in its type information, and
// PropCount must equal the length of LibraryProps.
constexpr TTypeInfo LibraryInfo{.Kind = tkClass,
                                .Name = "TFixtureLibrary",
                                .UnitName = "Fixture.Library",
                                .Parent = &KvBaseComponent::TKvBaseComponent::ClassInfo,
                                .Props = LibraryProps,
                                .PropCount = 3};
constexpr TPropInfo OtherProps[] = {
    KvPublished::EventProp<TFixtureOther, &TFixtureOther::OnLines>("OnLines", &LinesEvent)};
constexpr TTypeInfo OtherInfo{.Kind = tkClass,
                              .Name = "TFixtureOther",
                              .UnitName = "Fixture.Other",
                              .Parent = &TComponent::ClassInfo,
                              .Props = OtherProps,
                              .PropCount = 1};

// The units the package's editor names for the designer's form, as it passes them.
Units EditorUnits(DesignIntf::IDesigner* ADesigner) {
  // Looked up through the base class that the package registered its editor for, so
  // PaletteTests::Package() has to run before this is called.
  const TClass EditorClass =
      DesignRegistry::FindSelectionEditor(KvBaseComponent::TKvBaseComponent::ClassInfo());
  if (!EditorClass) throw SysUtils::Exception("the package registered no selection editor");
  Units Passed;
  // Names are collected exactly as the editor hands them over, without sorting or merging, so that
  // a repeat stays visible to the tests.
  DesignEditors::CreateSelectionEditor(EditorClass, ADesigner)->RequiresUnits([&](const String& U) {
    Passed.push_back(U);
  });
  return Passed;
}

}  // namespace

// Ties the classes to the records above; the event lookup by property works from these.
KV_CLASS_IMPL(TFixtureLibrary, LibraryInfo)
KV_CLASS_IMPL(TFixtureOther, OtherInfo)

TEST(Uses, TheEditorNamesTheUnitsOfAssignedEvents) {
  PaletteTests::Package();
  struct Case {
    const char* What;
    std::function<void(TComponent& Root)> Design;
    Units Passed;    // by the package's editor, in order, repeats included
    int Contexts;    // type-information contexts the editor built
    Units Required;  // by the designer: each once
  };
  // The owner passed in frees the component, so the cases need no clean-up. The case lambdas
  // capture this one by reference, which holds because both live until the test ends.
  const auto Library = [](TComponent* AOwner) { return new TFixtureLibrary(AOwner); };
  const Case Cases[] = {
      {"another library's component with an assigned event",
       [](TComponent& R) { (new TFixtureOther(&R))->OnLines.SetHandlerName("Other1Lines"); },
       {},
       0,
       {}},
      {"a library component without assigned events",
       [&](TComponent& R) { Library(&R); },
       {},
       1,
       {}},
      {"a plain notification: its sender's type is from System",
       [&](TComponent& R) { Library(&R)->OnPlain.SetHandlerName("Lib1Plain"); },
       {},
       1,
       {}},
      {"two events with a System.Classes parameter",
       [&](TComponent& R) {
         // Two separate components with one assigned event apiece. The editor passes
         // System.Classes twice, the designer reduces that to one, and a single context still
         // serves both components.
         Library(&R)->OnLines.SetHandlerName("Lib1Lines");
         Library(&R)->OnLines.SetHandlerName("Lib2Lines");
       },
       {"System.Classes", "System.Classes"},
       1,
       {"System.Classes"}},
      {"untyped, System in any case and unit-less types dropped; the result's unit kept",
       [&](TComponent& R) { Library(&R)->OnOdd.SetHandlerName("Lib1Odd"); },
       {"Fixture.Results"},
       1,
       {"Fixture.Results"}},
      {"a library component that the root does not own",
       [&](TComponent& R) {
         // The library component belongs to Other, and Root owns only Other. The search covers the
         // root's own components and does not descend, so no context is built either.
         auto* Other = new TFixtureOther(&R);
         Library(Other)->OnLines.SetHandlerName("Lib1Lines");
       },
       {},
       0,
       {}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    // A new root for each case, so components and handler names do not carry over to the next one.
    TComponent Root(nullptr);
    C.Design(Root);
    FormDesigner::TFormDesigner Designer(&Root);
    // Selecting a component changes nothing.
    if (Root.ComponentCount() > 0) Designer.SetSelections({Root.Components(0)});
    // CreatedCount is a running total over the whole program, so only differences between two
    // readings mean anything.
    const int Before = Rtti::TRttiContext::CreatedCount();
    EXPECT_EQ(EditorUnits(&Designer), C.Passed);
    // Read between the two calls so that the editor's direct run and the designer's run are
    // charged separately; both must cost the same number of contexts.
    const int Between = Rtti::TRttiContext::CreatedCount();
    EXPECT_EQ(Between - Before, C.Contexts);
    // The designer asks the editor once for all its components.
    EXPECT_EQ(UsesClause::RequiredUnits(Designer), C.Required);
    EXPECT_EQ(Rtti::TRttiContext::CreatedCount() - Between, C.Contexts);
  }
}

// With no designer, or a designer without a root, there are no components to look at. The editor
// must return before it builds a context, which the unchanged count at the end proves for the
// three calls together.
TEST(Uses, WithoutADesignerOrRootTheEditorNamesOnlyWhatItsBaseNames) {
  PaletteTests::Package();
  const int Before = Rtti::TRttiContext::CreatedCount();
  EXPECT_EQ(EditorUnits(nullptr), Units{});
  FormDesigner::TFormDesigner NoRoot(nullptr);
  EXPECT_EQ(EditorUnits(&NoRoot), Units{});
  EXPECT_EQ(UsesClause::RequiredUnits(NoRoot), Units{});
  EXPECT_EQ(Rtti::TRttiContext::CreatedCount(), Before);
}

// The same rules on real palette classes, created by name from the registry, which is why the
// package must be loaded first.
TEST(Uses, LibraryComponentsNameTheUnitsOfTheirHandlersTypes) {
  PaletteTests::Package();
  TComponent Root(nullptr);
  auto* Server = CreateComponent(DesignRegistry::FindComponentClass("TKvTCPServer"), &Root);
  auto* Client = CreateComponent(DesignRegistry::FindComponentClass("TKvTCPClient"), &Root);
  const auto Assign = [](TComponent* AComponent, const char* AEvent, const char* AHandler) {
    // Sets the event through its published property as text, the handler's name, so no method has
    // to exist. AEvent must be a published property of the component's class.
    GetPropInfo(AComponent->ClassType(), AEvent)->SetStr(AComponent, AHandler);
  };
  // An assigned event can still add nothing: the list stays empty here, as with the plain
  // notification above.
  Assign(Client, "OnConnected", "KvTCPClient1Connected");
  FormDesigner::TFormDesigner Designer(&Root);
  EXPECT_EQ(UsesClause::RequiredUnits(Designer), Units{});
  // Assigned after the designer has already answered once. The second call must read the handlers
  // afresh; a list remembered from the first call would still be empty.
  Assign(Server, "OnExecute", "KvTCPServer1Execute");
  Assign(Server, "OnException", "KvTCPServer1Exception");
  const Units Required = UsesClause::RequiredUnits(Designer);
  // The comparison minds order and repeats, so exactly these two names must come back, in this
  // sequence.
  EXPECT_EQ(Required, (Units{"KvContext", "System.SysUtils"}));
}
