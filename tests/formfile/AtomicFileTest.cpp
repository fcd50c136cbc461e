// Whole-file reads and atomic saves: the old file survives a save that fails part-way, and
// nothing is left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "AtomicFile.hpp"

using namespace AtomicFile;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder = fs::temp_directory_path() /
              ("kv-atomic-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FFolder);
    fs::create_directories(FFolder);
    FPath = (FFolder / "Unit1.dfm").string();
  }
  void TearDown() override { fs::remove_all(FFolder); }

  int EntryCount() const {
    return static_cast<int>(std::distance(fs::directory_iterator(FFolder), {}));
  }

  fs::path FFolder;
  String FPath;
};

// Writes half of what it is given, then fails as a full disk does.
long HalfThenFull(int AHandle, const void* ABuffer, std::size_t ACount) {
  static thread_local bool Failed = false;
  if (Failed || ACount < 2) {
    Failed = false;
    errno = ENOSPC;
    return -1;
  }
  Failed = true;
  return SystemWrite(AHandle, ABuffer, ACount / 2);
}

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
      SaveFile(FPath, String(100000, 'x'), Write);
      ADD_FAILURE() << "the failing save reported success";
    } catch (const EFileError& E) {
      EXPECT_NE(E.Message().find("cannot write " + FPath), String::npos) << E.Message();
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
  EXPECT_TRUE(fs::is_symlink(FPath));
  EXPECT_EQ(LoadFile(Target), "new");
}

TEST_F(AtomicFileTest, ReportsAMissingFileAndAMissingFolder) {
  EXPECT_THROW(LoadFile(FPath), EFileError);
  try {
    LoadFile(FPath);
  } catch (const EFileError& E) {
    EXPECT_EQ(E.Message(), "cannot open " + FPath + ": No such file or directory");
  }
  EXPECT_THROW(SaveFile((FFolder / "no" / "such.dfm").string(), "x"), EFileError);
  EXPECT_THROW(LoadFile(FFolder.string()), EFileError);  // a folder is not a form
}
