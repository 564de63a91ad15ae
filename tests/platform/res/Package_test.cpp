/*
 * Checks how asset names are matched to the files of a package folder. A name may leave out the
 * last extension of its file; folders, names that lead out of the package and links to files
 * outside are refused. A refused or missing asset reads as an empty text or no bytes, with a
 * warning, never as an exception.
 */
#include "platform/res/Package.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

class PackageTest : public ::testing::Test {
 protected:
  PackageTest() {
    dir.write("sample.ammo.xml", "<ammo/>");
    dir.write("contents.xml", "<contents/>");
    dir.write("version-android.txt", "v");
    dir.write("Config/sample.ship.xml", "<ship/>");
    // Written before twice.a, so that order of creation alone would give the wrong winner.
    dir.write("twice.b", "from b");
    dir.write("twice.a", "from a");
    dir.write("Folder/inner", "not a stem match");
    std::filesystem::create_directories(dir / "dir.xml");  // a folder, never an asset
  }
  TempDir dir;
  // Declared after dir, because it is built from dir's path.
  plat::Package package{dir.path()};
};

TEST_F(PackageTest, FindsAssetsByNameWithOrWithoutTheirExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"sample.ammo", "<ammo/>"},          {"sample.ammo.xml", "<ammo/>"},
      {"contents", "<contents/>"},         {"version-android", "v"},
      {"Config/sample.ship", "<ship/>"},   {"Config/sample.ship.xml", "<ship/>"},
      {"twice", "from a"},  // several extensions: the first file name in byte order
  };
  LogCapture log;
  for (const auto& [name, content] : cases) EXPECT_EQ(package.readText(name), content) << name;
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(package.locate("contents"), dir / "contents.xml");
}

TEST_F(PackageTest, MissingOrRefusedAssetsGiveEmptyResultsAndAWarning) {
  // "sample" fails since only the last extension may be left out: sample.ammo.xml answers to
  // "sample.ammo", not to "sample". "Config", "dir" and "Folder" are folders or the stem of one.
  const char* names[] = {"sample", "sample.ammo.txt", "nothing", "Config", "dir", "Folder",
                         "../outside", "/etc/passwd", "Config\\sample.ship", "http://x/y"};
  for (const char* name : names) {
    LogCapture log;
    EXPECT_EQ(package.readText(name), "") << name;
    EXPECT_EQ(package.readBytes(name), std::nullopt) << name;
    EXPECT_FALSE(package.contains(name)) << name;
    // One warning for each of the two reads; contains() asks without logging.
    EXPECT_EQ(log.count(plat::LogLevel::Warning), 2) << name;
  }
}

TEST_F(PackageTest, AnAssetLinkedFromOutsideIsRefused) {
  TempDir outside;
  outside.write("secret.xml", "secret");
  // The link itself lies in the package under a plain name, so only following it shows that the
  // file is outside. Both the short and the full name must be refused.
  std::filesystem::create_symlink(outside / "secret.xml", dir / "leak.xml");
  LogCapture log;
  EXPECT_EQ(package.readText("leak"), "");
  EXPECT_EQ(package.readText("leak.xml"), "");
}

}  // namespace
