// The view window of the map manager and the area push 4012.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "proto/SlgClient.pb.h"
#include "strategy/map/SlgGridMath.h"
#include "tests/strategy/map/MapRig.h"
#include "tests/support/MapViewStub.h"

namespace map_tests {
namespace {

using testing_support::mapReply;

// The manager with its corners under the test's control.
struct Window {
  MapRig rig;
  testing_support::MapViewStub view;
  GridPostion low{0, 0};
  GridPostion high{4, 4};
  Window() {
    // Only x decides which corner is answered. low and high are read at each call, so a test can
    // move the view by assigning them; the lambda holds this, so a Window must not be copied.
    view.gridAtViewport = [this](float x, float) { return x < 0.5f ? low : high; };
  }
  // Decodes the 5500/3 requests in the order sent and skips the rest, so counts are of window
  // requests alone.
  std::vector<Proto::CLIENT_LOGIC_PLAYER_MOVE> windows() const {
    std::vector<Proto::CLIENT_LOGIC_PLAYER_MOVE> out;
    for (const MapRequest& r : rig.sent) {
      if (r.main == 5500 && r.sub == 3) out.push_back(r.as<Proto::CLIENT_LOGIC_PLAYER_MOVE>());
    }
    return out;
  }
};

TEST(SlgViewWindow, TheRequestCarriesTheCentreAndTheHalfSizeRoundedUp) {
  Window w;
  w.low = {3, 10};
  w.high = {8, 13};
  // Corners are read first, then sent. The centre (3 + 8) / 2 = 5.5 and (10 + 13) / 2 = 11.5 loses
  // its fractions. The 5 that is halved and rounded up is the column span 8 - 3, which is also the
  // larger of the two spans.
  w.rig.manager().UpdateCamPos();
  w.rig.manager().SendRefreshMap();
  ASSERT_EQ(w.windows().size(), 1u);
  EXPECT_EQ(w.windows()[0].x(), 5);
  EXPECT_EQ(w.windows()[0].y(), 11);
  EXPECT_EQ(w.windows()[0].socpe_version(), 3) << "ceil(0.5 x 5)";
  EXPECT_FALSE(w.rig.sent[0].watched);

  MapRig fresh;  // after Initialize both corners are (0, 0): size 0, no bytes
  fresh.manager().SendRefreshMap();
  ASSERT_EQ(fresh.sent.size(), 1u);
  EXPECT_EQ(fresh.sent[0].kind, MapRequest::Body::Message);
  EXPECT_TRUE(fresh.sent[0].message.empty());
}

TEST(SlgViewWindow, CrossingsWithinHalfASecondSendOnceThenTheNextCallSendsTheLatest) {
  Window w;
  // Gets past the half-second limit, so the first call sends. The crossing 0.3 s later is held
  // back and not queued; the call 0.6 s after the send goes out with the corners of that moment:
  // span 5, so 3.
  w.rig.advance(1.0f);
  w.rig.manager().UpdateGridInfo();  // corners changed from (0, 0)
  w.rig.manager().UpdateGridInfo();  // same cells: nothing
  w.high = {5, 4};
  w.rig.now += 0.3f;
  w.rig.manager().UpdateGridInfo();  // within 0.5 s: held back
  ASSERT_EQ(w.windows().size(), 1u);
  w.rig.now += 0.3f;
  w.rig.manager().UpdateGridInfo();
  ASSERT_EQ(w.windows().size(), 2u);
  EXPECT_EQ(w.windows()[1].socpe_version(), 3);
}

TEST(SlgViewWindow, TheThrottleReadsTheMonotonicTimerClock) {
  Window w;
  w.rig.now = 5.0f;  // the timer clock of a fresh process, whatever the wall clock says
  w.rig.manager().Initialize();
  w.rig.now = 5.6f;
  w.rig.manager().UpdateGridInfo();
  EXPECT_EQ(w.windows().size(), 1u);
}

TEST(SlgViewWindow, GridMathMatchesTheThirtyByThirtyBoard) {
  // 29 is the highest index, so the board has 30 cells of 20 units a side, and the origin is half
  // its width, 300. Cell 0 is centred at 10 - 300 = -290.
  const plat::Vector3 origin = SlgGridMath::Origin(29, 29);
  EXPECT_FLOAT_EQ(origin.x, 300.0f);
  EXPECT_FLOAT_EQ(origin.z, 300.0f);
  const plat::Vector3 centre = SlgGridMath::GetCellCenter(0, 0, origin);
  EXPECT_FLOAT_EQ(centre.x, -290.0f);
  EXPECT_FLOAT_EQ(centre.z, -290.0f);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {12, 3}, {29, 29}}) {
    const GridPostion back = SlgGridMath::GetCell(SlgGridMath::GetCellCenter(x, y, origin), origin, 29, 29);
    EXPECT_EQ(back.key(), GridPostion(x, y).key());
  }
  // Keys are column times 100 plus row, so 29 is column 0, row 29. A NaN coordinate compares false
  // with both bounds, yet it has to end at 0 too.
  EXPECT_EQ(SlgGridMath::GetCell({-1000.0f, 0.0f, 1000.0f}, origin, 29, 29).key(), 29) << "clamped: column 0, row 29";
  EXPECT_EQ(SlgGridMath::GetCell({NAN, 0.0f, 0.0f}, origin, 29, 29).m_x, 0);
}

