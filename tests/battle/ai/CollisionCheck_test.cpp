#include "battle/ai/CollisionCheck.h"

#include <gtest/gtest.h>

#include "core/boot/CommonSetting.h"
#include "platform/phys/Collider.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StageRig.h"

namespace {

using plat::Quaternion;
using plat::Vector3;

const Vector3 kUnitHalf{0.5f, 0.5f, 0.5f};
constexpr std::uint32_t kUnitLayers = (1u << 2) | (1u << 16) | (1u << 17);

TEST(CollisionCheckTest, BoxBoxSeparatesOnTheFifteenAxes) {
  struct Case {
    const char* name;
    Vector3 offset;
    Vector3 bEuler;
    bool overlap;
  };
  const Case cases[] = {
      {"45 degrees, 1.2 apart", {1.2f, 0, 0}, {0, 45, 0}, true},
      {"45 degrees, 1.5 apart", {1.5f, 0, 0}, {0, 45, 0}, false},
      {"faces touching", {1.0f, 0, 0}, {0, 0, 0}, true},
      {"just apart", {1.01f, 0, 0}, {0, 0, 0}, false},
      {"apart along z only", {0, 0, 1.2f}, {0, 0, 0}, false},
      {"turned about z, apart along its own axis", {0.9f, 0.9f, 0}, {0, 0, 45}, false},
      {"inside", {0.1f, 0.1f, 0.1f}, {10, 20, 30}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CollisionCheck::Box_Box(Vector3::zero, kUnitHalf, Quaternion::identity, c.offset, kUnitHalf,
                                      Quaternion::Euler(c.bEuler)),
              c.overlap)
        << c.name;
  }
}

TEST(CollisionCheckTest, AxesOfARotation) {
  std::array<float, 9> axes{};
  CollisionCheck::QuaternionToFloatArray(Quaternion::Euler(0, 90, 0), axes);
  // x turns to −z, y stays, z turns to x.
  const float expected[9] = {0, 0, -1, 0, 1, 0, 1, 0, 0};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(axes[i], expected[i], 1e-5f) << i;
}

TEST(CollisionCheckTest, OverlapBoxKeepsWhatTheBoxMeets) {
  testing_support::StageRig stage;
  auto& near = stage.box("near", {0.9f, 0, 0});
  near.gameObject().setLayer(16);
  auto& scaled = stage.box("scaled", {0, 0, 1.4f}, {1, 1, 1});
  scaled.gameObject().transform().setLocalScale({1, 1, 2});  // reaches down to z 0.4
  scaled.gameObject().setLayer(17);
  auto& offCentre = stage.box("offCentre", {0, 1.6f, 0});
  offCentre.setCenter({0, -0.9f, 0});  // the box sits at y 0.7, its object at 1.6
  offCentre.gameObject().setLayer(16);
  // Inside the sphere round the box, outside the box: a mesh passes untested, a sphere
  // collider is tested as the box of its object's scale and fails.
  auto& mesh = stage.box("meshHolder", {2, 0, 0});
  mesh.gameObject().setLayer(2);
  mesh.setEnabled(false);
  auto& meshCollider = mesh.gameObject().AddComponent<plat::phys::MeshCollider>();
  meshCollider.setMeshBounds(plat::Bounds({-1.4f, 0.55f, 0.0f}, {0.1f, 0.1f, 0.1f}));
  auto& corner = stage.sphere("corner", {0.62f, 0.62f, 0.0f}, 0.2f);
  corner.gameObject().transform().setLocalScale({0.2f, 0.2f, 0.2f});
  corner.gameObject().setLayer(17);
  stage.box("otherLayer", {0.2f, 0, 0}).gameObject().setLayer(5);
  stage.steps(1);

  std::vector<plat::phys::Collider*> found;
  int count = CollisionCheck::OverlapBox(Vector3::zero, {0.5f, 0.5f, 0.5f}, Quaternion::identity, found, kUnitLayers);
  std::vector<std::string> names;
  for (auto* collider : found) names.push_back(collider ? collider->gameObject().name() : "-");
  EXPECT_EQ(count, 4);
  // Entries past the count stay empty; the array has one entry per tested candidate.
  EXPECT_EQ(names, (std::vector<std::string>{"near", "scaled", "offCentre", "meshHolder", "-"}));

  // The asking unit's own collider counts as a candidate but is never kept; the rest keep
  // their order.
  count = CollisionCheck::OverlapBox(Vector3::zero, {0.5f, 0.5f, 0.5f}, Quaternion::identity, found, kUnitLayers,
                                     &scaled);
  names.clear();
  for (auto* collider : found) names.push_back(collider ? collider->gameObject().name() : "-");
  EXPECT_EQ(count, 3);
  EXPECT_EQ(names, (std::vector<std::string>{"near", "offCentre", "meshHolder", "-", "-"}));
}

TEST(CollisionCheckTest, TheTuningValueCapsTheCandidates) {
  testing_support::StageRig stage;
  auto& settingsObject = stage.engine().CreateObject("settings");
  CommonSetting* settings = nullptr;
  {
    testing_support::LogCapture quiet;  // its error reporter has no servers here
    settings = &settingsObject.AddComponent<CommonSetting>();
  }
  settings->碰撞检测数量 = 3;
  for (int i = 0; i < 5; ++i) stage.box("b" + std::to_string(i), {0.1f * float(i), 0, 0}).gameObject().setLayer(16);
  stage.steps(1);
  std::vector<plat::phys::Collider*> found;
  EXPECT_EQ(CollisionCheck::OverlapBox(Vector3::zero, kUnitHalf, Quaternion::identity, found, kUnitLayers), 3);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[2]->gameObject().name(), "b2");

  std::vector<plat::phys::Collider*> none{nullptr};
  EXPECT_EQ(CollisionCheck::OverlapBox({50, 0, 0}, kUnitHalf, Quaternion::identity, none, kUnitLayers), 0);
  EXPECT_TRUE(none.empty());
}

}  // namespace
