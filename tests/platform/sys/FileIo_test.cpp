/*
 * Checks reading, writing and setting aside of whole files in real temporary folders. The tests
 * that change files look both at the returned value and at what the folder holds afterwards, so a
 * call that reports the right result but leaves a stray or half-changed file still fails.
 */
#include "platform/sys/FileIo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/TempDir.h"

namespace {

using plat::fileio::ReadResult;
using testing_support::TempDir;

TEST(FileIo, ReadsWholeFilesWithinTheLimit) {
  TempDir dir;
  dir.write("f", "12345");
  std::filesystem::create_directories(dir / "folder");
  struct Case {
    const char* name;
    std::size_t limit;
    ReadResult::Status status;
  };
  // The limit is inclusive: five bytes pass at 5 and are refused at 4. A folder is there but
  // cannot be read as a file, so it is Failed and not Missing.
  const Case cases[] = {{"f", 5, ReadResult::Status::Ok},
                        {"f", 4, ReadResult::Status::TooLarge},
                        {"absent", 5, ReadResult::Status::Missing},
                        {"folder", 5, ReadResult::Status::Failed}};
  for (const Case& c : cases) {
    ReadResult r = plat::fileio::readFile(dir / c.name, c.limit);
    EXPECT_EQ(r.status, c.status) << c.name << " " << c.limit;
    if (r.ok()) {
      EXPECT_EQ(r.bytes, "12345");
    } else {
      EXPECT_FALSE(r.error.empty()) << c.name;
      EXPECT_TRUE(r.bytes.empty()) << c.name;
    }
  }
}

TEST(FileIo, AtomicWritesReplaceWholeFilesAndLeaveNothingBehind) {
  TempDir dir;
  const auto file = dir / "data";
  ASSERT_EQ(plat::fileio::writeAtomically(file, "old", 0600), std::nullopt);
  ASSERT_EQ(plat::fileio::writeAtomically(file, "new content", 0640), std::nullopt);
  EXPECT_EQ(dir.read("data"), "new content");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The second write's mode holds, although the file it replaced was made with 0600.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(dir.files(), std::vector<std::filesystem::path>{file});

  // A folder that does not exist: an error, and no stray file.
  EXPECT_NE(plat::fileio::writeAtomically(dir / "missing" / "data", "x"), std::nullopt);
  EXPECT_EQ(dir.files().size(), 1u);

  bool exists = false;
  EXPECT_NE(plat::fileio::createExclusively(file, "other", 0600, exists), std::nullopt);
  EXPECT_TRUE(exists);
  EXPECT_EQ(dir.read("data"), "new content");
  // The flag is still true from the call before, so this also shows that a success resets it.
  EXPECT_EQ(plat::fileio::createExclusively(dir / "fresh", "made", 0600, exists), std::nullopt);
  EXPECT_FALSE(exists);
  EXPECT_EQ(dir.read("fresh"), "made");
  EXPECT_EQ(dir.files().size(), 2u);
}

TEST(FileIo, SetAsideNeverOverwritesAnEarlierCopy) {
  TempDir dir;
  dir.write("f.bad", "first");
  dir.write("f.bad-1", "second");
  dir.write("f", "third");
  // Both f.bad and f.bad-1 are taken, so the copy moves on to the next number, 2.
  auto aside = plat::fileio::setAside(dir / "f", "bad");
  ASSERT_TRUE(aside);
  EXPECT_EQ(*aside, dir / "f.bad-2");
  EXPECT_EQ(dir.read("f.bad"), "first");
  EXPECT_EQ(dir.read("f.bad-1"), "second");
  EXPECT_EQ(dir.read("f.bad-2"), "third");
  EXPECT_FALSE(std::filesystem::exists(dir / "f"));
  EXPECT_EQ(plat::fileio::setAside(dir / "absent", "bad"), std::nullopt);
}

}  // namespace
