// The object view of the type information: property order and kinds, event values, method types
// with their parameters and results, qualified names, and the count of contexts built.
#include <gtest/gtest.h>

#include "System.Classes.hpp"
#include "System.Rtti.hpp"

using namespace System;
using namespace System::Classes;
using namespace System::Rtti;
using namespace System::TypInfo;

namespace {

// A small class tree with events of its own: TRttiBase declares Caption and OnChange, TRttiChild
// adds Count, OnQuery (a function with a var parameter and an untyped one) and Link.
constexpr TTypeInfo QueryResultInfo{
    .Kind = tkEnumeration, .Name = "TQueryResult", .UnitName = "Fixture.Queries"};
PTypeInfo QueryResultType() { return &QueryResultInfo; }
constexpr TParamInfo QueryParams[] = {
    {.Name = "Sender", .ParamType = &TObject::ClassInfo},
    {.Name = "AText", .ParamType = &TypeInfoString, .Modifier = TParamModifier::Var},
    {.Name = "AData", .ParamType = nullptr},
};
constexpr TTypeInfo QueryEventInfo{.Kind = tkMethod,
                                   .Name = "TQueryEvent",
                                   .UnitName = "Fixture.Queries",
                                   .Params = QueryParams,
                                   .ParamCount = 3,
                                   .Result = &QueryResultType};
PTypeInfo QueryEventType() { return &QueryEventInfo; }

class TRttiBase : public TComponent {
  KV_CLASS(TRttiBase)
 public:
  using TComponent::TComponent;
  String FCaption;
  TNotifyEvent OnChange;
};

class TRttiChild : public TRttiBase {
  KV_CLASS(TRttiChild)
 public:
  using TRttiBase::TRttiBase;
  int FCount = 0;
  // The arguments mirror QueryParams by hand: Sender as an object pointer, the var text as a
  // reference, the untyped AData as void*. A change in one needs the same change in the other.
  TEvent<TObject*, String&, void*> OnQuery;
  TComponent* FLink = nullptr;
};

// An event is read through GetStr as the name of its handler. That is how an unassigned event can
// be told from an assigned one without calling it.
constexpr TPropInfo BaseProps[] = {
    {.Name = "Caption",
     .PropType = &TypeInfoString,
     .GetStr = [](const TObject* O) { return static_cast<const TRttiBase*>(O)->FCaption; }},
    {.Name = "OnChange",
     .PropType = &TypeInfoNotifyEvent,
     .GetStr =
         [](const TObject* O) { return static_cast<const TRttiBase*>(O)->OnChange.HandlerName(); }},
};
constexpr TTypeInfo BaseInfo{.Kind = tkClass,
                             .Name = "TRttiBase",
                             .UnitName = "Fixture.Base",
                             .Parent = &TComponent::ClassInfo,
                             .Props = BaseProps,
                             .PropCount = 2};
// Count and Link are read as ordinals, Link as the address of the component. Secret is declared
// without any getter, which makes it the property that cannot be read.
constexpr TPropInfo ChildProps[] = {
    {.Name = "Count",
     .PropType = &TypeInfoInteger,
     .GetOrd = [](const TObject* O) -> Int64 { return static_cast<const TRttiChild*>(O)->FCount; }},
    {.Name = "OnQuery",
     .PropType = &QueryEventType,
     .GetStr =
         [](const TObject* O) { return static_cast<const TRttiChild*>(O)->OnQuery.HandlerName(); }},
    {.Name = "Link",
     .PropType = &TComponent::ClassInfo,
     .GetOrd = [](const TObject* O) -> Int64 {
       // A null link becomes 0, which the tests expect to read as an empty value.
       return reinterpret_cast<Int64>(static_cast<const TRttiChild*>(O)->FLink);
     }},
    {.Name = "Secret", .PropType = &TypeInfoString},
};
// Parent leads to the base class table, so the inherited properties are not repeated here.
// PropCount must equal the length of ChildProps.
constexpr TTypeInfo ChildInfo{.Kind = tkClass,
                              .Name = "TRttiChild",
                              .UnitName = "",
                              .Parent = &TRttiBase::ClassInfo,
                              .Props = ChildProps,
                              .PropCount = 4};

}  // namespace

KV_CLASS_IMPL(TRttiBase, BaseInfo)
KV_CLASS_IMPL(TRttiChild, ChildInfo)

TEST(Rtti, PropertiesComeInheritedFirstWithTheirKinds) {
  TRttiContext Context;
  TRttiType* Type = Context.GetType(TRttiChild::ClassInfo());
  std::vector<std::pair<String, TTypeKind>> Seen;
  for (TRttiProperty* P : Type->GetProperties())
    Seen.emplace_back(P->Name(), P->PropertyType()->TypeKind());
  const std::vector<std::pair<String, TTypeKind>> Expected = {
      {"Name", tkUString},  {"Tag", tkInt64},      {"Caption", tkUString}, {"OnChange", tkMethod},
      {"Count", tkInteger}, {"OnQuery", tkMethod}, {"Link", tkClass},      {"Secret", tkUString}};
  EXPECT_EQ(Seen, Expected);
  EXPECT_TRUE(Context.GetType(TypeInfoInteger())->GetProperties().empty());
  EXPECT_EQ(Context.GetType(nullptr), nullptr);
  // The context hands out one object per type.
  EXPECT_EQ(Context.GetType(TRttiChild::ClassInfo()), Type);
}

