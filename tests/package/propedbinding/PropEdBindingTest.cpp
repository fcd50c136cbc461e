// The bindings property editor: its registration for every socket-bindings property, its value
// as binding list text, and typed text read back into the first selected component's bindings.
#include <gtest/gtest.h>

#include <stdexcept>

#include "DesignRegistry.hpp"
#include "FormDesigner.hpp"
#include "KvCoreDsnRegister.hpp"
#include "KvSocketHandle.hpp"
#include "ObjectInspector.hpp"

using namespace System;
using namespace System::Classes;
using namespace System::TypInfo;
using KvCoreDsnRegister::TKvPropEdBinding;
using KvSocketHandle::TKvSocketHandle;
using KvSocketHandle::TKvSocketHandles;

namespace {

// A binding whose creation fails once a set number of them exist, to fail part-way.
class TFailingHandle : public TKvSocketHandle {
  // The collection in TListener creates these, so a test can make creation fail on a chosen item.
  // A count of 1 lets the first creation through and lowers it to 0; the second then throws.
  KV_CLASS(TFailingHandle)
 public:
  // Shared by all instances and kept between tests in the same run, so a test that sets it must
  // put -1 back.
  static inline int Remaining = -1;  // -1: never fails
  explicit TFailingHandle(TCollection* ACollection) : TKvSocketHandle(ACollection) {
    // Tested before the count goes down, so the value is the number of creations still allowed.
    // The base part is already built when this throws, and C++ destroys it again before the
    // exception leaves.
    if (Remaining == 0) throw std::runtime_error("no more bindings");
    if (Remaining > 0) --Remaining;
  }
};
constexpr TTypeInfo FailingHandleInfo{
    .Kind = tkClass,
    .Name = "TFailingHandle",
    .UnitName = "Fixture",
    .Parent = &TKvSocketHandle::ClassInfo,
    .Create = [](TObject* AOwner) -> TObject* {
      // The owner arrives as a plain TObject and is cast without a check, so this entry may only
      // be called with a collection.
      return new TFailingHandle(static_cast<TCollection*>(AOwner));
    }};
KV_CLASS_IMPL(TFailingHandle, FailingHandleInfo)

// A component whose socket-bindings property has another name than Bindings.
class TListener : public TComponent {
  KV_CLASS(TListener)
 public:
  explicit TListener(TComponent* AOwner) : TComponent(AOwner) {}
  // Built with the failing item class, so the items added here are TFailingHandle objects and obey
  // Remaining. With plain TKvSocketHandle items the part-way failure could not be staged.
  TKvSocketHandles Listeners{TFailingHandle::ClassInfo()};
};
// The property type is what ties this property to the editor under test. Its name differs from
// Bindings, so a registration bound to that name would not match it.
constexpr TPropInfo ListenerProps[] = {
    {.Name = "Listeners",
     .PropType = &TKvSocketHandles::ClassInfo,
     .GetOrd = [](const TObject* O) -> Int64 {
       // A class-typed property is read as an ordinal that holds the object's address. The
       // collection is a member, so the address stays valid as long as the listener lives.
       return reinterpret_cast<Int64>(&static_cast<const TListener*>(O)->Listeners);
     }},
};
constexpr TTypeInfo ListenerInfo{.Kind = tkClass,
                                 .Name = "TListener",
                                 .UnitName = "Fixture",
                                 .Parent = &TComponent::ClassInfo,
                                 .Props = ListenerProps,
                                 .PropCount = 1};
KV_CLASS_IMPL(TListener, ListenerInfo)

String Describe(const TKvSocketHandles& AHandles) {
  String Text;
  for (int I = 0; I < AHandles.Count(); ++I) {
    const TKvSocketHandle* H = AHandles.Items(I);
    Text += (I ? " " : "") + String(H->IPVersion() == KvSocketHandle::Kv_IPv6 ? "v6 " : "v4 ") +
            H->IP() + " " + std::to_string(H->Port());
  }
  return Text;
}

// Member order matters here: Scope takes the address of Package, both listeners need Root,
// Designer needs Root, and Inspector needs Designer. The constructor body runs after them all, so
// Register is called while Scope is in place.
class PropEdBinding : public ::testing::Test {
 protected:
  PropEdBinding() {
    First->SetName("Listener1");
    Second->SetName("Listener2");
    // The order counts: the tests expect the editor to read and write the first selected
    // component, so First must lead.
    Designer.SetSelections({First, Second});
    KvCoreDsnRegister::Register();
  }
  // Runs before the members are destroyed, so Scope and Package still exist while the
  // registrations under this tag are dropped. Without it they would outlive the fixture and meet
  // those of the next test.
  ~PropEdBinding() override { DesignRegistry::DropPackage(&Package); }

  int Package = 0;  // the registrations' tag
  DesignRegistry::TRegistrationScope Scope{&Package};
  TComponent Root{nullptr};
  TListener* First = new TListener(&Root);
  TListener* Second = new TListener(&Root);
  FormDesigner::TFormDesigner Designer{&Root};
  ObjectInspector::TObjectInspector Inspector{Designer};
};

}  // namespace

