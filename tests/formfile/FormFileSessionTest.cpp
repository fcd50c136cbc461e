// A form file opened for design: saved only when its text changed, never over a change that
// another program made to the file meanwhile.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "AtomicFile.hpp"
#include "FormFileSession.hpp"
#include "System.QuotedText.hpp"

namespace fs = std::filesystem;
using System::String;
using System::Classes::TComponent;

namespace {

// Opens a session on a real file and checks when Save writes, when it refuses and what Restore
// rebuilds. SetUp writes the file before it makes the session, which reads it into FRoot; the
// process id and test name in the path keep runs apart. FRoot is declared before FSession and so
// outlives it. The class lookup may return nullptr because the form has no child objects.
class FormFileSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPath = (fs::temp_directory_path() /
             ("kv-session-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dfm"))
                .string();
    AtomicFile::SaveFile(FPath, "object Module1: TModule1\n  Extra = 'kept'\nend\n");
    FSession = std::make_unique<FormFileSession::TFormFileSession>(
        FPath, FRoot, [](const String&) -> System::TClass { return nullptr; });
  }
  void TearDown() override { fs::remove(FPath); }

  TComponent FRoot{nullptr};
  String FPath;
  std::unique_ptr<FormFileSession::TFormFileSession> FSession;
};

}  // namespace

TEST_F(FormFileSessionTest, SavesOnlyAChangedForm) {
  EXPECT_EQ(FRoot.Name(), "Module1");
  EXPECT_FALSE(FSession->Save());
  // Tag goes after Extra, a line that is kept although no test sets it on the component.
  FRoot.SetTag(5);
  EXPECT_TRUE(FSession->Save());
  EXPECT_EQ(AtomicFile::LoadFile(FPath),
            "object Module1: TModule1\n  Extra = 'kept'\n  Tag = 5\nend\n");
  EXPECT_FALSE(FSession->Save());  // saved once: the same text again is no change
  FRoot.SetTag(0);                 // back to its default: left out again
  EXPECT_TRUE(FSession->Save());
  EXPECT_EQ(AtomicFile::LoadFile(FPath), "object Module1: TModule1\n  Extra = 'kept'\nend\n");
}

TEST_F(FormFileSessionTest, NeverOverwritesAChangeMadeByAnotherProgram) {
  const String Theirs = "object Module1: TModule1\n  Extra = 'theirs'\nend\n";
  AtomicFile::SaveFile(FPath, Theirs);
  FRoot.SetTag(5);
  try {
    FSession->Save();
    ADD_FAILURE() << "saved over another program's change";
  } catch (const System::SysUtils::Exception& E) {
    EXPECT_EQ(E.Message(),
              System::QuotedText::Quote(FPath) + ": the file changed since it was read; not saved");
  }
  EXPECT_EQ(AtomicFile::LoadFile(FPath), Theirs);
}

TEST_F(FormFileSessionTest, RestoreMakesTheFormAnewFromATextAndKeepsItOnAFault) {
  // The two texts serve as snapshots: restoring Before matches the file again, so Unsaved turns
  // false.
  const String Before = FSession->Text();
  FRoot.SetTag(5);
  const String After = FSession->Text();
  EXPECT_TRUE(FSession->Unsaved());
  FSession->Restore(Before);
  EXPECT_EQ(FRoot.Tag(), 0);
  EXPECT_EQ(FSession->Text(), Before);
  EXPECT_FALSE(FSession->Unsaved());
  FSession->Restore(After);
  EXPECT_EQ(FRoot.Tag(), 5);
  // The first text holds a value Tag cannot take, the second another root; after both, the form
  // must still give After.
  EXPECT_THROW(FSession->Restore("object Module1: TModule1\n  Tag = 'x'\nend\n"),
               System::SysUtils::Exception);
  EXPECT_THROW(FSession->Restore("object Other: TOther\nend\n"), System::SysUtils::Exception);
  EXPECT_EQ(FSession->Text(), After);
}

// A file removed, replaced by another (even of the same text) or by a link is no longer the one
// the form was read from: an unchanged form is then a conflict, never "nothing to save".
TEST_F(FormFileSessionTest, ASaveOfAnUnchangedFormFindsTheFileRemovedOrReplaced) {
  const String Read = AtomicFile::LoadFile(FPath);
  const String Elsewhere = FPath + ".elsewhere";
  struct TCase {
    const char* What;
    std::function<void()> Do;
    const char* Change;
  };
  const TCase Cases[] = {
      {"removed", [&] { fs::remove(FPath); }, "it was removed"},
      {"replaced",
       [&] {
         AtomicFile::SaveFile(Elsewhere, Read);
         fs::rename(Elsewhere, FPath);
       },
       "another file was put in its place, holding the same text"},
      {"linked",
       [&] {
         AtomicFile::SaveFile(Elsewhere, Read);
         fs::remove(FPath);
         fs::create_symlink(Elsewhere, FPath);
       },
       "a link was put in its place, holding the same text"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.What);
    FSession = std::make_unique<FormFileSession::TFormFileSession>(
        FPath, FRoot, [](const String&) -> System::TClass { return nullptr; });
    EXPECT_FALSE(FSession->FileReplaced());
    Case.Do();
    EXPECT_TRUE(FSession->FileReplaced());
    EXPECT_EQ(FSession->DiskChange(), Case.Change);
    EXPECT_THROW(FSession->Save(), FormFileSession::EFileChanged);
    EXPECT_TRUE(FSession->SaveOver(FSession->DiskMark()));
    EXPECT_FALSE(FSession->FileReplaced());
    EXPECT_EQ(AtomicFile::LoadFile(FPath), Read);
    fs::remove(FPath);
    fs::remove(Elsewhere);
    AtomicFile::SaveFile(FPath, Read);
  }
}

TEST_F(FormFileSessionTest, SaveAsRefusesAPathThatNamesNoFile) {
  for (const String& Path : {String(), fs::temp_directory_path().string() + "/"}) {
    try {
      FSession->SaveAs(Path);
      ADD_FAILURE() << "saved as " << Path;
    } catch (const System::SysUtils::Exception& E) {
      EXPECT_EQ(E.Message(), "Save As needs a file name; not saved");
    }
  }
  EXPECT_EQ(FSession->Path(), FPath);
}

TEST_F(FormFileSessionTest, AFormOpenedForReadingIsMadeAlikeAndRefusesToBeStoredOrSaved) {
  AtomicFile::SaveFile(FPath, "object Module1: TModule1\n  Tag = 7\n  Extra = 'kept'\nend\n");
  TComponent Root(nullptr);
  FormFileSession::TFormFileSession Reading(
      FPath, Root, [](const String&) -> System::TClass { return nullptr; },
      FormFileBinding::TOpening::ForReading);
  EXPECT_EQ(Root.Name(), "Module1");
  EXPECT_EQ(Root.Tag(), 7);
  Root.SetTag(8);
  EXPECT_THROW(Reading.Store(), std::logic_error);
  EXPECT_THROW(Reading.Save(), std::logic_error);
  EXPECT_EQ(AtomicFile::LoadFile(FPath),
            "object Module1: TModule1\n  Tag = 7\n  Extra = 'kept'\nend\n");
}
