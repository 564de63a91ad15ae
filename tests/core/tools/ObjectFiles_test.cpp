/*
 * Round-trips a small described type through files and bytes and writes it as JSON, with the app's
 * paths pointed at a temporary folder. Those paths are process-wide, so the test saves the old
 * ones first and restores them last.
 */
#include "core/tools/ObjectFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

struct Marker {
  std::string label;
  std::int32_t count = 0;

  // The description is built once, on the first call; the JSON checked below follows its field
  // order.
  static const plat::refl::Fields<Marker>& fields() {
    static const auto f =
        plat::refl::Fields<Marker>("Marker").field("label", &Marker::label).field("count", &Marker::count);
    return f;
  }
};

TEST(ObjectFilesTest, FilesLiveInTheStreamingAssetsFolderAndNamesCannotLeaveIt) {
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  const plat::AppPaths before = plat::appPaths();
  plat::setAppPaths(plat::AppPaths::under(dir / "package", dir / "data"));
  std::filesystem::create_directories(plat::appPaths().streamingAssets);

  ObjectFiles::saveFile(Marker{"first", 3}, "marker.dat");
  std::optional<Marker> back = ObjectFiles::ObjectUnSerializableByFile<Marker>("marker.dat");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->label, "first");
  EXPECT_EQ(back->count, 3);
  EXPECT_EQ(ObjectFiles::BytesToObject<Marker>(ObjectFiles::ObjectToBytes(Marker{"b", 2}))->label, "b");

  ObjectFiles::SaveToJson(Marker{"json", 1}, "marker");
  EXPECT_EQ(dir.read("package/StreamingAssets/marker_json.json"), "{\"label\":\"json\",\"count\":1}\n");

  ObjectFiles::saveFile(Marker{"escape", 1}, "../outside.dat");
  // From package/StreamingAssets the .. would lead to package/outside.dat, so that is where an
  // escaped file would appear.
  EXPECT_FALSE(std::filesystem::exists(dir / "package/outside.dat"));
  EXPECT_FALSE(ObjectFiles::ObjectUnSerializableByFile<Marker>("../outside.dat"));
  EXPECT_FALSE(ObjectFiles::ObjectUnSerializableByFile<Marker>("missing.dat"));
  EXPECT_FALSE(ObjectFiles::BytesToObject<Marker>("not an object graph"));
  // The save and the load of the outside name account for the two refusals.
  EXPECT_GE(log.count(plat::LogLevel::Warning, "refused"), 2);
  plat::setAppPaths(before);
}

}  // namespace
