// The checked form read from components and their form file: references that find no component
// of the form, and the places of bindings once the designer changed them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CheckRules.hpp"
#include "FormFileReader.hpp"
#include "KvPublished.hpp"

using namespace System;
using namespace System::Classes;
using namespace System::TypInfo;
using CheckFindings::TFinding;
using CheckFindings::TPlace;

namespace {

// A component naming another through a published property, and listening on bindings.
class TTestLink : public TComponent {
  KV_CLASS(TTestLink)
 public:
  using TComponent::TComponent;
  KvSocketHandle::TKvSocketHandles* Bindings() const { return &FBindings; }
  TComponentReference<TComponent> Peer{*this};

 private:
  mutable KvSocketHandle::TKvSocketHandles FBindings;
};

constexpr TPropInfo LinkProps[] = {
    KvPublished::ObjectProp<TTestLink, &TTestLink::Bindings>(
        "Bindings", &KvSocketHandle::TKvSocketHandles::ClassInfo),
    KvPublished::ReferenceProp<TTestLink, &TTestLink::Peer>("Peer", &TComponent::ClassInfo),
};
constexpr TTypeInfo LinkInfo{.Kind = tkClass,
                             .Name = "TTestLink",
                             .UnitName = "Test",
                             .Parent = &TComponent::ClassInfo,
                             .Create = [](TObject* AOwner) -> TObject* {
                               return new TTestLink(static_cast<TComponent*>(AOwner));
                             },
                             .Props = LinkProps,
                             .PropCount = 2};
KV_CLASS_IMPL(TTestLink, LinkInfo)

class CheckedFormTest : public ::testing::Test {
 protected:
  void Load(const String& AText) {
    FDocument = FormFileReader::ReadForm(AText);
    FRoot = std::make_unique<TComponent>(nullptr);
    FBinding = std::make_unique<FormFileBinding::TFormBinding>(
        FDocument, *FRoot,
        [](const String& AName) -> TClass { return AName == "TTestLink" ? &LinkInfo : nullptr; });
  }
  std::vector<TFinding> Findings(const std::vector<String>& AIgnored = {}) const {
    return CheckRules::Check(CheckedForm::ReadCheckedForm(*FRoot, FBinding.get()), nullptr,
                             AIgnored);
  }
  FormFile::TFormDocument FDocument;
  std::unique_ptr<TComponent> FRoot;
  std::unique_ptr<FormFileBinding::TFormBinding> FBinding;
};

}  // namespace

TEST_F(CheckedFormTest, AReferenceThatFindsNoComponentOfTheFormIsAnError) {
  Load(
      "object Module1: TModule1\n"
      "  object Link1: TTestLink\n"
      "    Peer = Server9\n"
      "  end\n"
      "  object Link2: TTestLink\n"
      "    Peer = Link1\n"  // found
      "  end\n"
      "  object Link3: TTestLink\n"
      "    Peer = Module2.Log1\n"  // another module's, which this form cannot tell about
      "  end\n"
      "  object Link4: TTestLink\n"
      "    Peer = module1.Gone1\n"  // the form's own name, in another letter case
      "  end\n"
      "  object Link5: TTestLink\n"
      "    Peer = nil\n"
      "  end\n"
      "end\n");
  const std::vector<TFinding> Found = Findings();
  ASSERT_EQ(Found.size(), 2u);
  EXPECT_EQ(
      CheckFindings::FindingLine("m.dfm", Found[0]),
      "m.dfm:3:5: error: Link1.Peer names Server9, which the form lacks [dangling-reference]");
  EXPECT_EQ(CheckFindings::FindingLine("m.dfm", Found[1]),
            "m.dfm:12:5: error: Link4.Peer names module1.Gone1, which the form lacks "
            "[dangling-reference]");
  EXPECT_EQ(Found[1].Component, "Link4");
  EXPECT_TRUE(Findings({"dangling-reference"}).empty());

  // A component of the name added since, or another renamed to it: the references find them
  // when the form is read again, as the check of the saved file does.
  (new TTestLink(FRoot.get()))->SetName("Server9");
  FRoot->FindComponent("Link5")->SetName("Gone1");
  EXPECT_TRUE(Findings().empty());
}

TEST_F(CheckedFormTest, ChangedBindingsTakeThePlaceOfTheirPropertyAndNewComponentsHaveNone) {
  Load(
      "object Module1: TModule1\n"
      "  object Link1: TTestLink\n"
      "    Bindings = <\n"
      "      item\n"
      "        IP = '0.0.0.0'\n"
      "        Port = 0\n"
      "      end>\n"
      "  end\n"
      "end\n");
  EXPECT_EQ(Findings().at(0).Place.Line, 4);  // the item
  auto& Link = *static_cast<TTestLink*>(FRoot->FindComponent("Link1"));
  Link.Bindings()->Add()->SetIP("0.0.0.0");
  FBinding->Store();
  // Twice port 0, which is no duplicate: each binding gets a port of its own. The item that
  // stayed as it was keeps its place; the new one takes the property's.
  std::vector<TFinding> Found = Findings();
  ASSERT_EQ(Found.size(), 2u);
  EXPECT_EQ(std::min(Found[0].Place.Line, Found[1].Place.Line), 3);  // the property
  EXPECT_EQ(std::max(Found[0].Place.Line, Found[1].Place.Line), 4);  // the item

  auto* Added = new TTestLink(FRoot.get());
  Added->SetName("Link2");
  Added->Bindings()->Add()->SetIP("10.0.0.1");
  Found = Findings();
  ASSERT_EQ(Found.size(), 3u);
  EXPECT_EQ(CheckFindings::FindingLine("Module1", Found.back()),
            "Module1: warning: 10.0.0.1:0 on Link2: port 0 lets the system pick a port, which no "
            "client can know [any-port]");
}
