/*
 * Checks a preference store that keeps its values in a JSON settings file, mostly by writing with
 * one instance and reading with another opened on the same folder. Values live in memory until a
 * save or the destructor writes them. A file that cannot be used is renamed beside the new one and
 * reported with a warning, which the tests count through a log capture that must exist before the
 * store is opened.
 */
#include "platform/sys/FilePrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

TEST(FilePrefs, ValuesSurviveAReopen) {
  TempDir dir;
  // The length is given because the third byte is zero and would end a plain C string. The bytes
  // are not valid UTF-8, so they cannot go into JSON text as they are.
  const std::string notUtf8("\xff\xfe\x00z", 4);
  {
    plat::FilePrefs prefs(dir.path());
    prefs.SetInt("FXSOUND_OPEN", 1);
    prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
    prefs.SetFloat("volume", 0.1f);
    // JSON has no number for NaN or infinity, so these two need a form of their own in the file.
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("inf", -std::numeric_limits<float>::infinity());
    prefs.SetString("USER_LANGUAGE", "CN");
    prefs.SetString("10023名字", "指挥官");
    prefs.SetString("raw", notUtf8);
    ASSERT_TRUE(prefs.Save());
  }
  LogCapture log;
  plat::FilePrefs prefs(dir.path());
  EXPECT_EQ(prefs.GetInt("FXSOUND_OPEN"), 1);
  EXPECT_EQ(prefs.GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
  // NaN is unequal even to itself, so an equality check would fail on a correct result.
  EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
  EXPECT_EQ(prefs.GetFloat("inf"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(prefs.GetString("USER_LANGUAGE"), "CN");
  EXPECT_EQ(prefs.GetString("10023名字"), "指挥官");
  EXPECT_EQ(prefs.GetString("raw"), notUtf8);
  EXPECT_EQ(prefs.GetInt("volume", -1), -1);  // kinds survive too
  EXPECT_TRUE(log.lines().empty());
  // Only the settings file is left: no temporary files.
  EXPECT_EQ(dir.files(), std::vector<std::filesystem::path>{dir / plat::FilePrefs::kFileName});
}

TEST(FilePrefs, ChangesReachTheDiskOnSaveOrWhenDropped) {
  TempDir dir;
  plat::FilePrefs first(dir.path());
  first.SetInt("a", 1);
  EXPECT_FALSE(std::filesystem::exists(first.file()));  // not before a save
  ASSERT_TRUE(first.Save());
  // A second store on the same folder sees only what is on disk, not what the first one holds in
  // memory.
  EXPECT_EQ(plat::FilePrefs(dir.path()).GetInt("a"), 1);

  {
    plat::FilePrefs second(dir.path());
    second.DeleteKey("a");
    second.SetString("b", "x");
  }  // dropped with unsaved changes
  plat::FilePrefs third(dir.path());
  EXPECT_FALSE(third.HasKey("a"));
  EXPECT_EQ(third.GetString("b"), "x");
}

// One damaged file and the integers that must still be read from it. The length of the list is
// also the full number of values expected, so an entry wrongly let through fails the case.
struct DamagedCase {
  const char* name;
  std::string content;
  std::vector<std::pair<std::string, std::int32_t>> recovered;
};

class FilePrefsDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(FilePrefsDamaged, GivesDefaultsAndAWarningAndKeepsTheBadFileAside) {
  const DamagedCase& c = GetParam();
  TempDir dir;
  dir.write("other.txt", "untouched");
  dir.write(plat::FilePrefs::kFileName, c.content);

  LogCapture log;
  plat::FilePrefs prefs(dir.path());
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "damaged"), 1) << c.name;
  EXPECT_EQ(prefs.values().size(), c.recovered.size()) << c.name;
  for (const auto& [key, value] : c.recovered) EXPECT_EQ(prefs.GetInt(key), value) << c.name;
  EXPECT_EQ(dir.read(std::string(plat::FilePrefs::kFileName) + ".corrupt"), c.content) << c.name;
  EXPECT_EQ(dir.read("other.txt"), "untouched");

  // Recovered values are written anew; a later start finds a sound file.
  prefs.SetInt("after", 5);
  ASSERT_TRUE(prefs.Save());
  // Drops the warning from the first opening, so that the empty log below speaks for the rewritten
  // file alone.
  log.clear();
  plat::FilePrefs reopened(dir.path());
  EXPECT_TRUE(log.lines().empty()) << c.name;
  EXPECT_EQ(reopened.GetInt("after"), 5);
  for (const auto& [key, value] : c.recovered) EXPECT_EQ(reopened.GetInt(key), value) << c.name;
}

// In the last case the document parses and only single entries are bad: 99999999999 is above the
// 32-bit maximum of 2147483647, "colour" is no known kind and "zz" is not hex. Just "good"
// survives, yet the file still counts as damaged. The binary case gives its length, 10, because it
// starts with a zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilePrefsDamaged,
    ::testing::Values(
        DamagedCase{"truncated", R"({"version": 1, "values": {"a": {"int": 1}, "b": {"in)", {}},
        DamagedCase{"empty", "", {}},
        DamagedCase{"binary", std::string("\x00\x01\x02garbage", 10), {}},
        DamagedCase{"wrong shape", R"([1, 2, 3])", {}},
        DamagedCase{"bad entries",
                    R"({"version": 1, "values": {"good": {"int": 4}, "big": {"int": 99999999999},)"
                    R"( "odd": {"colour": 1}, "hex": {"stringHex": "zz"}}})",
                    {{"good", 4}}}),
    [](const auto& info) {
      // GoogleTest allows no spaces in the names of parameterised cases, so "wrong shape" becomes
      // "wrong_shape".
      std::string name = info.param.name;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST(FilePrefs, ASecondDamagedFileDoesNotReplaceTheFirstKeptAside) {
  TempDir dir;
  dir.write("settings.json.corrupt", "first");
  dir.write("settings.json", "second{");
  LogCapture log;
  plat::FilePrefs prefs(dir.path());
  EXPECT_EQ(dir.read("settings.json.corrupt"), "first");
  EXPECT_EQ(dir.read("settings.json.corrupt-1"), "second{");
}

TEST(FilePrefs, AnOversizedFileIsRefusedUnread) {
  TempDir dir;
  // One byte over the limit. The warning must speak of the limit, which tells this refusal from a
  // failed parse of the blanks.
  dir.write("settings.json", std::string(plat::kMaxPrefsFileBytes + 1, ' '));
  LogCapture log;
  plat::FilePrefs prefs(dir.path());
  EXPECT_TRUE(prefs.values().empty());
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "limit"), 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "settings.json.corrupt"));
}

