// The boss map shown and hidden: the rebuild makes the own base and the boss at once
// and the other cells one per fixed step under a fade from black, then tells the
// panel; hiding stops it and leaves no cell behind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/GameObject.h"
#include "platform/gesture/PanCamera.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"
#include "scene/camera/TBOrbit.h"
#include "strategy/boss/CorpsBossGridBehaviour.h"
#include "tests/strategy/boss/BossMapRig.h"
#include "ui/services/scene/CameraFade.h"

namespace {

using boss_raid_tests::BossMapRig;
using boss_raid_tests::cellAt;

using Coordinates = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The monster stands first in the manager's map, ahead of the own base and the boss, so the tests
// can tell the rebuild's order from plain map order.
class BossMapStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(rig.map, nullptr);
    Proto::CorpsBossGrid boss = cellAt(5, 3, 2, 104);
    boss.set_is_boss(true);
    // Map order: a monster, the own base, the boss, a member, a fortress.
    rig.setCells(10, 6, {cellAt(2, 1, 2, 101), cellAt(0, 0, 0), boss, cellAt(1, 1, 1, 5301), cellAt(3, 4, 3)});
  }

  // Coordinates in the order the cells were made. References whose cell object is gone are
  // skipped.
  Coordinates made() const {
    Coordinates out;
    for (const auto& ref : rig.map->corpsBossGrids) {
      if (const CorpsBossGridBehaviour* grid = ref.get()) out.emplace_back(grid->m_Data.x(), grid->m_Data.y());
    }
    return out;
  }

  // Children being destroyed still count in childCount, so they are left out here.
  std::size_t liveChildren() const {
    std::size_t live = 0;
    const plat::GameObject& parent = *rig.map->shipParent;
    for (std::size_t i = 0; i < parent.childCount(); ++i) live += parent.GetChild(i)->destroying() ? 0 : 1;
    return live;
  }

  BossMapRig rig;
  // Declared before the listener that increments it: the counter is ready when the listener
  // registers and is still alive when the listener is removed.
  int refreshOver = 0;
  Messenger::Subscription overListener{
      Messenger::AddListener(EGameEvent::E_BOSSMAP_REFRESH_OVER, Listener<>(this, "over", [this] { ++refreshOver; }))};
};

// ShowStage itself makes the base, the boss and the first ordinary cell. Each fixed step then adds
// one more, and a further step after the last cell ends the wait and sends the refresh event.
TEST_F(BossMapStageTest, TheBaseAndTheBossComeFirstThenOneCellPerFixedStep) {
  plat::GameObject& orbit = rig.h.engine().CreateObject("MainCamera");
  TBOrbit::mainOrbit = &orbit.AddComponent<TBOrbit>();
  rig.map->ShowStage();
  // The static reference is emptied as soon as ShowStage has used it, so no later test meets an
  // orbit from this test's engine.
  TBOrbit::mainOrbit = {};
  EXPECT_FALSE(orbit.activeSelf()) << "the home scene's orbit camera is hidden";
  EXPECT_TRUE(rig.map->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(rig.map->GetPosInMap(0, 0).x, -100.0f) << "laid out for the manager's 10 x 6";
  const plat::GameObject* fade = rig.h.engine().Find("fade");
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->GetComponent<Corvane::Effect::CameraFade>()->m_CurrentScreenOverlayColor.a, 1.0f)
      << "the fade starts black";

  const std::vector<Coordinates> expected{
      {{0, 0}, {5, 3}, {2, 1}},
      {{0, 0}, {5, 3}, {2, 1}, {1, 1}},
      {{0, 0}, {5, 3}, {2, 1}, {1, 1}, {3, 4}},
  };
  // The list is compared before stepping, so entry 0 is the state right after ShowStage. The third
  // pass takes the step that ends the rebuild, hence the count of 0 inside the loop and 1 after
  // it.
  for (std::size_t step = 0; step < expected.size(); ++step) {
    EXPECT_EQ(made(), expected[step]) << "after fixed step " << step;
    EXPECT_EQ(refreshOver, 0);
    rig.h.fixedSteps(1);
  }
  EXPECT_EQ(refreshOver, 1) << "told once, after the wait that follows the last cell";
  rig.h.fixedSteps(3);
  EXPECT_EQ(refreshOver, 1);

  const CorpsBossGridBehaviour* boss = rig.map->GetGridBehaviour(5, 3);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->gameObject().parent(), rig.map->shipParent.get());
  // The boss at (5, 3) is the cell on the origin: (5 - 5) * 20 and (3 - 3) * 20.
  const plat::Vector3 at = boss->transform().position();
  EXPECT_FLOAT_EQ(at.x, 0.0f);
  EXPECT_FLOAT_EQ(at.z, 0.0f);
  EXPECT_EQ(rig.map->GetGridBehaviour(7, 7), nullptr);
}

