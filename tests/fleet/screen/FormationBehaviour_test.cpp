// The formation stage: points and heights of the placed ships, the fly-in routine on
// physics steps, a change of ship type in mid-flight, the leaving flames and the camera.
#include "fleet/screen/FormationBehaviour.h"

#include <gtest/gtest.h>

#include "battle/units/ShipBehaviour.h"
#include "fleet/screen/CameraFollowPoints.h"
#include "fleet/screen/FormationRoot.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/FormationScreenRig.h"

namespace {

using fleet_testing::FormationScreenRig;

// Fixture for group 0 of the formation stage. rig.place() makes a formation record, RefreshFleet()
// turns it into ship models under the cells of m_allShips, and fixedSteps() runs the fly-in that
// moves the two anchors. The stage is shown before the group is taken, and a step lasts 0.02 s,
// which the distances expected below rely on.
class FormationStage : public ::testing::Test {
 protected:
  FormationStage() {
    rig.h.setFrameSeconds(0.02f);
    for (std::int8_t type : {1, 2, 3}) rig.own(type, 0);
    rig.stage().Show();
    group = rig.stage().formations[0].get();
  }

  // The model standing at the cell's point, or null.
  ShipBehaviour* at(std::int8_t h, std::int8_t l, std::int8_t w) {
    // The key order is layer, row, column. find() is used so that asking for an unused cell adds
    // no entry to the group's own map.
    auto it = group->m_allShips.find({h, l, w});
    return it == group->m_allShips.end() ? nullptr : it->second->m_behavior.get();
  }
  // Returns Refs rather than raw pointers, because the tests keep them past a change of type and
  // check that a destroyed ship's Ref has turned false. Points without a model are skipped.
  std::vector<plat::Ref<ShipBehaviour>> placed() {
    std::vector<plat::Ref<ShipBehaviour>> ships;
    for (auto& [key, point] : group->m_allShips) {
      if (point->m_behavior) ships.push_back(point->m_behavior);
    }
    return ships;
  }

