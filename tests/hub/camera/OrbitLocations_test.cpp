/*
 * Checks how the store of saved camera views moves between disk and memory. The fixture points the
 * process-wide app paths at a temporary folder, so the package file and the data file both start
 * out absent. Camera tests go through the static TBOrbit::locations, which a new camera fills from
 * disk and screenshot() writes back, while the loading tests call Load on a local store and watch
 * the log. Content that is refused empties the store, whereas a file that is absent leaves it as
 * it was.
 */
#include "scene/camera/OrbitLocations.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/nrbf/ObjectFile.h"
#include "tests/hub/camera/OrbitRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using camera_testing::OrbitRig;
using namespace Corvane::Camera;

class OrbitLocationsTest : public ::testing::Test {
 protected:
  // The old paths are copied before setAppPaths replaces them. The destructor body puts them back
  // while dir still exists, since members are destroyed only after it has run.
  OrbitLocationsTest() : saved(plat::appPaths()) {
    paths = plat::AppPaths::under(dir / "package", dir / "data");
    std::filesystem::create_directories(paths.streamingAssets);
    plat::setAppPaths(paths);
  }
  ~OrbitLocationsTest() override { plat::setAppPaths(saved); }

  // A failed ASSERT returns from this helper only; the calling test is marked failed but runs on.
  void writePackageFile(const OrbitLocations::Map& map) {
    ASSERT_TRUE(plat::nrbf::saveObjectFile(OrbitLocations::PackageFile(paths), map));
  }

  testing_support::TempDir dir;
  plat::AppPaths saved;
  plat::AppPaths paths;
};

TEST_F(OrbitLocationsTest, ScreenshotWritesTheDataFolderAndTheNextCameraReadsIt) {
  // The three numbers are yaw, pitch and distance, in that order, so the 3 comes back as
  // idealDistance.
  writePackageFile({{"Station", {1, 2, 3}}});
  OrbitRig rig;
  TBOrbit& camera = rig.makeCamera();
  ASSERT_NE(TBOrbit::locations.find("Station"), nullptr) << "the package's copy at first";
  EXPECT_FLOAT_EQ(TBOrbit::locations.find("Station")->idealDistance, 3);

  rig.h.frames(1);
  TBOrbitAdapter& home = rig.makeTarget("Home");
  camera.Target(&home.gameObject());
  camera.IdealYaw(30);
  camera.IdealPitch(-20);
  camera.IdealDistance(7);
  camera.screenshot();
  ASSERT_TRUE(std::filesystem::exists(OrbitLocations::DataFile(paths)));
  const std::string packageBytes = dir.read("package/StreamingAssets/locations");

  // Emptying the shared store proves that the views found below were read from disk by the second
  // camera, not left over in memory.
  TBOrbit::locations.clear();
  rig.makeCamera();
  const TBOrbitData* back = TBOrbit::locations.find("Home");
  ASSERT_NE(back, nullptr) << "the data folder's file comes first";
  EXPECT_FLOAT_EQ(back->idealYaw, 30);
  EXPECT_FLOAT_EQ(back->idealPitch, -20);
  EXPECT_FLOAT_EQ(back->idealDistance, 7);
  EXPECT_NE(TBOrbit::locations.find("Station"), nullptr);
  EXPECT_EQ(dir.read("package/StreamingAssets/locations"), packageBytes) << "the package is never written";

  camera.IdealYaw(0);
  // The stored distance of 7 now lies above the limit, so recovering the view has to yield 5,
  // while the yaw returns from 0 to the stored 30.
  camera.maxDistance = 5;
  camera.recoverPresetView();
  EXPECT_FLOAT_EQ(camera.idealYaw, 30);
  EXPECT_FLOAT_EQ(camera.idealDistance, 5) << "clamped to the present limits on apply";
  EXPECT_TRUE(std::filesystem::is_regular_file(OrbitLocations::DataFile(paths)));
  // The two files are the package's copy and the data folder's copy.
  EXPECT_EQ(dir.files().size(), 2u) << "no temporary file left beside it";
}

TEST_F(OrbitLocationsTest, BadFilesGiveAnEmptyStoreAndALogLine) {
  const OrbitLocations::Map tooMany = [] {
    OrbitLocations::Map map;
    // The loop runs up to and including kMaxEntries, which makes one entry more than the limit.
    for (int i = 0; i <= static_cast<int>(OrbitLocations::kMaxEntries); ++i) map["v" + std::to_string(i)] = {};
    return map;
  }();
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
    const char* logged;
  };
  const Case cases[] = {
      {"garbage", [](const std::filesystem::path& p) { std::ofstream(p) << "not an object file"; }, "locations"},
      {"oversized", [](const std::filesystem::path& p) { std::ofstream(p) << std::string(OrbitLocations::kMaxBytes + 1, 'x'); },
       "larger than"},
      {"foreign", [](const std::filesystem::path& p) { plat::nrbf::saveObjectFile(p, std::map<std::string, std::string>{{"a", "b"}}); },
       "locations"},
      {"too many entries", [&](const std::filesystem::path& p) { plat::nrbf::saveObjectFile(p, tooMany); }, "entries"},
      {"a long name",
       [](const std::filesystem::path& p) {
         plat::nrbf::saveObjectFile(p, OrbitLocations::Map{{std::string(OrbitLocations::kMaxNameBytes + 1, 'n'), {}}});
       },
       "name longer"},
  };
  for (const Case& c : cases) {
    c.write(OrbitLocations::PackageFile(paths));
    OrbitLocations store;
    // The seeded entry tells an emptied store from an untouched one: a size of 0 means that the
    // refused file also cleared what was there before.
    store.set("kept", {});
    testing_support::LogCapture log;
    store.Load(paths);
    EXPECT_EQ(store.size(), 0u) << c.name;
    EXPECT_EQ(log.count(plat::LogLevel::Error, c.logged), 1) << c.name;
  }
}

TEST_F(OrbitLocationsTest, NoFileLeavesTheStoreAndNonFiniteEntriesAreDropped) {
  OrbitLocations store;
  store.set("kept", {1, 2, 3});
  testing_support::LogCapture log;
  // Neither file exists yet, so Load has to keep "kept" and log nothing.
  store.Load(paths);
  EXPECT_NE(store.find("kept"), nullptr);
  EXPECT_TRUE(log.lines().empty());

  writePackageFile({{"good", {1, 2, 3}}, {"bad", {std::numeric_limits<float>::quiet_NaN(), 0, 1}}});
  store.Load(paths);
  // A size of 1 shows two things: "bad" was dropped for its NaN yaw, and "kept" went because a
  // successful load replaces the contents.
  EXPECT_EQ(store.size(), 1u);
  EXPECT_NE(store.find("good"), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "\"bad\""), 1);
}

TEST_F(OrbitLocationsTest, ScreenshotWithoutATargetDoesNothing) {
  OrbitRig rig;
  TBOrbit& camera = rig.makeCamera();
  camera.screenshot();
  EXPECT_FALSE(std::filesystem::exists(OrbitLocations::DataFile(paths)));
}

}  // namespace
