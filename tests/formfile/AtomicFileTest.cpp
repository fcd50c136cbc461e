// Whole-file reads and atomic saves: the old file survives a save that fails part-way or is
// refused, and nothing is left beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "AtomicFile.hpp"
#include "System.QuotedText.hpp"

using namespace AtomicFile;
namespace fs = std::filesystem;

namespace {

// Each test gets a folder of its own, named after the process id and the test, so that runs side
// by side do not meet. SetUp makes the folder but not FPath: a test that needs an old file saves
// one first, and then uses EntryCount to show that a save left nothing beside it.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder = fs::temp_directory_path() /
              ("kv-atomic-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would upset the entry counts.
    fs::remove_all(FFolder);
    fs::create_directories(FFolder);
    FPath = (FFolder / "Unit1.dfm").string();
  }
  void TearDown() override { fs::remove_all(FFolder); }

  // Names that start with a dot are counted too, as the iterator skips only "." and "..", so a
  // hidden temporary file shows up here.
  int EntryCount() const {
    return static_cast<int>(std::distance(fs::directory_iterator(FFolder), {}));
  }

  fs::path FFolder;
  String FPath;
};

// Writes half of what it is given, then fails as a full disk does.
long HalfThenFull(int AHandle, const void* ABuffer, std::size_t ACount) {
  // The flag has to outlive the call, because one save makes several. Offered 100000 bytes, the
  // first call writes 50000 and sets it; the next fails and clears it, so that a later save starts
  // afresh.
  static thread_local bool Failed = false;
  // Half of a single byte is 0, which would be the case of WritesNothing, so such a short count
  // fails at once.
  if (Failed || ACount < 2) {
    Failed = false;
    errno = ENOSPC;
    return -1;
  }
  Failed = true;
  return SystemWrite(AHandle, ABuffer, ACount / 2);
}

// No progress and no errno: a save that merely tried again with the rest would never end.
long WritesNothing(int, const void*, std::size_t) { return 0; }

}  // namespace

TEST_F(AtomicFileTest, ReplacesTheFileKeepingItsPermissionsAndOwner) {
  SaveFile(FPath, "old text");
  ::chmod(FPath.c_str(), 0640);
  const bool MayGiveAway = ::geteuid() == 0;  // only the superuser may give a file away
  if (MayGiveAway) {
    ASSERT_EQ(::chown(FPath.c_str(), 4321, 4321), 0);
  }
  SaveFile(FPath, "new text");
  EXPECT_EQ(LoadFile(FPath), "new text");
  struct stat Info {};
  ASSERT_EQ(::stat(FPath.c_str(), &Info), 0);
  // The mask drops the file type: a regular file's 0100640 becomes 0640.
  EXPECT_EQ(Info.st_mode & 07777, 0640u);
  if (MayGiveAway) {
    EXPECT_EQ(Info.st_uid, 4321u);
    EXPECT_EQ(Info.st_gid, 4321u);
  }
  EXPECT_EQ(EntryCount(), 1);
}

TEST_F(AtomicFileTest, AFailingWriteLeavesTheOldFileIntact) {
  SaveFile(FPath, "the old form");
  for (TWriteCall Write : {&HalfThenFull, &WritesNothing}) {
    try {
      SaveFile(FPath, String(100000, 'x'), {}, Write);
      // This records the failure without leaving the test, so the old file is still checked below.
      ADD_FAILURE() << "the failing save reported success";
    } catch (const EFileError& E) {
      // Only the start of the message is compared, since the reason after the path differs between
      // the two writers.
      EXPECT_NE(E.Message().find("cannot write " + System::QuotedText::Quote(FPath)), String::npos) << E.Message();
    }
    EXPECT_EQ(LoadFile(FPath), "the old form");
    EXPECT_EQ(EntryCount(), 1);  // the new file beside it is gone
  }
}