// The info number orders the pushes; the default war type 2 is the one accepted in the solo war
// that PushRig sets up.
Proto::LOGIC_CLIENT_AOI_INFO push(std::int32_t number, std::int32_t warType = 2) {
  Proto::LOGIC_CLIENT_AOI_INFO m;
  m.set_info_num(number);
  m.set_war_type(warType);
  return m;
}

// A solo war on a 10 by 10 map with the player's corps A on (5, 5); marches near that cell count
// as in sight. scene says whether cell views exist, and redrawn records the cell keys of each
// refresh.
struct PushRig {
  MapRig rig;
  testing_support::MapViewStub view;
  Slg& slg = rig.slg();
  bool scene = true;
  std::vector<std::vector<std::int32_t>> redrawn;
  PushRig() {
    slg.CurSlgType = SlgType::SoloWar;
    slg.MaxX(9);
    slg.MaxY = 9;
    slg.selfCorpsID = "A";
    slg.basePosition = GridPostion(5, 5);
    auto own = std::make_shared<Proto::SlgGrid>();
    own->set_x(5);
    own->set_y(5);
    own->set_corps_id("A");
    slg.SlgAllGrid.insert_or_assign(505, std::make_shared<SlgGridInfo>(own));
    view.cellViewsExist = [this] { return scene; };
    view.refreshCells = [this](const std::vector<std::int32_t>& keys) { redrawn.push_back(keys); };
  }
  // A push that changes the kill score to its number, so that its application shows.
  bool applied(std::int32_t number, std::int32_t warType = 2) {
    auto m = push(number, warType);
    m.mutable_main_info()->set_kill_socre(number);
    // Judged by the score changing, so a number equal to the score already held would read as not
    // applied.
    const std::int32_t before = slg.KillScore;
    rig.deliver(mapReply(4012, m));
    return slg.KillScore != before;
  }
};

TEST(SlgViewWindow, PushesApplyInOrderUnlessTheCountRestarted) {
  PushRig p;
  EXPECT_TRUE(p.applied(100));
  EXPECT_TRUE(p.applied(105));
  // The last applied number is 105: 90 is only 15 below and dropped, 85 is 20 below and taken as a
  // count that began again.
  EXPECT_FALSE(p.applied(100)) << "not newer";
  EXPECT_FALSE(p.applied(90)) << "less than 20 below";
  EXPECT_TRUE(p.applied(85)) << "20 below: a restart";
  EXPECT_EQ(SlgManager::Info_num, 85);
  SlgManager::Info_num = 0;  // the map panel after showing
  EXPECT_TRUE(p.applied(3));
}

TEST(SlgViewWindow, PushesOfAnotherWarTypeOrOutsideAWarAreDropped) {
  PushRig p;
  EXPECT_FALSE(p.applied(1, 1)) << "a corps-war push in the solo war";
  // In the solo war the type has to match; the 3v3 war also takes type 7, and with no war even
  // type 2 is dropped.
  p.slg.CurSlgType = SlgType::Slg3V3War;
  EXPECT_TRUE(p.applied(2, 7)) << "any type in a 3v3 war";
  p.slg.CurSlgType = SlgType::None;
  EXPECT_FALSE(p.applied(3, 2));
}

