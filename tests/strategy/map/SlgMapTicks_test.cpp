// The per-step ticks of star gates and radars on the countdown listener: pushes update
// a radar in place (one tick however many pushes), an ending radar removes only itself,
// gates the model dropped leave the tick, and the listener's release drops the ticks
// until the map opens again.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "player/map/SlgRecords.h"
#include "proto/SlgClient.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/NeedMarkUnit.h"
#include "strategy/map/SlgMapunitControl.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapSceneRig.h"
#include "tests/support/MapTickRig.h"
#include "tests/support/MapWire.h"

namespace {

using testing_support::MapSceneRig;
using testing_support::MapTickRig;

// An area push numbered n with a radar on (x, y) and the seconds left.
void pushRadar(std::int32_t n, std::int32_t x, std::int32_t y, std::int32_t seconds) {
  Proto::LOGIC_CLIENT_AOI_INFO m;
  m.set_war_type(1);
  m.set_info_num(n);
  Proto::SlgRadar* radar = m.add_radar();
  radar->set_x(x);
  radar->set_y(y);
  radar->set_remain_time(seconds);
  testing_support::deliverMapReply(testing_support::mapReply(4012, m));
}

std::shared_ptr<Radar> radarAt(const Slg& model, std::int32_t key) {
  const std::shared_ptr<Radar>* held = model.SlgRadar.find(key);
  return held ? *held : nullptr;
}

TEST(SlgMapTicks, OneRadarAfterTenThousandPushesEndsOnTime) {
  MapTickRig r;
  for (std::int32_t n = 1; n <= 10000; ++n) pushRadar(n, 3, 3, 10);
  EXPECT_EQ(r.listener->RadarUpdate.liveCount(), 1u);
  ASSERT_NE(radarAt(r.model, 303), nullptr);
  r.steps(499);
  EXPECT_NE(radarAt(r.model, 303), nullptr) << "0.02 s left";
  r.steps(1);
  EXPECT_EQ(radarAt(r.model, 303), nullptr);
  EXPECT_TRUE(r.listener->RadarUpdate.empty());
}

// A radar that ends leaves a newer radar of its cell in the model. At the edge of a
// 100-row board it forgets the markers of its 3 x 3 block on the board, not the marker
// of the next column's first cell that row 100 would name.
TEST(SlgMapTicks, AnEndingRadarRemovesOnlyItselfAndMarkersOnTheBoard) {
  MapTickRig r;
  r.model.MaxY = 99;
  auto makeRadar = [](float seconds) {
    auto radar = std::make_shared<Radar>();
    radar->x = 0;
    radar->y = 99;
    radar->remainTime = seconds;
    return radar;
  };
  const std::shared_ptr<Radar> old = makeRadar(0.01f);
  old->Subscribe();
  const std::shared_ptr<Radar> newer = makeRadar(20.0f);
  r.model.SlgRadar.insert_or_assign(99, newer);
  // Markers of unseen, unmarked cells: (0, 98) in the block, (1, 0) as key 100.
  SlgMapunitControl& units = r.scene.units();
  for (std::int32_t key : {98, 100}) units.UnitInfo.insert_or_assign(key, plat::Ref<NeedMarkUnit>());
  r.steps(1);
  EXPECT_EQ(radarAt(r.model, 99), newer);
  EXPECT_FALSE(old->subscribed());
  EXPECT_TRUE(units.UnitInfo.contains(98)) << "the newer radar still sees it";

  newer->remainTime = 0.01f;
  newer->Subscribe();
  r.steps(1);
  EXPECT_EQ(radarAt(r.model, 99), nullptr);
  EXPECT_FALSE(units.UnitInfo.contains(98));
  EXPECT_TRUE(units.UnitInfo.contains(100));
}

// A gate the model no longer holds stops ticking when its time is up; one whose cell is
// not stored asks again every step.
TEST(SlgMapTicks, GatesTickWhileTheModelHoldsThem) {
  MapTickRig r;
  auto dropped = std::make_shared<StarGate>();
  dropped->x = 1;
  dropped->y = 1;
  dropped->time = 1.0f;
  r.model.slgStargate.insert_or_assign(101, dropped);
  dropped->StartTicking();
  auto unknown = std::make_shared<StarGate>();
  unknown->x = 8;
  unknown->y = 8;
  r.model.slgStargate.insert_or_assign(808, unknown);
  unknown->StartTicking();
  EXPECT_FALSE(unknown->subscribed()) << "no time left: a new gate does not tick";
  unknown->remainTime(0.0f);
  EXPECT_TRUE(unknown->subscribed()) << "set again from nothing: it ticks";

  r.model.slgStargate.erase(101);
  r.steps(100);
  EXPECT_FALSE(dropped->subscribed());
  EXPECT_TRUE(unknown->subscribed());
  EXPECT_EQ(r.listener->StarGateUpdate.liveCount(), 1u);
}

TEST(SlgMapTicks, AGateBuiltByItsReplyCountsDownToItsFinish) {
  struct Case {
    std::int32_t remain;
    int stepsTicking;  // 0.02 s steps during which the gate still counts down
  };
  for (const Case c : {Case{2, 50}, Case{0, 0}}) {
    SCOPED_TRACE(c.remain);
    MapTickRig r;
    MapSceneRig::holdCell(4, 4, "blue");
    Proto::LOGIC_CLIENT_CREATE_CORPS_STARGATE built;
    built.mutable_result_info()->set_is_success(true);
    built.set_x(4);
    built.set_y(4);
    built.set_remain_time(c.remain);
    testing_support::deliverMapReply(testing_support::mapReply(4014, built));
    const std::shared_ptr<StarGate>* held = r.model.slgStargate.find(404);
    ASSERT_TRUE(held && *held);
    const std::shared_ptr<StarGate> gate = *held;
    ASSERT_TRUE(gate->subscribed());
    r.steps(c.stepsTicking);
    EXPECT_TRUE(gate->subscribed()) << "not finished before its time";
    EXPECT_NEAR(gate->time, static_cast<float>(c.remain) - 0.02f * static_cast<float>(c.stepsTicking), 1e-3f);
    r.steps(c.remain > 0 ? 51 : 1);
    EXPECT_FALSE(gate->subscribed()) << "finished once no time is left";
  }
}

TEST(SlgMapTicks, ReleaseDropsTheTicksAndOpeningTheMapListsGatesAndRadarsAgain) {
  MapTickRig r;
  pushRadar(1, 3, 3, 10);
  MapSceneRig::holdCell(4, 4, "blue", 4)->set_remain_time(30);
  r.scene.units().RefreshCell(404);
  const std::shared_ptr<StarGate> gate = *r.model.slgStargate.find(404);
  const std::shared_ptr<Radar> radar = radarAt(r.model, 303);
  ASSERT_TRUE(gate->subscribed());
  ASSERT_TRUE(radar->subscribed());

  r.listener->Release();
  EXPECT_FALSE(gate->subscribed());
  EXPECT_FALSE(radar->subscribed());
  r.steps(50);
  EXPECT_FLOAT_EQ(gate->time, 30.0f) << "nothing ticks after the release";

  r.reopenMap();
  r.reopenMap();
  EXPECT_EQ(r.listener->StarGateUpdate.liveCount(), 1u);
  EXPECT_EQ(r.listener->RadarUpdate.liveCount(), 1u);
  r.steps(50);
  EXPECT_NEAR(gate->time, 29.0f, 1e-3f);
  EXPECT_NEAR(radar->remainTime, 9.0f, 1e-3f);
}

}  // namespace
