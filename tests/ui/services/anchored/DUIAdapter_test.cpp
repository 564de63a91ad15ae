/*
 * Checks widgets that follow objects of the scene: DUIAdapter makes a copy under a UI layer and
 * places, scales and fades it, while SUIAdapter moves its own object. The cameras, the raycast and
 * the orbit range are replaced by functions over the fixture's fields, so a test moves an object
 * or sets hit and then runs frames. Adapters are configured before they become active, and their
 * copies are read afterwards.
 */
#include "ui/services/anchored/DUIAdapter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ui/Collider.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/Harness.h"
#include "ui/services/anchored/SUIManager.h"
#include "ui/services/anchored/SceneCameras.h"

namespace {

using plat::GameObject;
using plat::Vector3;

class DUIAdapterTest : public ::testing::Test {
 protected:
  DUIAdapterTest() {
    GameObject& root = h.engine().CreateObject("DUI");
    // The root stays inactive until its Battle child and the manager are in place, so the manager
    // is first enabled with its layer present.
    root.SetActive(false);
    layer = &h.engine().CreateObject("Battle", &root);
    root.AddComponent<DUIManager>();
    root.SetActive(true);
    uiCamera = &h.engine().CreateObject("2dCamera").AddComponent<plat::ui::UiCamera>();
    mainCamera = &h.engine().CreateObject("Main Camera");
    orbit = &h.engine().CreateObject("Orbit");

    SceneCameras& cameras = SceneCameras::current();
    cameras.mainCamera = [this] { return mainCamera; };
    // One world unit is 100 pixels and z passes through as the depth: an anchor at (0.5, 0.25, 5)
    // gives the screen point (50, 25, 5).
    cameras.worldToScreen = [](const Vector3& world) { return Vector3{world.x * 100.0f, world.y * 100.0f, world.z}; };
    cameras.raycast = [this](const Vector3&) { return hit; };
    cameras.orbitCamera = [this] { return orbit; };
    cameras.orbitMaxDistance = [] { return std::optional<float>(10.0f); };
  }
  // The camera functions capture this fixture and sit in a shared object, so they are cleared
  // before the fixture goes.
  ~DUIAdapterTest() override { SceneCameras::current() = {}; }

  // Builds the ship inactive, so the template, layer and visibility are set before the adapter
  // first runs.
  DUIAdapter& adapter(const Vector3& at) {
    GameObject& ship = h.engine().CreateObject("Ship");
    ship.transform().setPosition(at);
    ship.SetActive(false);
    auto& added = ship.AddComponent<DUIAdapter>();
    added.uiPerfab = plat::ui::TemplateBuilder("HpBar").component("Sprite").component("Collider").build();
    added.root = DUIManager::UiTag::Battle;
    added.defaultActive = true;
    ship.SetActive(true);
    return added;
  }
  // Needs a copy that already exists, so a frame has to run after adapter() before this is called.
  GameObject& copyOf(DUIAdapter& a) { return *a.uiObj; }