// By default the march runs right beside the own cell (5, 5), so it is in sight unless a test
// passes other cells. A negative start time means it set out that many seconds ago.
Proto::SlgMarch march(const std::string& id, std::int32_t startTime, std::int32_t sx = 5, std::int32_t sy = 6,
                      std::int32_t ex = 6, std::int32_t ey = 6) {
  Proto::SlgMarch m;
  m.set_march_id(id);
  m.set_start_x(sx);
  m.set_start_y(sy);
  m.set_end_x(ex);
  m.set_end_y(ey);
  m.set_total_time(20);
  m.set_start_time(startTime);
  return m;
}

TEST(SlgViewWindow, ForeignMarchesAreKeptByIdAndReTimedOnlyPastThreeSeconds) {
  struct Case {
    std::int32_t secondStart;
    float past;
  };
  // Elapsed is -start_time: -10 gives 10 s; 2.9 s of drift is kept, 3.1 s taken (in whole seconds: 2 and 4).
  const Case cases[] = {{-12, 10.0f}, {-14, 14.0f}};
  for (const Case& c : cases) {
    PushRig p;
    auto first = push(1);
    *first.add_march_info() = march("you_1", -10);
    *first.add_march_info() = march("me_2", -10);        // the player's own: skipped
    *first.add_march_info() = march("far_3", -10, 0, 0, 0, 1);  // out of sight
    p.rig.deliver(mapReply(4012, first));
    ASSERT_EQ(p.slg.OtherFleets.size(), 1u);
    const auto kept = p.slg.OtherFleets[0];
    EXPECT_EQ(kept->userName, "you");
    EXPECT_EQ(kept->state, 1);

    auto second = push(2);
    *second.add_march_info() = march("you_1", c.secondStart, 5, 7);
    *second.add_march_info() = march("new_4", 0);
    p.rig.deliver(mapReply(4012, second));
    ASSERT_EQ(p.slg.OtherFleets.size(), 2u) << "the new one appended";
    // The same object, not an equal copy: whoever holds the march sees its new cells.
    EXPECT_EQ(p.slg.OtherFleets[0], kept);
    EXPECT_EQ(kept->starY, 7) << "cells always follow";
    EXPECT_FLOAT_EQ(kept->pastTime(), c.past);
  }
}

TEST(SlgViewWindow, HeldCellsChangeInPlaceAndAnOwnedOneLosesItsMark) {
  PushRig p;
  auto first = push(1);
  auto* c = first.add_grid_info();
  c->set_x(5);
  c->set_y(6);
  c->set_corps_id("B");
  c->set_type(2);
  p.rig.deliver(mapReply(4012, first));
  const auto held = p.slg.GetGridInfo(506);
  ASSERT_TRUE(held);
  // Hangs a building and a mark on the cell under its key 506, so the change of owner from B to A
  // has something to remove.
  p.slg.slgFortress.insert_or_assign(506, std::make_shared<Fortress>());
  p.slg.slgMark.insert_or_assign(506, std::make_shared<SlgMark>());

  auto second = push(2);
  auto* mine = second.add_grid_info();
  mine->set_x(5);
  mine->set_y(6);
  mine->set_corps_id("A");
  mine->set_type(2);
  auto* mark = second.add_mark();  // the marks of this push replace the held ones
  mark->set_x(5);
  mark->set_y(6);
  p.rig.deliver(mapReply(4012, second));
  // The cell object stays and only its data changes, so pointers to it remain good.
  EXPECT_EQ(p.slg.GetGridInfo(506), held);
  EXPECT_EQ(held->data->corps_id(), "A");
  EXPECT_FALSE(p.slg.slgFortress.contains(506)) << "buildings go with the owner change";
  ASSERT_EQ(p.rig.sent.size(), 1u) << "the mark of the now own cell is cancelled";
  EXPECT_EQ(p.rig.sent[0].main, 5502);
  EXPECT_EQ(p.redrawn, (std::vector<std::vector<std::int32_t>>{{506}, {506}}));
}

TEST(SlgViewWindow, MainFiguresFollowTheDriftRules) {
  struct Case {
    std::int32_t held;
    std::int32_t pushed;
    std::int32_t after;
  };
  // A push 10 s off leaves the held countdown alone; one 20 s or 600 s off replaces it. Energy is
  // taken in each case.
  const Case cases[] = {{590, 600, 590}, {600, 620, 620}, {0, 600, 600}};
  for (const Case& c : cases) {
    PushRig p;
    p.slg.LeftTime(c.held);
    auto m = push(1);
    m.mutable_main_info()->set_remain_time(c.pushed);
    m.mutable_main_info()->set_energy(12);
    p.rig.deliver(mapReply(4012, m));
    EXPECT_EQ(p.slg.LeftTime(), c.after) << c.held << " vs " << c.pushed;
    EXPECT_EQ(p.slg.EnergyCount(), 12);
  }
}