  FormationScreenRig rig;
  FormationBehaviour* group = nullptr;
};

TEST_F(FormationStage, TwelveShipsTakeThePointsOfRowNineCountingDownFromTwoAndStandByLayer) {
  auto f = rig.place(0, 1, 12);
  group->RefreshFleet(*f);
  // Record order: nine cells of layer 0, then three of layer 1.
  const float expectedX[] = {2, 1, 0, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  int k = 0;
  for (std::int8_t h = 0; h < 2; ++h) {
    for (std::int8_t l = 0; l < 3; ++l) {
      // k < 12 ends the inner loop alone, but once k is 12 the later rows run no pass. Layer 0
      // uses k 0 to 8 and row 0 of layer 1 uses 9 to 11.
      for (std::int8_t w = 0; w < 3 && k < 12; ++w, ++k) {
        ShipBehaviour* ship = at(h, l, w);
        ASSERT_NE(ship, nullptr) << k;
        const plat::Vector3 p = ship->transform().localPosition();
        // The x values are 2 - k wrapped into 0..8: k = 2 gives 0, k = 3 gives 8, and k = 9 is
        // back at 2.
        EXPECT_FLOAT_EQ(p.x, expectedX[k]) << k;
        EXPECT_FLOAT_EQ(p.y, h == 0 ? -0.15f : 0.0f) << k;
        EXPECT_FLOAT_EQ(p.z, 90.0f) << "row 9's z";
        // The object name puts the row before the layer, unlike the map key: cell {1, 0, 2} is
        // named "012".
        EXPECT_EQ(ship->gameObject().name(), std::to_string(l) + std::to_string(h) + std::to_string(w));
        EXPECT_EQ(ship->gameObject().GetComponent<plat::phys::Collider>(), nullptr) << "collider removed";
      }
    }
  }
  EXPECT_EQ(at(1, 1, 0), nullptr);
  // m_location follows the key order instead, so cell {0, 1, 2} has location "012" while its
  // object is named "102".
  EXPECT_EQ(group->m_allShips.at({0, 1, 2})->m_location, "012");

  // The top layer keeps the row's height.
  auto tall = rig.place(0, 1, 19);
  // Nineteen ships fill two layers of nine and put one in the first cell of layer 2.
  group->RefreshFleet(*tall);
  ASSERT_NE(at(2, 0, 0), nullptr);
  EXPECT_FLOAT_EQ(at(2, 0, 0)->transform().localPosition().y, 5.0f);
  EXPECT_EQ(placed().size(), 19u) << "same type: the ships already placed stay and move";
}

TEST_F(FormationStage, MoveWaitsTwentyFiveStepsThenFliesTwentyFiveAndDropsTheLeavingShips) {
  group->RefreshFleet(*rig.place(0, 1, 3));
  rig.h.fixedSteps(30);
  // Taken before the second refresh, since afterwards the cells hold the new ships and the leaving
  // ones can be reached through these Refs alone.
  auto old = placed();
  ASSERT_EQ(old.size(), 3u);
  group->RefreshFleet(*rig.place(0, 2, 3));
  plat::GameObject* in = group->currentAnchor();
  plat::GameObject* out = group->otherAnchor();
  // The leaving anchor is measured from where it stands now, so the checks below compare distances
  // travelled and not absolute positions.
  const float outStart = out->transform().position().z;
  EXPECT_FLOAT_EQ(in->transform().position().z, -3.0f);
  for (const auto& ship : old) {
    ASSERT_TRUE(ship);
    plat::GameObject* flame = ship->gameObject().FindChild("flame_FastSpeed_ps");
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->layer(), 11);
    EXPECT_FLOAT_EQ(flame->transform().localPosition().z, -0.3f);
  }

  rig.h.fixedSteps(25);
  // 0.1 per second over steps of 0.02 s is 0.002 a step, so 25 steps of waiting add 0.05.
  EXPECT_NEAR(out->transform().position().z - outStart, 25 * 0.002f, 1e-5f) << "the wait drifts 0.1 per second";
  EXPECT_FLOAT_EQ(in->transform().position().z, -3.0f) << "new ships wait too";
  rig.h.fixedSteps(25);
  EXPECT_NEAR(in->transform().position().z, 0.0f, 1e-4f);
  // The 0.05 drifted during the wait plus 5 in flight. The arriving anchor covers 3 units in the
  // same 25 steps.
  EXPECT_NEAR(out->transform().position().z - outStart, 5.05f, 1e-4f);
  for (const auto& ship : old) EXPECT_TRUE(ship) << "still there after the last flight step";
  rig.h.fixedSteps(1);
  for (const auto& ship : old) EXPECT_FALSE(ship) << "gone in the step after";
}

TEST_F(FormationStage, AChangeInMidFlightDropsTheEarlierLeaversAtOnceAndFliesAnew) {
  group->RefreshFleet(*rig.place(0, 1, 2));
  rig.h.fixedSteps(30);
  auto first = placed();
  group->RefreshFleet(*rig.place(0, 2, 2));
  // Ten steps end inside the 25-step wait, so the first leavers still exist when the third type
  // arrives.
  rig.h.fixedSteps(10);
  auto second = placed();
  group->RefreshFleet(*rig.place(0, 3, 2));
  rig.frame();
  for (const auto& ship : first) EXPECT_FALSE(ship) << "the first change's leavers";
  for (const auto& ship : second) EXPECT_TRUE(ship) << "now leaving";
  // The new fly-in begins with its own wait, so the start position can still be read after the
  // frame above.
  EXPECT_FLOAT_EQ(group->currentAnchor()->transform().localPosition().z, -3.0f) << "the new ships start behind";
  // A whole routine: 25 steps of waiting, 25 of flight and the one in which the leavers go.
  rig.h.fixedSteps(51);
  for (const auto& ship : second) EXPECT_FALSE(ship);
  EXPECT_EQ(placed().size(), 2u);
}

TEST_F(FormationStage, HidingClearsEveryGroupSoTheNextRefreshFliesIn) {
  group->RefreshFleet(*rig.place(0, 1, 4));
  auto ships = placed();
  rig.stage().Hide();
  rig.frame();
  for (const auto& ship : ships) EXPECT_FALSE(ship);
  // Type 0 matches none of the placed ships, which is why the same type 1 counts as a change on
  // the next refresh.
  EXPECT_EQ(group->m_useShipType, 0);
  rig.stage().Show();
  group->RefreshFleet(*rig.place(0, 1, 4));
  EXPECT_FLOAT_EQ(group->currentAnchor()->transform().localPosition().z, -3.0f) << "counts as a change of type";
}

TEST_F(FormationStage, FlamesScaleByTheModelPath) {
  struct Case {
    const char* path;
    float scale;
  } cases[] = {{"l_a", 1.8f}, {"m_b", 1.5f}, {"xl_c", 2.4f}, {"xx_d", 3.0f}, {"ship_17", 1.5f}, {"ship_29", 2.4f}, {"s_e", 0.0f}};
  // Both kinds of path are covered: a size prefix, or a ship number, where 17 scales like "m_" and
  // 29 like "xl_". "s_e" yields 0.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(group->FlameScale(c.path), c.scale) << c.path;

  plat::GameObject& flame = rig.h.engine().CreateObject("flame");
  auto& outer = flame.AddComponent<plat::ParticleSystem>();
  plat::GameObject& child = rig.h.engine().CreateObject("inner", &flame);
  auto& inner = child.AddComponent<plat::ParticleSystem>();
  // Switched off before the scaling, to show that the walk over child systems does not skip
  // inactive objects.
  child.SetActive(false);
  inner.startRotation = 10.0f;
  FormationBehaviour::ScaleParticleSystem(flame, 1.5f);
  EXPECT_FLOAT_EQ(outer.startSize, 1.5f);
  EXPECT_FLOAT_EQ(outer.startSpeed, 7.5f);
  EXPECT_FLOAT_EQ(inner.startRotation, 15.0f) << "inactive systems too";
  EXPECT_FLOAT_EQ(child.transform().localScale().x, 1.5f);
  // The flame is stretched in x while its z stays at 1, so the scale is not uniform.
  EXPECT_FLOAT_EQ(flame.transform().localScale().z, 1.0f);
  EXPECT_FLOAT_EQ(flame.transform().localScale().x, 1.5f);
}

TEST_F(FormationStage, TheCameraClampsItsIndexAndGlidesTowardThePoint) {
  CameraFollowPoints* camera = rig.stage().m_CameraFollower.get();
  ASSERT_NE(camera, nullptr);
  ASSERT_EQ(camera->followPoints.size(), 6u);
  camera->SetIndex(5);
  camera->moveNext();
  // Six points give indices 0 to 5, and moveNext() at the last one stays there instead of wrapping
  // to 0.
  EXPECT_EQ(camera->index, 5);
  camera->SetIndex(-4);
  EXPECT_EQ(camera->index, 0);
  rig.stage().SetCamera(1);
  const plat::Vector3 target = camera->followPoints[1]->transform().position();
  const float before = plat::Vector3::Distance(camera->transform().position(), target);
  rig.frame();
  const float after = plat::Vector3::Distance(camera->transform().position(), target);
  // One frame closes the share frame time * followSpeed of the gap. At a speed of 2 that would be
  // 4 percent, leaving 0.96 of the distance.
  EXPECT_NEAR(after, before * (1.0f - 0.02f * camera->followSpeed), 1e-3f);
}

TEST_F(FormationStage, TheEventsRefreshTheGroupOfTheFormationsTrackOnlyWhileShown) {
  auto f = rig.place(2, 1, 3);
  Messenger::Broadcast(EGameEvent::E_FORMATION_CHANGESHIP_RSP, f);
  FormationBehaviour* third = rig.stage().formations[2].get();
  EXPECT_EQ(third->m_useShipType, 1);
  EXPECT_EQ(group->m_useShipType, 0);
  rig.stage().Hide();
  Messenger::Broadcast(EGameEvent::E_FORMATION_FINISH_RSP, rig.place(2, 2, 3));
  // Hiding had already set the type to 0. A group still reacting to the event would now show type
  // 2.
  EXPECT_EQ(third->m_useShipType, 0);
}

}  // namespace