  testing_support::Harness h;
  GameObject* layer = nullptr;
  plat::ui::UiCamera* uiCamera = nullptr;
  GameObject* mainCamera = nullptr;
  GameObject* orbit = nullptr;
  // Empty means that the ray hits nothing; otherwise it holds the name of the object that was hit.
  std::optional<std::string> hit;
};

TEST_F(DUIAdapterTest, CopyFollowsTheAnchorAndIsParkedWhenTooClose) {
  DUIAdapter& far = adapter(Vector3{0.5f, 0.25f, 5.0f});
  far.offset = Vector3{0.1f, 0, 0};
  DUIAdapter& near = adapter(Vector3{1, 1, 0.2f});
  DUIAdapter& behind = adapter(Vector3{1, 1, 0.05f});
  behind.hideEffect = true;
  h.frames(2);

  ASSERT_TRUE(far.uiObj);
  EXPECT_EQ(copyOf(far).name(), "Ship");
  EXPECT_EQ(copyOf(far).parent(), layer);
  // The offset is added in UI world space, after the conversion from the screen, and z is then
  // flattened to 0.
  Vector3 expected = uiCamera->ScreenToWorldPoint(Vector3{50, 25, 5}) + Vector3{0.1f, 0, 0};
  expected.z = 0.0f;
  EXPECT_EQ(copyOf(far).transform().position(), expected);

  // Depths of 0.2 and 0.05 are both too close and park the copy. Only the second adapter has
  // hideEffect on, and only its alpha drops to 0.
  EXPECT_EQ(copyOf(near).transform().position(), DUIAdapter::kParkPosition);
  EXPECT_FLOAT_EQ(near.currentAlpha(), 1.0f) << "close anchors keep their transparency";
  EXPECT_EQ(copyOf(behind).transform().position(), DUIAdapter::kParkPosition);
  EXPECT_FLOAT_EQ(behind.currentAlpha(), 0.0f);
}

TEST_F(DUIAdapterTest, ScaleShrinksWithTheOrbitDistance) {
  struct Case {
    Vector3 orbitAt;
    float scale;
  };
  DUIAdapter& a = adapter(Vector3{0, 0, 10});
  a.useScaleEffect = true;
  a.scaleOffset = 2.0f;
  // The expected values fit scaleOffset * (1 - distance / 10), measured from the anchor at z = 10
  // and held at 0.5 or above. A distance of 5 gives 2 * 0.5 = 1, a distance of 10 would give 0 and
  // a distance of 40 a negative scale, so both end at 0.5.
  for (const Case& c : {Case{Vector3{0, 0, 10}, 2.0f}, Case{Vector3{0, 0, 5}, 1.0f}, Case{Vector3{0, 0, 0}, 0.5f},
                        Case{Vector3{0, 0, -30}, 0.5f}}) {
    orbit->transform().setPosition(c.orbitAt);
    h.frames(1);
    EXPECT_FLOAT_EQ(copyOf(a).transform().localScale().x, c.scale) << c.orbitAt.z;
  }
}

TEST_F(DUIAdapterTest, ANonPositiveOrbitRangeLeavesTheScaleAlone) {
  DUIAdapter& a = adapter(Vector3{0, 0, 10});
  a.useScaleEffect = true;
  a.scaleOffset = 2.0f;
  orbit->transform().setPosition(Vector3{0, 0, 8});
  h.frames(1);
  const Vector3 scaled = copyOf(a).transform().localScale();
  // The orbit is 2 units from the anchor, so 2 * (1 - 2 / 10) = 1.6. This sets a scale that
  // differs from the default, so a reset would be noticed too.
  ASSERT_FLOAT_EQ(scaled.x, 1.6f);
  // A range of 0 would mean dividing by zero and a negative one would turn the ratio around. At
  // two different distances the last good scale must stay.
  for (const float range : {0.0f, -4.0f}) {
    SceneCameras::current().orbitMaxDistance = [range] { return std::optional<float>(range); };
    for (const Vector3& at : {Vector3{0, 0, 5}, Vector3{0, 0, 10}}) {
      orbit->transform().setPosition(at);
      h.frames(1);
      EXPECT_EQ(copyOf(a).transform().localScale(), scaled) << range << " at " << at.z;
    }
  }
}

TEST_F(DUIAdapterTest, OccludedAnchorFadesTowardMinAlphaAndDisablesItsCollider) {
  DUIAdapter& a = adapter(Vector3{0, 0, 5});
  a.hideEffect = true;
  // The ray from the camera hits something other than the ship, which counts as occluded.
  hit = "Rock";
  // The target alpha and the collider have switched by now, while the visible alpha only moves
  // toward the target and is checked after a further second.
  h.advance(0.3f);
  EXPECT_FLOAT_EQ(a.idealAlpha, 0.2f);
  EXPECT_FALSE(copyOf(a).GetComponent<plat::ui::Collider>()->enabled());
  h.advance(1.0f);
  EXPECT_NEAR(a.currentAlpha(), 0.2f, 0.01f);

  hit.reset();
  h.advance(0.5f);
  EXPECT_FLOAT_EQ(a.idealAlpha, 0.2f) << "nothing hit keeps the previous target";
  // The ray now reaches the ship itself, which restores the full target alpha and the collider.
  hit = "Ship";
  h.advance(0.5f);
  EXPECT_FLOAT_EQ(a.idealAlpha, 1.0f);
  EXPECT_TRUE(copyOf(a).GetComponent<plat::ui::Collider>()->enabled());
}

TEST_F(DUIAdapterTest, VisibilityMakesTheCopyEarlyAndHidingKeepsIt) {
  GameObject& ship = h.engine().CreateObject("Refinery");
  auto& a = ship.AddComponent<DUIAdapter>();
  a.uiPerfab = plat::ui::TemplateBuilder("Tag").build();
  a.root = DUIManager::UiTag::Battle;
  // No frame has run yet, so the request itself has to make the copy instead of waiting for the
  // adapter's start.
  a.IsVisiable(true);
  ASSERT_TRUE(a.uiObj) << "made before the adapter started";
  plat::Ref<GameObject> copy = a.uiObj;
  a.IsVisiable(false);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_FALSE(a.defaultActive);
  // The adapter's first frame must adopt the copy made early, not make a second one.
  h.frames(1);
  EXPECT_EQ(a.uiObj.get(), copy.get());
  plat::Destroy(ship);
  h.frames(1);
  EXPECT_FALSE(copy) << "the copy goes with its adapter";
}

TEST_F(DUIAdapterTest, SceneAnchoredWidgetDiesWithItsTarget) {
  GameObject& target = h.engine().CreateObject("Boss");
  GameObject& label = h.engine().CreateObject("Label");
  auto& follower = label.AddComponent<SUIAdapter>();
  follower.followTarget = true;
  follower.offset = Vector3{0, 1, 0};
  target.transform().setPosition(Vector3{2, 0, 0});
  follower.Target(&target);
  h.frames(1);
  // Position is target plus offset: (2, 0, 0) + (0, 1, 0).
  EXPECT_EQ(label.transform().position(), (Vector3{2, 1, 0}));
  // The label is watched through a Ref because the plain reference cannot be used once the object
  // is destroyed.
  plat::Ref<GameObject> kept(label);
  // Deactivating the target is enough to end the follower; it does not have to be destroyed.
  target.SetActive(false);
  h.frames(2);
  EXPECT_FALSE(kept);
}

}  // namespace
