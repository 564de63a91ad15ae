/*
 * Checks how a version text becomes a package path and how PendingFile writes to that path. Data
 * goes through create(), write() and commit(), and the target name appears or is replaced only at
 * the last step.
 */
#include "login/package/PackageFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

TEST(PackageFileTest, VersionTextNamesAFileOnlyInsideTheFolder) {
  EXPECT_EQ(packageFileName("2.0.1"), "kes_v2.0.1.apk");
  // Two dots inside a text are harmless because the name around them makes it one ordinary file
  // name.
  EXPECT_EQ(packageFileName("1..2"), "kes_v1..2.apk");
  EXPECT_EQ(packagePath("/data", "3"), std::filesystem::path("/data/kes_v3.apk"));
  // The length 3 is needed: without it the string would end at the zero byte and be plain "a".
  const std::vector<std::string> refusedTexts{"..", ".", "../x", "x/..", "/abs", "a\\b", std::string("a\0b", 3)};
  for (const std::string& refused : refusedTexts) {
    EXPECT_EQ(packageFileName(refused), std::nullopt) << refused;
    EXPECT_EQ(packagePath("/data", refused), std::nullopt) << refused;
  }
}

TEST(PackageFileTest, PendingFileTakesTheNameOnlyWhenCommitted) {
  testing_support::TempDir dir;
  const auto target = dir / "kes_v1.apk";
  std::string error;
  {
    // Leaves its scope without commit(), which has to remove the partial data.
    auto dropped = PendingFile::create(target, error);
    ASSERT_TRUE(dropped) << error;
    ASSERT_TRUE(dropped->write("partial", error));
  }
  EXPECT_TRUE(dir.files().empty());

  // An older file under the same name shows that commit() replaces it.
  dir.write("kes_v1.apk", "older");
  auto file = PendingFile::create(target, error);
  ASSERT_TRUE(file) << error;
  ASSERT_TRUE(file->write(std::string("new\0bytes", 9), error));
  ASSERT_TRUE(file->commit(error)) << error;
  EXPECT_EQ(dir.read("kes_v1.apk"), std::string("new\0bytes", 9));
  EXPECT_EQ(dir.files().size(), 1u);

  // A missing folder is reported, not created.
  EXPECT_FALSE(PendingFile::create(dir / "absent" / "kes_v1.apk", error));
  EXPECT_NE(error, "");
}

}  // namespace