TEST_F(AtomicFileTest, ASymbolicLinkKeepsPointingAtTheSavedForm) {
  const String Target = (FFolder / "real.dfm").string();
  SaveFile(Target, "old");
  fs::create_symlink(Target, FPath);
  SaveFile(FPath, "new");
  // Renaming a new file onto the link's own path would turn the link into a plain file. Reading
  // Target, not FPath, then shows that the text reached the real file.
  EXPECT_TRUE(fs::is_symlink(FPath));
  EXPECT_EQ(LoadFile(Target), "new");
}

TEST_F(AtomicFileTest, ReportsAMissingFileAndAMissingFolder) {
  EXPECT_THROW(LoadFile(FPath), EFileError);
  try {
    // The call above has already shown that this throws, so the block needs no failure for a
    // normal return.
    LoadFile(FPath);
  } catch (const EFileError& E) {
    EXPECT_EQ(E.Message(), "cannot open " + System::QuotedText::Quote(FPath) + ": No such file or directory");
  }
  // The folder "no" does not exist, and a save is not expected to create it.
  EXPECT_THROW(SaveFile((FFolder / "no" / "such.dfm").string(), "x"), EFileError);
  EXPECT_THROW(LoadFile(FFolder.string()), EFileError);  // a folder is not a form
}

TEST_F(AtomicFileTest, RefusesAFileThatItsPermissionBitsMakeReadOnlyAlsoForTheSuperuser) {
  SaveFile(FPath, "old text");
  // The system lets the superuser write in spite of these bits, so the refusal has to come from
  // looking at the mode, not from a failed open.
  ASSERT_EQ(::chmod(FPath.c_str(), 0444), 0);
  try {
    SaveFile(FPath, "new text");
    ADD_FAILURE() << "replaced a read-only file";
  } catch (const EFileError& E) {
    EXPECT_EQ(E.Message(), System::QuotedText::Quote(FPath) + " is read-only; not saved");
  }
  EXPECT_EQ(LoadFile(FPath), "old text");
  EXPECT_EQ(EntryCount(), 1);
}

TEST_F(AtomicFileTest, TheFileSizeLimitIsAnErrorThatLeavesNoFileBehind) {
  SaveFile(FPath, "the old form");
  rlimit Before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Before), 0);
  rlimit Small = Before;
  // Only the soft limit is lowered, as an ordinary process may raise that again up to its hard
  // limit. A write past it raises SIGXFSZ, which ends a process by default; EFBIG comes back only
  // where that signal is ignored or caught.
  Small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
  // Stays empty if the save does not throw, and then the comparison below fails.
  String Message;
  try {
    SaveFile(FPath, String(100000, 'x'));
  } catch (const EFileError& E) {
    Message = E.Message();
  }
  ::setrlimit(RLIMIT_FSIZE, &Before);
  EXPECT_EQ(Message, "cannot write " + System::QuotedText::Quote(FPath) + ": " + std::strerror(EFBIG));
  EXPECT_EQ(LoadFile(FPath), "the old form");
  EXPECT_EQ(EntryCount(), 1);
}

TEST_F(AtomicFileTest, RemovesWhatAKilledSaveOfThisFileLeftAndNothingElse) {
  const pid_t Gone = ::fork();  // a process that has ended: its id names no writer now
  // Leaves at once, so that the child neither runs the remaining tests nor the exit handlers it
  // shares with its parent.
  if (Gone == 0) ::_exit(0);
  // A failed fork gives -1, which waitpid would take as "any child" and which would end up in the
  // names below.
  ASSERT_GT(Gone, 0);
  ::waitpid(Gone, nullptr, 0);
  const auto Beside = [&](const String& AName) {
    const String Path = (FFolder / AName).string();
    SaveFile(Path, "x");
    return Path;
  };
  const String Dead = std::to_string(Gone);
  // The name holds the target's file name, a fixed mark, the writer's process id and a suffix.
  // Removal needs the first two to match and the id to belong to no running process; the files
  // below each break one of these conditions.
  const String Killed = Beside(".Unit1.dfm.kivo-ide-save." + Dead + ".a1B2c3");
  // The parent of the test process is still running, so its id stands for a save in progress.
  const String Running = Beside(".Unit1.dfm.kivo-ide-save." + std::to_string(::getppid()) + ".a1B2c3");
  const String OtherForm = Beside(".Unit2.dfm.kivo-ide-save." + Dead + ".a1B2c3");
  const String UsersBackup = Beside(".Unit1.dfm." + Dead + ".backup");
  const String NotOurs = Beside(".Unit1.dfm.notes");
  SaveFile(FPath, "new text");
  EXPECT_FALSE(fs::exists(Killed));
  for (const String& Kept : {Running, OtherForm, UsersBackup, NotOurs})
    EXPECT_TRUE(fs::exists(Kept)) << Kept;
  EXPECT_EQ(LoadFile(FPath), "new text");
}

