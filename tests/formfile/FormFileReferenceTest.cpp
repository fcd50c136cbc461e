// Component references in a form file: stored by name, following a rename, gone with the
// component they named, and kept as the file has them when the form lacks that component.
#include <gtest/gtest.h>

#include <memory>

#include "FormFileBinding.hpp"
#include "FormFileReader.hpp"
#include "FormFileWriter.hpp"
#include "KvSchedulerOfThreadPool.hpp"
#include "KvServerIOHandlerStack.hpp"
#include "KvTCPServer.hpp"

using KvTCPServer::TKvTCPServer;
using System::String;
using System::Classes::TComponent;

namespace {

// Builds live components from small form texts and checks how references between them are saved.
// The reader parses the text into a document, the binding creates the components under a root and
// fills in their references, and FindClass turns a class name from the file into a class, or
// nullptr for a name it does not list. The tests then rename, free or assign components, call
// Store to bring the document up to date, and compare the text the writer makes of it.
System::TClass FindClass(const String& AName) {
  for (System::TClass C : {KvTCPServer::TKvTCPServer::ClassInfo(),
                           KvServerIOHandlerStack::TKvServerIOHandlerStack::ClassInfo(),
                           KvSchedulerOfThreadPool::TKvSchedulerOfThreadPool::ClassInfo()})
    if (AName == C->Name) return C;
  return nullptr;
}

// The server names its handler before that object appears, so the reference can be filled in only
// once the later object exists. No object is named KvSchedulerOfThreadPool9.
const String Form =
    "object Module1: TDataModule\n"
    "  object KvTCPServer1: TKvTCPServer\n"
    "    IOHandler = KvServerIOHandlerStack1\n"
    "    Scheduler = KvSchedulerOfThreadPool9\n"
    "  end\n"
    "  object KvServerIOHandlerStack1: TKvServerIOHandlerStack\n"
    "  end\n"
    "end\n";

class FormFileReferenceTest : public ::testing::Test {
 protected:
  FormFileReferenceTest()
      : FDocument(FormFileReader::ReadForm(Form)),
        FRoot(std::make_unique<TComponent>(nullptr)),
        FBinding(FDocument, *FRoot, &FindClass) {}
  TKvTCPServer& Server() { return *dynamic_cast<TKvTCPServer*>(FRoot->Components(0)); }
  TComponent& Handler() { return *FRoot->Components(1); }
  String Saved() {
    FBinding.Store();
    return FormFileWriter::WriteForm(FDocument);
  }

  // Built in this order and destroyed in reverse, so the binding goes before the document and the
  // root it was made from.
  FormFile::TFormDocument FDocument;
  std::unique_ptr<TComponent> FRoot;
  FormFileBinding::TFormBinding FBinding;
};

}  // namespace

TEST_F(FormFileReferenceTest, ARenamedComponentIsFollowedAndAFreedOneLeavesTheReference) {
  ASSERT_EQ(Server().IOHandler.Get(), &Handler());
  EXPECT_EQ(Saved(), Form);
  Handler().SetName("ServerHandler");
  String Expected = Form;
  // The 25 characters are "= " and the 23 of the old name; the next replacement takes 23 and so
  // leaves the colon.
  Expected.replace(Expected.find("= KvServerIOHandlerStack1"), 25, "= ServerHandler");
  Expected.replace(Expected.find("KvServerIOHandlerStack1:"), 23, "ServerHandler");
  EXPECT_EQ(Saved(), Expected);
  // The root must drop the freed component too: its object and the IOHandler line leave the text,
  // while the unresolved Scheduler line stays.
  delete &Handler();
  EXPECT_EQ(Server().IOHandler.Get(), nullptr);
  EXPECT_EQ(Saved(),
            "object Module1: TDataModule\n"
            "  object KvTCPServer1: TKvTCPServer\n"
            "    Scheduler = KvSchedulerOfThreadPool9\n"
            "  end\n"
            "end\n");
}

TEST_F(FormFileReferenceTest, AReferenceToAComponentTheFormLacksStaysUntilAValueIsSet) {
  EXPECT_EQ(Server().Scheduler.Get(), nullptr);
  EXPECT_EQ(Server().Scheduler.MissingName(), "KvSchedulerOfThreadPool9");
  // A change to another property of the same server must not cost the unresolved line.
  Server().SetDefaultPort(21);
  EXPECT_NE(Saved().find("    Scheduler = KvSchedulerOfThreadPool9\n"), String::npos);
  auto* Pool = new KvSchedulerOfThreadPool::TKvSchedulerOfThreadPool(FRoot.get());
  Pool->SetName("Pool");
  Server().Scheduler.Set(Pool);
  EXPECT_NE(Saved().find("    Scheduler = Pool\n"), String::npos);
  // A null that was set writes no line, unlike the null at the start, which came with a missing
  // name.
  Server().Scheduler.Set(nullptr);
  EXPECT_EQ(Saved().find("Scheduler ="), String::npos);
}

TEST(FormFileQualifiedReferenceTest, AReferenceQualifiedWithTheFormsNameFollowsARename) {
  struct TCase {
    const char* Written;
    const char* Saved;
  };
  // A qualifier naming this form is matched whatever its case or spacing and is gone after the
  // rename, so Module1.H1 becomes HH. Module2 is another form, so its H1 stays as written.
  for (const TCase& C : {TCase{"Module1.H1", "HH"}, TCase{"module1.h1", "HH"},
                         TCase{"Module1 . H1", "HH"}, TCase{"Module2.H1", "Module2.H1"}}) {
    SCOPED_TRACE(C.Written);
    const auto Text = [&](const String& AHandler, const String& AReference) {
      return "object Module1: TDataModule\n  object " + AHandler +
             ": TKvServerIOHandlerStack\n  end\n  object S2: TKvTCPServer\n    IOHandler = " +
             AReference + "\n  end\nend\n";
    };
    FormFile::TFormDocument Document = FormFileReader::ReadForm(Text("H1", C.Written));
    const auto Root = std::make_unique<TComponent>(nullptr);
    FormFileBinding::TFormBinding Binding(Document, *Root, &FindClass);
    Root->Components(0)->SetName("HH");
    Binding.Store();
    EXPECT_EQ(FormFileWriter::WriteForm(Document), Text("HH", C.Saved));
  }
}
