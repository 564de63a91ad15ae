/*
 * Saves described values to files in a temporary folder and loads them back, then drives four
 * failures. A failure gives false or an empty result and leaves one log entry to find by its path
 * or limit. A file that cannot be opened or created logs at Exception level, contents that are
 * refused log at Error.
 */
#include "platform/nrbf/ObjectFile.h"

#include <gtest/gtest.h>

#include "tests/platform/refl/DescribedTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::Star;

TEST(NrbfObjectFile, SavesAndLoadsAFile) {
  testing_support::TempDir dir;
  std::vector<Star> stars{{"a", 1, 1, 2, 3, 1}, {"b", 2, 0, 0, 0, 2}};
  ASSERT_TRUE(plat::nrbf::saveObjectFile(dir / "scene", stars));
  std::optional<std::vector<Star>> back = plat::nrbf::loadObjectFile<std::vector<Star>>(dir / "scene");
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[1].name, "b");

  ASSERT_TRUE(plat::nrbf::saveJsonFile(dir / "scene_json.json", stars));
  std::string json = dir.read("scene_json.json");
  // The first newline is the last byte, so the JSON is one line. An empty text would pass too,
  // npos on both sides; the next check rules that out.
  EXPECT_EQ(json.find('\n'), json.size() - 1);
  EXPECT_EQ(json.rfind("[{\"name\":\"a\",\"sid\":1,", 0), 0u) << json;
}

TEST(NrbfObjectFile, FailuresAreLoggedAndGiveNothing) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  EXPECT_FALSE(plat::nrbf::loadObjectFile<Star>(dir / "missing"));
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "missing"), 1);

  dir.write("garbage", "not an object file");
  EXPECT_FALSE(plat::nrbf::loadObjectFile<Star>(dir / "garbage"));
  EXPECT_EQ(log.count(plat::LogLevel::Error, "garbage"), 1);

  dir.write("large", std::string(64, '\0'));
  plat::nrbf::Limits small;
  // The file's 64 bytes are over this 16, and the log must blame the size, not the contents.
  small.maxBytes = 16;
  EXPECT_FALSE(plat::nrbf::loadObjectFile<Star>(dir / "large", small));
  EXPECT_EQ(log.count(plat::LogLevel::Error, "larger than 16"), 1);

  EXPECT_FALSE(plat::nrbf::saveObjectFile(dir / "no-such-folder" / "f", Star{}));
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "no-such-folder"), 1);
}

}  // namespace