TEST_F(BossMapStageTest, ShowingAgainRebuildsAndHidingStopsTheRebuild) {
  rig.map->ShowStage();
  // Five steps are more than the three this build needs, so it finishes and sends its event before
  // the second one starts.
  rig.h.fixedSteps(5);
  rig.map->ShowStage();
  EXPECT_EQ(made().size(), 3u);
  EXPECT_EQ(liveChildren(), 3u) << "the first build's cells are going";

  // Switched on by hand, so that finding it inactive after HideStage proves hiding did it.
  rig.map->m_SelObj->SetActive(true);
  rig.map->HideStage();
  // Steps enough for the remaining cells to appear if the stopped rebuild were still running.
  rig.h.fixedSteps(5);
  EXPECT_FALSE(rig.map->gameObject().activeSelf());
  EXPECT_FALSE(rig.map->m_SelObj->activeSelf());
  EXPECT_TRUE(rig.map->corpsBossGrids.empty());
  EXPECT_EQ(liveChildren(), 0u);
  EXPECT_EQ(refreshOver, 1) << "only the first, finished build told the panel";
}

// The base is searched among the cell objects, not in the manager's data, so before the stage is
// shown the call does nothing. Afterwards the goal's z is that of cell (0, 0): (0 - 3) * 20 = -60.
TEST_F(BossMapStageTest, MoveToMineBaseFliesToTheFirstOwnBase) {
  rig.map->MoveToMineBase();
  EXPECT_FALSE(rig.map->m_Camera->isFlying()) << "no cell objects yet";
  rig.map->ShowStage();
  rig.map->MoveToMineBase();
  ASSERT_TRUE(rig.map->m_Camera->isFlying());
  EXPECT_NEAR(rig.map->m_Camera->goal().z, -60.0f, 1e-3f);
}

// Only alpha is driven by the clock; it goes up and down between 0 and 1. Starting at 0.4, for
// example, the samples would be taken at 2.25, 2.75, 3.25 and 3.75.
TEST_F(BossMapStageTest, TheShownMarkerBlinksOnTheGameClock) {
  plat::ui::Sprite* sprite = rig.map->m_SelRender.get();
  ASSERT_NE(sprite, nullptr);
  sprite->color = plat::Color(0.2f, 0.4f, 0.6f, 1.0f);
  rig.map->ShowStage();
  rig.map->m_SelObj->SetActive(true);
  rig.frame();
  const float start = rig.h.engine().time().time();
  // Rising for a second from a whole second, falling the next.
  const float second = std::ceil(start) + 1.0f;
  struct Case {
    float at, alpha;
  } cases[] = {{second + 0.25f, 0.25f}, {second + 0.75f, 0.75f}, {second + 1.25f, 0.75f}, {second + 1.75f, 0.25f}};
  for (const Case& c : cases) {
    // Advances by the distance to the target time, so rounding in earlier steps does not add up.
    // Alpha changes by 1 per second, so the tolerance of 0.03 allows 0.03 seconds of drift.
    rig.advance(c.at - rig.h.engine().time().time());
    EXPECT_NEAR(sprite->alpha(), c.alpha, 0.03f) << "at " << c.at;
  }
  EXPECT_FLOAT_EQ(sprite->color.g, 0.4f) << "red, green and blue stay";
  // Were the blinking still running, 0.3 seconds would be enough to move alpha visibly.
  rig.map->m_SelObj->SetActive(false);
  const float hidden = sprite->alpha();
  rig.advance(0.3f);
  EXPECT_FLOAT_EQ(sprite->alpha(), hidden) << "a hidden marker keeps its colour";
}

}  // namespace
