/*
 * Runs the camera action once with a map scene and once without. A helper makes the action through
 * the factory, chains a counting follow-up to it and listens on the bus for the move event, so a
 * test can compare three results: the cell announced, the follow-up's runs and, with a scene, the
 * point the camera looks at.
 */
#include "guide/trigger/MoveSlgCameraToPos.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/phys/Physics.h"
#include "tests/support/MapSceneRig.h"

namespace {

// The counter must be set before action() runs, as the pointer starts null.
struct Chained : Corvane::Trigger::Action {
  int* runs = nullptr;
  void action() override { ++*runs; }
};

// The follow-up points at chainedRuns and the listener captures this, so a step must stay where it
// was built while either can still be called.
struct GuideStep {
  int chainedRuns = 0;
  std::vector<std::pair<int, int>> moves;
  std::shared_ptr<Corvane::Trigger::Action> move;

  GuideStep(std::int32_t x, std::int32_t y) {
    RegisterMapGuideActions();
    move = Corvane::Trigger::ActionFactory::Create(MoveSlgCameraToPos::kTag);
    auto* typed = dynamic_cast<MoveSlgCameraToPos*>(move.get());
    typed->slg_m_x = x;
    typed->slg_m_y = y;
    auto next = std::make_shared<Chained>();
    next->runs = &chainedRuns;
    move->callBackAction = next;
    Messenger::AddListener(EGameEvent::E_SLG_MOVE_CAMERA,
                           Listener<std::int32_t, std::int32_t>(this, "move", [this](const std::int32_t& mx, const std::int32_t& my) {
                             moves.emplace_back(mx, my);
                           }));
  }
};

TEST(MapCamera, GuideActionMovesTheMapCameraToTheCellThenChains) {
  testing_support::MapSceneRig rig(100, 100);
  GuideStep step(55, 52);
  EXPECT_EQ(dynamic_cast<MoveSlgCameraToPos&>(*step.move).ToString(), "MoveSlgCameraToPos(55,52)");
  step.move->action();
  EXPECT_EQ(step.chainedRuns, 1);
  EXPECT_EQ(step.moves, (std::vector<std::pair<int, int>>{{55, 52}}));
  rig.h.frames(3);
  plat::phys::RaycastHit hit;
  // The ray through the middle of the viewport lands where the camera looks. The height of the hit
  // is not compared.
  ASSERT_TRUE(plat::phys::Physics::Raycast(rig.lens().ViewportPointToRay({0.5f, 0.5f, 0.0f}), hit, 1000.0f));
  const plat::Vector3 centre = rig.grid().GetCellCenter(55, 52);
  EXPECT_NEAR(hit.point.x, centre.x, 0.05f);
  EXPECT_NEAR(hit.point.z, centre.z, 0.05f);
}

// Without the map camera nothing moves, and the guide still goes on.
TEST(MapCamera, GuideActionWithoutTheMapCameraStillChains) {
  testing_support::Harness h;
  Messenger::ResetForTests();
  GuideStep step(3, 4);
  step.move->action();
  EXPECT_EQ(step.chainedRuns, 1);
  // The event goes out even with no camera to hear it; the step's own listener counts it.
  EXPECT_EQ(step.moves.size(), 1u);
  Messenger::ResetForTests();
}

}  // namespace
