/*
 * Runs the small scene components through simulated frames of 0.02 s and checks what they do to
 * their objects. Each test builds its own Harness, creates objects, advances time with frames()
 * and then reads state back from the engine. Components that read their settings on waking are set
 * up while their object is inactive. The tests cover timed activation, staged movement, line and
 * mesh drawing, object lifetimes and visual effects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/session/BattleManager.h"
#include "battle/session/scripts/DrawTool.h"
#include "battle/session/scripts/SceneLifetimes.h"
#include "battle/session/scripts/SceneLooks.h"
#include "battle/session/scripts/SceneMovers.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;

// A component set up on an inactive object, woken when the object is activated.
template <class T, class Setup>
T& woken(Harness& h, const char* name, Setup setup) {
  plat::GameObject& object = h.engine().CreateObject(name);
  // Must come before AddComponent, so that the component does not wake until setup has filled its
  // fields.
  object.SetActive(false);
  T& component = object.AddComponent<T>();
  setup(component);
  object.SetActive(true);
  return component;
}

TEST(SceneScripts, DelayObjectActivatesEachObjectOnceItsDelayHasPassed) {
  Harness h;
  std::vector<plat::Ref<plat::GameObject>> shown;
  for (const char* name : {"a", "b", "c"}) shown.emplace_back(h.engine().CreateObject(name));
  auto& delay = h.engine().CreateObject("delay").AddComponent<DelayObject>();
  delay.objs = shown;
  delay.objs.push_back(nullptr);  // a missing object is skipped
  // Delays match objs by index, so the fourth value belongs to the missing object.
  delay.delayTime = {0.0f, 0.5f, 2.0f, 0.0f};
  auto active = [&] {
    return std::vector<bool>{shown[0]->activeSelf(), shown[1]->activeSelf(), shown[2]->activeSelf()};
  };
  // One frame is 0.02 s. A delay of zero has passed by then, while the other two objects are
  // inactive.
  h.frames(1);
  EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));
  h.frames(22);  // 0.46 s
  EXPECT_EQ(active(), (std::vector<bool>{true, false, false}));
  h.frames(4);  // 0.54 s
  EXPECT_EQ(active(), (std::vector<bool>{true, true, false}));
  h.frames(70);  // 1.94 s
  EXPECT_FALSE(shown[2]->activeSelf());
  h.frames(4);  // 2.02 s
  EXPECT_EQ(active(), (std::vector<bool>{true, true, true}));
}

TEST(SceneScripts, MoveShipSpeedsUpToItsFinalSpeedThenHoldsItUntilTheStageEnds) {
  Harness h;
  MoveShip& mover = woken<MoveShip>(h, "ship", [](MoveShip& m) {
    // Each list holds one value per stage, so single values make a single stage of 8 s.
    m.accelerate = {2.0f};
    m.initialSpeed = {0.0f};
    m.finalSpeed = {10.0f};
    m.lastTimes = {8.0f};
  });
  h.frames(125);  // 2.5 s
  // 2.5 s at an acceleration of 2 gives 5. The tolerance is a little more than the 0.04 gained in
  // one frame.
  EXPECT_NEAR(mover.speed(), 5.0f, 0.05f);
  h.frames(150);  // 5.5 s
  const float held = mover.speed();
  EXPECT_GE(held, 10.0f);
  // Speed grows by 0.04 a frame and may pass 10 in the last step, but by less than one step.
  EXPECT_LT(held, 10.05f);
  h.frames(100);  // 7.5 s
  EXPECT_EQ(mover.speed(), held);
  EXPECT_FALSE(mover.finished());
  const float z = mover.transform().position().z;
  // Speeding up for 5 s covers about 25 units, and 2.5 s at 10 covers another 25.
  EXPECT_GT(z, 50.0f);
  h.frames(30);  // past 8 s: the only stage ends and the ship stops
  EXPECT_TRUE(mover.finished());
  const float stopped = mover.transform().position().z;
  h.frames(10);
  EXPECT_EQ(mover.transform().position().z, stopped);
}

TEST(SceneScripts, DrawSectorOfNinetyDegreesRunsFromMinus45To42Point3) {
  Harness h;
  plat::GameObject& object = h.engine().CreateObject("sector");
  plat::LineRenderer& line = DrawTool::DrawSector(object.transform(), {}, 90.0f, 2.0f);
  ASSERT_EQ(line.positionCount(), 100);
  EXPECT_EQ(line.GetPosition(0), plat::Vector3{});
  EXPECT_EQ(line.GetPosition(99), plat::Vector3{});
  // Measures the angle from the z axis towards x, so straight ahead is 0.
  auto degrees = [](const plat::Vector3& p) { return std::atan2(p.x, p.z) * 180.0f / 3.14159265f; };
  EXPECT_NEAR(degrees(line.GetPosition(1)), -45.0f, 1e-3f);
  // The first and last positions are the centre, which leaves 98 arc points. They are 90 / 100 =
  // 0.9 degrees apart, so the last is at -45 + 97 * 0.9 = 42.3 and not at 45.
  EXPECT_NEAR(degrees(line.GetPosition(98)), 42.3f, 1e-3f);
  EXPECT_NEAR(line.GetPosition(50).magnitude(), 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(line.startWidth, 0.1f);
  ASSERT_NE(line.sharedMaterial(), nullptr);
  EXPECT_EQ(line.sharedMaterial()->shader, "Unlit/Color");

  // Solid shapes fill one shared object with a triangle fan.
  plat::GameObject& solid = DrawTool::DrawSectorSolid(object.transform(), {}, 90.0f, 2.0f);
  EXPECT_EQ(solid.name(), "mesh");
  auto* mesh = solid.GetComponent<DrawMesh>();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->vertices.size(), 99u);
  // A fan over 99 vertices has two triangles fewer than vertices, 97, with three indices each.
  EXPECT_EQ(mesh->triangles.size(), 97u * 3u);
  // The rectangle comes back in the same object, so the mesh pointer from above stays usable and
  // now shows the new shape in place of the sector.
  EXPECT_EQ(&DrawTool::DrawRectangleSolid(object.transform(), {}, 2.0f, 1.0f), &solid);
  EXPECT_EQ(mesh->vertices.size(), 4u);
  EXPECT_EQ(mesh->triangles, (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3}));
}

TEST(SceneScripts, LifetimeComponentsEndTheirObjects) {
  Harness h;
  // The Ref turns false once its object is destroyed, which is how the checks below see the end of
  // a lifetime.
  plat::Ref<plat::GameObject> timed(h.engine().CreateObject("timed"));
  timed->AddComponent<AutoDestroy>().time = 0.5f;
  plat::GameObject& leader = h.engine().CreateObject("leader");
  plat::Ref<plat::GameObject> follower(h.engine().CreateObject("follower"));
  follower->AddComponent<FollowDestroy>().Follow(leader);
  plat::Ref<plat::GameObject> idle(h.engine().CreateObject("idle"));
  idle->AddComponent<FollowDestroy>();
  // 20 frames are 0.4 s, short of the 0.5 s limit; the 10 after them bring it to 0.6 s.
  h.frames(20);
  EXPECT_TRUE(timed);
  EXPECT_TRUE(follower);
  h.frames(10);
  EXPECT_FALSE(timed) << "more than 0.5 s after it started";
  // The leader is moved far down but not destroyed, so the follower must react to the position
  // alone.
  leader.transform().setLocalPosition({0.0f, -10000.0f, 0.0f});
  h.frames(2);
  EXPECT_FALSE(follower) << "the followed unit was parked as dead";
  EXPECT_TRUE(idle) << "nothing to follow yet";
}

TEST(SceneScripts, LooksFollowTheBattleAndTheirEditorValues) {
  Harness h;
  for (BattleState state : {BattleState::BATTLE_IN_BATTLE, BattleState::BATTLE_READY}) {
    BattleManager::sceneState = state;
    plat::GameObject& missile = h.engine().CreateObject("missile");
    // Inactive until the effect child and the component exist, because the scene state is applied
    // to the child on waking.
    missile.SetActive(false);
    plat::GameObject& effect = h.engine().CreateObject("Effect", &missile);
    missile.AddComponent<ShowMissileEffect>();
    missile.SetActive(true);
    EXPECT_EQ(effect.activeSelf(), state == BattleState::BATTLE_IN_BATTLE);
  }
  // The scene state is static, so it is put back before the rest of the test.
  BattleManager::sceneState = BattleState::BATTLE_END;

  plat::GameObject& beam = h.engine().CreateObject("beam");
  beam.SetActive(false);
  auto& line = beam.AddComponent<plat::LineRenderer>();
  line.useWorldSpace = false;
  line.setSharedMaterial(std::make_shared<plat::Material>("beam"));
  Laser& laser = beam.AddComponent<Laser>();
  beam.SetActive(true);
  EXPECT_TRUE(line.useWorldSpace);
  // The starting offset is only known to lie between 0 and 5, so the later check adds the actual
  // value.
  EXPECT_GE(laser.initialBeamOffset, 0.0f);
  EXPECT_LE(laser.initialBeamOffset, 5.0f);
  h.frames(5);
  const float now = h.engine().time().time();
  // The texture scrolls by -6 per second from that offset: after 0.1 s it stands 0.6 below where
  // it began.
  EXPECT_NEAR(line.material()->GetTextureOffset("_MainTex").x, now * -6.0f + laser.initialBeamOffset, 1e-4f);

  plat::GameObject& cut = h.engine().CreateObject("cut");
  auto material = std::make_shared<plat::Material>("cut");
  cut.AddComponent<plat::Renderer>().setSharedMaterial(material);
  SliceObject& slice = cut.AddComponent<SliceObject>();
  slice.plane1Position = {1, 2, 3};
  slice.plane1Rotation = {90, 0, 0};
  h.frames(1);
  EXPECT_TRUE(material->IsKeywordEnabled("CLIP_ONE"));
  const auto normal = material->GetVector("_planeNorm");
  ASSERT_TRUE(normal.has_value());
  // A turn of 90 degrees about x lays the plane's normal along z. Either direction is accepted,
  // hence the absolute value.
  EXPECT_NEAR(std::fabs(normal->z), 1.0f, 1e-5f);
  EXPECT_NEAR(material->GetVector("_planePos")->y, 2.0f, 1e-6f);
  slice.setEnabled(false);
  EXPECT_FALSE(slice.isClip);
  // The keyword is set on the shared material, not on the component, so disabling has to clear it
  // or the clipping would go on.
  EXPECT_FALSE(material->IsKeywordEnabled("CLIP_ONE"));
}

}  // namespace