TEST_F(PropEdBinding, EveryBindingsPropertyGetsTheEditorWithADialogButton) {
  auto Editor = Inspector.EditorFor("Listeners");
  EXPECT_EQ(Editor->ClassType(), TKvPropEdBinding::ClassInfo());
  const auto Attributes = Editor->GetAttributes();
  // The expected set is built from the class property's own attributes, so the test asks only for
  // the added dialog flag and follows the base if its set changes.
  EXPECT_EQ(Attributes, DesignEditors::TClassProperty().GetAttributes() + DesignIntf::paDialog);
  EXPECT_FALSE(Attributes.Contains(DesignIntf::paReadOnly));
  // The dialog edits one component: with both selected the row offers none.
  EXPECT_EQ(ObjectInspector::FormatRow(Inspector.Rows().at(0)), "Listeners = ");
  // With one component left the button appears. The value between the two spaces is empty, as
  // First has no bindings yet.
  Designer.SetSelections({First});
  EXPECT_EQ(ObjectInspector::FormatRow(Inspector.Rows().at(0)), "Listeners =  [...]");
}

TEST_F(PropEdBinding, TypedTextReplacesTheFirstComponentsBindings) {
  struct Case {
    const char* Typed;
    const char* Bindings;  // what the collection holds afterwards
    const char* Shown;     // what the inspector then shows
  };
  // Entries that do not parse are dropped and the rest kept: a host name, a missing or empty port,
  // -1, 65536 or a second colon. Brackets alone make an entry v6, even around 127.0.0.1. "$50" is
  // hexadecimal, 5 * 16 = 80, and "+80" is 80 too; repeated bindings are all kept.
  const Case Cases[] = {
      {"0.0.0.0:80,[::]:80", "v4 0.0.0.0 80 v6 :: 80", "0.0.0.0:80,[::]:80"},
      {"0.0.0.0:21,localhost:80,[::1]:65536", "v4 0.0.0.0 21", "0.0.0.0:21"},
      {"", "", ""},
      {"  0.0.0.0:80 ,\t[::]:80  ", "v4 0.0.0.0 80 v6 :: 80", "0.0.0.0:80,[::]:80"},
      {"\"[::1]:0\",127.0.0.1:65535", "v6 ::1 0 v4 127.0.0.1 65535", "[::1]:0,127.0.0.1:65535"},
      {"[127.0.0.1]:80", "v6 127.0.0.1 80", "[127.0.0.1]:80"},
      {"127.0.0.1,127.0.0.1:,127.0.0.1:-1,127.0.0.1:80:81,::1:80", "", ""},
      {"10.0.0.1:$50,10.0.0.1:+80,10.0.0.1:80", "v4 10.0.0.1 80 v4 10.0.0.1 80 v4 10.0.0.1 80",
       "10.0.0.1:80,10.0.0.1:80,10.0.0.1:80"},
  };
  // Gives the second component a binding of its own, with the port left at 0, to show after each
  // case that the edit did not reach it.
  Second->Listeners.Add()->SetIP("192.0.2.1");
  // The cases run on the same listener without clearing it in between, so each one also shows that
  // the bindings of the case before were replaced, not added to.
  for (const Case& C : Cases) {
    // Reset for each case, so that the check below proves this edit marked the form, even when no
    // entry was accepted.
    Designer.ClearModified();
    Inspector.SetValue("Listeners", C.Typed);
    EXPECT_EQ(Describe(First->Listeners), C.Bindings) << C.Typed;
    EXPECT_EQ(Inspector.GetValue("Listeners"), C.Shown) << C.Typed;
    // Zero means that each BeginUpdate on the collection was matched by its EndUpdate.
    EXPECT_EQ(First->Listeners.UpdateCount(), 0) << C.Typed;
    EXPECT_TRUE(Designer.IsModified()) << C.Typed;
    EXPECT_EQ(Describe(Second->Listeners), "v4 192.0.2.1 0") << C.Typed;
  }
}

TEST_F(PropEdBinding, AFailurePartWayKeepsWhatWasAddedAndEndsTheUpdate) {
  // Added before the limit is set, as this creation would otherwise use up the one that is
  // allowed.
  First->Listeners.Add()->SetIP("192.0.2.1");
  TFailingHandle::Remaining = 1;
  // The first entry takes the last allowed creation, the second throws, and the third is never
  // reached.
  EXPECT_THROW(Inspector.SetValue("Listeners", "10.0.0.1:1,10.0.0.2:2,10.0.0.3:3"),
               std::runtime_error);
  // Restored straight after the throw. EXPECT_THROW does not end the test when it fails, so this
  // line is reached in that case as well.
  TFailingHandle::Remaining = -1;
  EXPECT_EQ(Describe(First->Listeners), "v4 10.0.0.1 1");
  EXPECT_EQ(First->Listeners.UpdateCount(), 0);
  EXPECT_TRUE(Designer.IsModified());  // the base's SetValue ran first
}