// A second save that starts while the first writes waits for it, and its check then sees the
// first one's text: it is refused, and the first one's change is kept.
TEST_F(AtomicFileTest, ASaveThatStartsDuringAnotherChecksTheFileAfterThatOneReplacedIt) {
  SaveFile(FPath, "as read");
  const TSaveCheck StillAsRead = [&] {
    if (LoadFile(FPath) != "as read") throw EFileError("changed since it was read; not saved");
  };
  // Static, so that the lambdas below can use them without captures. They keep their values when
  // the test is repeated in one process, hence the fresh assignments.
  static std::thread* Second = nullptr;
  static String SecondsError;
  static String SecondsPath;
  static TSaveCheck SecondsCheck;
  SecondsPath = FPath;
  SecondsCheck = StillAsRead;
  SecondsError.clear();
  std::thread Other;
  Second = &Other;
  const TWriteCall StartTheSecondThenWrite = [](int AHandle, const void* ABuffer, std::size_t ACount) {
    // A thread that is not joinable has not been started, so the second save begins once, however
    // many writes the first one makes.
    if (Second && !Second->joinable()) {
      *Second = std::thread([] {
        try {
          SaveFile(SecondsPath, "second", SecondsCheck);
        } catch (const EFileError& E) {
          // An exception that left the thread's function would end the program, so the message is
          // handed over instead.
          SecondsError = E.Message();
        }
      });
      // Gives the second save time to start and wait while the first is unfinished. If it is
      // slower than that, it finds "first" in the file and is refused all the same.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return SystemWrite(AHandle, ABuffer, ACount);
  };
  SaveFile(FPath, "first", StillAsRead, StartTheSecondThenWrite);
  Second = nullptr;
  // SecondsError may be read only after the join, as the other thread writes it.
  Other.join();
  EXPECT_EQ(SecondsError, "changed since it was read; not saved");
  EXPECT_EQ(LoadFile(FPath), "first");
  EXPECT_EQ(EntryCount(), 1);
}

// A save ended by a signal that ends the program leaves only the old file.
TEST_F(AtomicFileTest, ASignalThatEndsTheProgramDuringASaveLeavesNoNewFile) {
  SaveFile(FPath, "the old form");
  for (const int Signal : {SIGINT, SIGTERM, SIGHUP}) {
    // The signal ends the process that saves, so each one gets a child of its own.
    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
      static int Raised = 0;
      Raised = Signal;
      SaveFile(FPath, String(100000, 'x'), {}, [](int AHandle, const void* ABuffer, std::size_t) {
        // Ten bytes are on disk when the signal comes, so there is a partial new file to remove.
        // If the signal did not end the child, the save would go on and the child would leave with
        // a normal exit.
        SystemWrite(AHandle, ABuffer, 10);
        ::raise(Raised);
        return 10L;
      });
      ::_exit(0);
    }
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    // The child has to die of the signal itself: cleaning up and then calling exit would not pass.
    EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == Signal) << Signal;
    EXPECT_EQ(LoadFile(FPath), "the old form");
    EXPECT_EQ(EntryCount(), 1) << Signal;
  }
}