TEST(SlgViewWindow, RadarsAreUpdatedInPlaceAndCooldownsTakenPastThreeSeconds) {
  PushRig p;
  auto m = push(1);
  auto* r = m.add_radar();
  r->set_x(2);
  r->set_y(2);
  r->set_remain_time(30);
  r->set_radar_cd_time(60);
  auto* cd = m.add_cd_info();
  cd->set_type(1);
  cd->set_time(10);
  p.rig.deliver(mapReply(4012, m));
  ASSERT_TRUE(p.slg.SlgRadar.contains(202));
  const auto radar = *p.slg.SlgRadar.find(202);
  EXPECT_EQ(p.slg.UseRadarCD(), 60);
  EXPECT_EQ(p.slg.SpaceTpCD(), 10);

  // The number must rise, or the push would be dropped as not newer.
  m.set_info_num(2);
  m.mutable_radar(0)->set_remain_time(25);
  m.mutable_radar(0)->set_radar_cd_time(58);
  m.mutable_cd_info(0)->set_time(6);
  p.rig.deliver(mapReply(4012, m));
  EXPECT_EQ(*p.slg.SlgRadar.find(202), radar) << "the same radar object";
  EXPECT_FLOAT_EQ(radar->remainTime, 25.0f);
  EXPECT_EQ(p.slg.UseRadarCD(), 60) << "2 s of drift kept";
  EXPECT_EQ(p.slg.SpaceTpCD(), 6) << "4 s of drift taken";
}

TEST(SlgViewWindow, WithoutTheSceneOnlyCellsAndMarchesApply) {
  PushRig p;
  p.scene = false;
  auto m = push(1);
  // The row stays 0, so the cell is found under 1 x 100 + 0 = 100.
  m.add_grid_info()->set_x(1);
  *m.add_march_info() = march("you_1", -1);
  m.mutable_main_info()->set_kill_socre(5);
  m.add_mark()->set_x(1);
  m.set_march_speed(2.5);
  p.rig.deliver(mapReply(4012, m));
  EXPECT_TRUE(p.slg.GetGridInfo(100));
  EXPECT_EQ(p.slg.OtherFleets.size(), 1u);
  EXPECT_EQ(p.slg.KillScore, 0);
  EXPECT_TRUE(p.slg.slgMark.empty());
  EXPECT_EQ(p.slg.Speed, 0.0);
  EXPECT_TRUE(p.redrawn.empty());
}

TEST(SlgViewWindow, ANonFiniteSpeedRefusesThePush) {
  PushRig p;
  auto m = push(1);
  m.set_march_speed(NAN);
  m.mutable_main_info()->set_kill_socre(5);
  p.rig.deliver(mapReply(4012, m));
  // The valid score in the same push is refused with it, and the number is not used up: Info_num
  // stays 0, so a good push numbered 1 would still be newer.
  EXPECT_EQ(p.slg.KillScore, 0);
  EXPECT_EQ(SlgManager::Info_num, 0);
}

TEST(SlgViewWindow, TheOwnCorpsOutOfTheCorpsWarOpensTheWarEndOnceAWar) {
  PushRig p;
  p.slg.CurSlgType = SlgType::CorpsWar;
  p.slg.WarID = "w";
  OpponetCorp own;
  own.uid = "A";
  own.baseX = 5;
  own.baseY = 5;
  p.slg.AllCorpsInWar.push_back(own);
  // War type 1, since the rig's default 2 belongs to the solo war.
  auto m = push(1, 1);
  auto* out = m.add_out_corps();
  out->set_out_corps_id("A");
  out->set_rank(3);
  auto* base = m.add_grid_info();
  base->set_x(5);
  base->set_y(5);
  base->set_corps_id("A");
  // The push itself still calls the base type 1, so the 3 expected below comes from the corps
  // being out. SlgIndex takes the rank.
  base->set_type(1);
  p.rig.deliver(mapReply(4012, m));
  EXPECT_EQ(p.slg.SlgIndex, 3);
  EXPECT_EQ(p.slg.GetGridData(505)->type(), 3) << "the base reverts to a destroyed building";
  EXPECT_EQ(p.rig.manager().warEndOpenedFor, "w");
}

}  // namespace
}  // namespace map_tests
