/*
 * Checks how a relative name is joined to a folder without getting out of it. Names are judged
 * first by their text and then by where existing links lead; a refusal carries an error and an
 * empty path. The last test covers the form in which odd names are printed.
 */
#include "platform/sys/SafePath.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

using testing_support::TempDir;

TEST(SafePath, AcceptsPlainRelativeNamesInsideTheFolder) {
  TempDir dir;
  // Two dots matter only as a whole path component, so "..hidden" and "x..y" pass. The target need
  // not exist.
  for (const char* name : {"a", "sample.ammo.xml", "Config/sample.ammo", "ChatRecord/10023.chat", "a/b/c/d.e",
                           "..hidden", "x..y", "名字.txt", "not-yet/existing"}) {
    plat::ConfinedPath p = plat::confinePath(dir.path(), name);
    EXPECT_TRUE(p.ok()) << name << ": " << p.error;
    EXPECT_EQ(p.path, dir.path() / name) << name;
  }
}

TEST(SafePath, RefusesNamesThatCouldLeaveTheFolder) {
  TempDir dir;
  // These are std::string because one name holds a zero byte.
  const std::string names[] = {
      "",
      "/etc/passwd",
      "..",
      "../x",
      "a/../../x",
      "a/..",
      "./a",
      "a/./b",
      "a//b",
      "a/",
      "a\\..\\b",
      "..\\x",
      std::string("a\0b", 3),
      "file:x",
      "file:///etc/passwd",
      "http://host/x",
      "C:/x",
      std::string(plat::kMaxRelativePathBytes + 1, 'a'),
  };
  for (const std::string& name : names) {
    plat::ConfinedPath p = plat::confinePath(dir.path(), name);
    EXPECT_FALSE(p.ok()) << name;
    EXPECT_FALSE(p.error.empty()) << name;
    EXPECT_TRUE(p.path.empty()) << name;
  }
}

TEST(SafePath, RefusesALinkThatLeadsOutside) {
  TempDir outside;
  TempDir dir;
  outside.write("secret.txt", "x");
  // Both links have harmless names; only the place they lead to sets them apart.
  std::filesystem::create_directory_symlink(outside.path(), dir / "out");
  std::filesystem::create_directories(dir / "real");
  std::filesystem::create_directory_symlink(dir / "real", dir / "inside");

  EXPECT_FALSE(plat::confinePath(dir.path(), "out/secret.txt"));
  EXPECT_TRUE(plat::confinePath(dir.path(), "inside/file"));
}

TEST(SafePath, PrintableNameEscapesControlBytes) {
  EXPECT_EQ(plat::printableName("a\nb\x1b"), "a\\x0ab\\x1b");
  // 200 characters are cut to 120 and three dots.
  EXPECT_EQ(plat::printableName(std::string(200, 'x')), std::string(120, 'x') + "...");
}

}  // namespace