TEST(FilePrefs, AnUnreadableFileIsKeptAsideBeforeAnythingReplacesIt) {
  TempDir dir;
  // A folder where the file should be cannot be read as settings.
  std::filesystem::create_directories(dir / "settings.json" / "inner");
  LogCapture log;
  plat::FilePrefs prefs(dir.path());
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "damaged"), 1);
  // This save needs the name settings.json, which the folder held until it was moved aside with
  // its contents.
  prefs.SetInt("x", 2);
  ASSERT_TRUE(prefs.Save());
  EXPECT_TRUE(std::filesystem::exists(dir / "settings.json.corrupt" / "inner"));
  EXPECT_EQ(plat::FilePrefs(dir.path()).GetInt("x"), 2);
}

TEST(FilePrefs, AFailedSaveKeepsTheValuesAndReportsIt) {
  TempDir dir;
  dir.write("not-a-folder", "file");
  LogCapture log;
  {
    // The store's folder is a regular file here, so no settings file can be created under it.
    plat::FilePrefs prefs(dir / "not-a-folder");
    prefs.SetInt("x", 2);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "not saved"), 1);
    EXPECT_EQ(prefs.GetInt("x"), 2);
    EXPECT_TRUE(prefs.Save() == false);  // still unsaved, so tried again
  }
  // Two explicit saves and the destructor make three warnings. The capture is declared outside the
  // block so that it is still listening when the store is dropped.
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "not saved"), 3);  // and once more when dropped
  EXPECT_EQ(dir.files(), std::vector<std::filesystem::path>{dir / "not-a-folder"});
  EXPECT_EQ(dir.read("not-a-folder"), "file");
}

}  // namespace
