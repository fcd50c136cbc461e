// Whole-file reads and atomic saves: the old file survives a save that fails part-way or is
// refused, and nothing is left beside it.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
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
      ADD_FAILURE() << "the failing save reported success";
    } catch (const EFileError& E) {
      EXPECT_NE(E.Message().find("cannot write " + System::QuotedText::Quote(FPath)), String::npos)
          << E.Message();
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
    LoadFile(FPath);
  } catch (const EFileError& E) {
    EXPECT_EQ(E.Message(),
              "cannot open " + System::QuotedText::Quote(FPath) + ": No such file or directory");
  }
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
  Small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
  String Message;
  try {
    SaveFile(FPath, String(100000, 'x'));
  } catch (const EFileError& E) {
    Message = E.Message();
  }
  ::setrlimit(RLIMIT_FSIZE, &Before);
  EXPECT_EQ(Message,
            "cannot write " + System::QuotedText::Quote(FPath) + ": " + std::strerror(EFBIG));
  EXPECT_EQ(LoadFile(FPath), "the old form");
  EXPECT_EQ(EntryCount(), 1);
}

TEST_F(AtomicFileTest, RemovesWhatAKilledSaveOfThisFileLeftAndNothingElse) {
  const pid_t Gone = ::fork();  // a process that has ended: its id names no writer now
  if (Gone == 0) ::_exit(0);
  ASSERT_GT(Gone, 0);
  ::waitpid(Gone, nullptr, 0);
  const auto Beside = [&](const String& AName) {
    const String Path = (FFolder / AName).string();
    SaveFile(Path, "x");
    return Path;
  };
  const String Dead = std::to_string(Gone);
  const String Killed = Beside(".Unit1.dfm.kivo-ide-save." + Dead + ".a1B2c3");
  const String Running =
      Beside(".Unit1.dfm.kivo-ide-save." + std::to_string(::getppid()) + ".a1B2c3");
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
  static std::thread* Second = nullptr;
  static String SecondsError;
  static String SecondsPath;
  static TSaveCheck SecondsCheck;
  SecondsPath = FPath;
  SecondsCheck = StillAsRead;
  SecondsError.clear();
  std::thread Other;
  Second = &Other;
  const TWriteCall StartTheSecondThenWrite = [](int AHandle, const void* ABuffer,
                                                std::size_t ACount) {
    if (Second && !Second->joinable()) {
      *Second = std::thread([] {
        try {
          SaveFile(SecondsPath, "second", SecondsCheck);
        } catch (const EFileError& E) {
          SecondsError = E.Message();
        }
      });
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return SystemWrite(AHandle, ABuffer, ACount);
  };
  SaveFile(FPath, "first", StillAsRead, StartTheSecondThenWrite);
  Second = nullptr;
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

// A file of two names is written in place: both names see the new text, the file stays one, a
// failing write puts the old text back, and a stop signal waits for the write to end.
TEST_F(AtomicFileTest, AHardLinkedFileIsWrittenInPlaceSafely) {
  const String Other = (FFolder / "Other.dfm").string();
  SaveFile(FPath, "the old form");
  fs::create_hard_link(FPath, Other);
  struct stat Before {};
  ASSERT_EQ(::stat(FPath.c_str(), &Before), 0);

  const TFileIdentity Written = SaveFile(Other, "the new form, longer than the old one");
  EXPECT_EQ(Written.Inode, Before.st_ino);
  EXPECT_EQ(fs::hard_link_count(FPath), 2u);
  EXPECT_EQ(LoadFile(FPath), "the new form, longer than the old one");
  SaveFile(FPath, "short");
  EXPECT_EQ(LoadFile(Other), "short");
  EXPECT_EQ(EntryCount(), 2);

  EXPECT_THROW(SaveFile(FPath, String(100000, 'x'), {}, &HalfThenFull), EFileError);
  EXPECT_EQ(LoadFile(Other), "short");
  EXPECT_EQ(EntryCount(), 2);

  const pid_t Child = ::fork();
  ASSERT_GE(Child, 0);
  if (Child == 0) {
    SaveFile(FPath, String(100000, 'y'), {}, [](int AHandle, const void* ABuffer, std::size_t) {
      ::raise(SIGTERM);
      return SystemWrite(AHandle, ABuffer, 10);
    });
    ::_exit(0);
  }
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGTERM);
  EXPECT_EQ(LoadFile(Other), String(100000, 'y'));
  EXPECT_EQ(EntryCount(), 2);
}

// A group member saving a colleague's group-writable form keeps the colleague its owner; a file
// that the saver could write only by replacing it is refused, saying why.
TEST_F(AtomicFileTest, ASaveByAnotherUserKeepsTheFilesOwnerOrIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as two users";
  constexpr uid_t Owner = 4321, Member = 4322;
  ASSERT_EQ(::chmod(FFolder.c_str(), 0777), 0);
  const auto SaveAsMember = [&](mode_t AMode) {
    SaveFile(FPath, "the colleague's form");
    EXPECT_EQ(::chown(FPath.c_str(), Owner, Owner), 0);
    EXPECT_EQ(::chmod(FPath.c_str(), AMode), 0);
    int Pipe[2];
    EXPECT_EQ(::pipe(Pipe), 0);
    const pid_t Child = ::fork();
    if (Child == 0) {
      const gid_t Groups[] = {Owner};
      ::close(Pipe[0]);
      if (::setgroups(1, Groups) != 0 || ::setgid(Member) != 0 || ::setuid(Member) != 0) ::_exit(3);
      String Said = "saved";
      try {
        SaveFile(FPath, "the member's form");
      } catch (const EFileError& E) {
        Said = E.Message();
      }
      static_cast<void>(::write(Pipe[1], Said.data(), Said.size()));
      ::_exit(0);
    }
    ::close(Pipe[1]);
    String Said;
    char Buffer[512];
    for (ssize_t Count; (Count = ::read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
      Said.append(Buffer, Count);
    ::close(Pipe[0]);
    ::waitpid(Child, nullptr, 0);
    return Said;
  };
  EXPECT_EQ(SaveAsMember(0664), "saved");
  struct stat Info {};
  ASSERT_EQ(::stat(FPath.c_str(), &Info), 0);
  EXPECT_EQ(Info.st_uid, Owner);
  EXPECT_EQ(Info.st_gid, Owner);
  EXPECT_EQ(Info.st_mode & 07777, 0664u);
  EXPECT_EQ(LoadFile(FPath), "the member's form");
  EXPECT_EQ(EntryCount(), 1);

  // Writable by the group but not readable by it: only a replacement could save it.
  EXPECT_EQ(SaveAsMember(0620),
            System::QuotedText::Quote(FPath) +
                " must be written in place to keep its owner (user 4321, group 4321), and this "
                "user cannot: Permission denied; not saved");
  EXPECT_EQ(LoadFile(FPath), "the colleague's form");
  EXPECT_EQ(EntryCount(), 1);
}