TEST(Rtti, ValuesReadFromAnObject) {
  TRttiContext Context;
  TRttiChild Child(nullptr);
  Child.FCaption = "";
  Child.FCount = 7;
  std::map<String, TRttiProperty*> Props;
  // Indexed by name for the checks below. Looking up a name that is not there would add a null
  // pointer, so the names used must be spelled exactly as in the tables.
  for (TRttiProperty* P : Context.GetType(Child.ClassType())->GetProperties()) Props[P->Name()] = P;

  EXPECT_TRUE(Props["OnChange"]->GetValue(&Child).IsEmpty());
  EXPECT_TRUE(Props["OnQuery"]->GetValue(&Child).IsEmpty());
  // Sets the handler's name alone, with no code behind it. The same property object then gives a
  // different answer, so the value is read from the object on each call.
  Child.OnQuery.SetHandlerName("Child1Query");
  const TValue Query = Props["OnQuery"]->GetValue(&Child);
  EXPECT_FALSE(Query.IsEmpty());
  EXPECT_EQ(Query.AsString(), "Child1Query");
  // The value keeps the kind of its property, although it is read as text.
  EXPECT_EQ(Query.Kind(), tkMethod);

  EXPECT_EQ(Props["Count"]->GetValue(&Child).AsOrdinal(), 7);
  EXPECT_FALSE(Props["Caption"]->GetValue(&Child).IsEmpty());  // an empty text is still a value
  EXPECT_TRUE(Props["Link"]->GetValue(&Child).IsEmpty());
  // Any non-null component will do here, so the object links to itself and no second one is
  // needed.
  Child.FLink = &Child;
  EXPECT_FALSE(Props["Link"]->GetValue(&Child).IsEmpty());
  // A value is not converted to another kind: asking an integer for its text raises an error.
  EXPECT_THROW(Props["Count"]->GetValue(&Child).AsString(), EInvalidCast);
  // Callers can ask IsReadable first; reading such a property anyway raises an exception and does
  // not return an empty value.
  EXPECT_FALSE(Props["Secret"]->IsReadable());
  EXPECT_THROW(Props["Secret"]->GetValue(&Child), SysUtils::EInvalidOperation);
  EXPECT_TRUE(TValue().IsEmpty());
}

TEST(Rtti, MethodTypesGiveParametersInOrderAndTheirResult) {
  TRttiContext Context;
  auto* Query = dynamic_cast<TRttiMethodType*>(Context.GetType(&QueryEventInfo));
  ASSERT_NE(Query, nullptr);
  const auto Params = Query->GetParameters();
  ASSERT_EQ(Params.size(), 3u);
  EXPECT_EQ(Params[0]->Name(), "Sender");
  EXPECT_EQ(Params[0]->ParamType()->QualifiedName(), "System.TObject");
  EXPECT_EQ(Params[1]->ParamType()->Name(), "string");
  EXPECT_EQ(Params[1]->Modifier(), TParamModifier::Var);
  EXPECT_EQ(Params[2]->ParamType(), nullptr);
  ASSERT_NE(Query->ReturnType(), nullptr);
  EXPECT_EQ(Query->ReturnType()->QualifiedName(), "Fixture.Queries.TQueryResult");
  EXPECT_EQ(Query->ReturnType()->UnitName(), "Fixture.Queries");

  auto* Notify = dynamic_cast<TRttiMethodType*>(Context.GetType(TypeInfoNotifyEvent()));
  ASSERT_NE(Notify, nullptr);
  EXPECT_EQ(Notify->QualifiedName(), "System.Classes.TNotifyEvent");
  EXPECT_EQ(Notify->ReturnType(), nullptr);
  EXPECT_EQ(Notify->GetParameters().size(), 1u);
  EXPECT_EQ(dynamic_cast<TRttiMethodType*>(Context.GetType(TypeInfoString())), nullptr);
}

TEST(Rtti, QualifiedNamesJoinUnitAndName) {
  TRttiContext Context;
  EXPECT_EQ(Context.GetType(TComponent::ClassInfo())->QualifiedName(), "System.Classes.TComponent");
  EXPECT_EQ(Context.GetType(TRttiBase::ClassInfo())->QualifiedName(), "Fixture.Base.TRttiBase");
  // A type without a unit is known by its simple name.
  EXPECT_EQ(Context.GetType(TRttiChild::ClassInfo())->QualifiedName(), "TRttiChild");
}

TEST(Rtti, EveryContextBuiltIsCounted) {
  // The counter is shared by the whole process and earlier tests build contexts too, so only the
  // difference is checked.
  const int Before = TRttiContext::CreatedCount();
  { TRttiContext A; }
  // The context in the block above is already destroyed here and still counts: the number is of
  // contexts built, not of those alive.
  TRttiContext B;
  B.GetType(TComponent::ClassInfo());
  // One for each of the two contexts; asking B for a type adds nothing.
  EXPECT_EQ(TRttiContext::CreatedCount(), Before + 2);
}
