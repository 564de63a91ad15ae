// The factory's station row: its sign by state and job timer, its colours, its
// repair mark and the commands a map row refuses.
#include "strategy/colonize/ColonizeShipButton.h"

#include <gtest/gtest.h>

#include "core/timer/TimerClock.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "player/map/Slg.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"

namespace {

using StationPtr = std::shared_ptr<ColonizeStation>;
using State = ColonizeStation::State;

// Holds the global state that a row reads: the timer clock, the player with the repair job, and
// the map mode. The destructor resets all three, since the camp war test changes the mode and the
// clock's lambda points into this fixture.
class ColonizeShipButtonTest : public ::testing::Test {
 protected:
  ColonizeShipButtonTest() {
    setTimerClock([this] { return now; });
    Player::player = std::make_shared<Player>();
  }
  ~ColonizeShipButtonTest() override {
    Player::player.reset();
    Slg::ResetForTests();
    setTimerClock({});
  }

  // The uid 7 is what the arena request is later expected to carry.
  static StationPtr station(State state) {
    auto s = testing_support::row<ColonizeStation>(1001);
    s->type = 1;
    s->uid = 7;
    s->state = state;
    return s;
  }
  // A job of `total` seconds with `remain` left.
  template <class Event>
  std::shared_ptr<Event> job(std::int32_t remain, std::int32_t total) {
    // The bars show the part already done, (total - remain) / total, so a job with 25 of 100 left
    // reads 0.75.
    auto e = std::make_shared<Event>();
    e->InitEvent(remain, total);
    return e;
  }
  static std::shared_ptr<Fort> turret(bool damaged) {
    auto f = std::make_shared<Fort>();
    f->isDamage = damaged;
    f->fixCrystal = 30;
    return f;
  }
  // Builds a row without commands, for tests that only read its properties.
  ColonizeShipButton row(const StationPtr& s, bool isSlg = false) { return ColonizeShipButton(s, {}, {}, isSlg, false); }

  float now = 100.0f;
};

TEST_F(ColonizeShipButtonTest, SignFollowsTheStateAndARunningUpgradeWins) {
  struct Case {
    State state;
    bool upgrading;
    const char* icon;
    const char* color;
    float percent;
  } cases[] = {
      {State::FREE, false, "IC_JPdestroy", "dcdcdc", 0.0f},
      {State::DEFEND_HOME, false, "IC_JPdestroy", "dcdcdc", 0.0f},
      {State::RANKING_Free, false, "IC_JPdestroy", "dcdcdc", 0.0f},
      {State::RANKING_DH, false, "IC_JPdestroy", "dcdcdc", 0.0f},
      {State::BROKEN, false, "IC_maintenance_1", "a38200", 0.0f},
      {State::REPAIRING, false, "IC_Umoney_01", "b06fe0", 0.75f},
      {State::BROKEN, true, "IC_Umoney_01", "b06fe0", 0.5f},
      {State::SLGMAP, true, "IC_Umoney_01", "b06fe0", 0.5f},
  };
  // The repair job belongs to the player and the upgrade job to the station. The repair runs
  // through all the cases, yet the bar shows its 0.75 only for REPAIRING; a free or broken station
  // stays at 0. With an upgrade running, the 50 of 100 left gives 0.5 whatever the state.
  Player::player->ColonizeShipFixEvent(job<ColonizeShipFixEvent>(25, 100));
  for (const Case& c : cases) {
    auto s = station(c.state);
    if (c.upgrading) s->colonizeUpgradeEvent = job<ColonizeShipUpgradeEvent>(50, 100);
    ColonizeShipButton r = row(s);
    EXPECT_EQ(r.SignIconProperty.get(), c.icon) << c.state;
    EXPECT_EQ(r.StateColorProperty.get(), c.color) << c.state;
    EXPECT_FLOAT_EQ(r.RepairPercentProperty.get(), c.percent) << c.state;
  }
}

TEST_F(ColonizeShipButtonTest, MapUpgradingAndCancelledStatesKeepTheSignTheyHad) {
  for (State state : {State::SLGMAP, State::UPGRADING, State::CANCELUPGRADE}) {
    // The row is built while the station is broken, so it already wears the maintenance sign. The
    // state is then changed beneath it, which makes a kept sign distinguishable from a newly
    // chosen one.
    auto s = station(State::BROKEN);
    ColonizeShipButton r = row(s);
    s->state = state;
    r.SetSignIcon(false);
    EXPECT_EQ(r.SignIconProperty.get(), "IC_maintenance_1") << state;
    r.SetSignIcon(true);
    EXPECT_EQ(r.SignIconProperty.get(), "IC_JPdestroy") << "a cancelled upgrade offers the destroy";
  }
}

TEST_F(ColonizeShipButtonTest, TurretColourAtFullFreeAndNoSlots) {
  struct Case {
    const char* slots;
    int turrets;
    const char* color;
  } cases[] = {{"0,1", 2, "dcdcdc"}, {"0,1", 1, "F92A2A"}, {"", 0, "dcdcdc"}};
  for (const Case& c : cases) {
    auto s = station(State::FREE);
    s->unlockAmm = c.slots;
    for (int i = 0; i < c.turrets; ++i) s->forts->insert(static_cast<std::int8_t>(i), turret(false));
    ColonizeShipButton r = row(s);
    EXPECT_EQ(r.TurretProperty.get(), c.turrets);
    EXPECT_EQ(r.TurretColorProperty.get(), c.color) << "slots '" << c.slots << "', turrets " << c.turrets;
  }
}

TEST_F(ColonizeShipButtonTest, RepairMarkIsOffInACampWarWhateverTheDamage) {
  auto s = station(State::FREE);
  s->forts->insert(0, turret(true));
  EXPECT_TRUE(row(s).NeedFixOtherProperty.get());
  // The mode is global and row() builds a new button, so the same damaged station is judged again
  // under the camp war.
  Slg::instance().CurSlgType = SlgType::CampBattle;
  EXPECT_FALSE(row(s).NeedFixOtherProperty.get());
}

TEST_F(ColonizeShipButtonTest, ABrokenMapStationTakesItsCommandsAndAMapStationRefusesThem) {
  int operated = 0, ranked = 0;
  // Makes a command that counts its calls. It holds the counter by reference, so the counter has
  // to outlive the row.
  auto count = [](int& n) { return [&n](const StationPtr&) { ++n; }; };
  auto broken = station(State::BROKEN);
  ColonizeShipButton brokenRow(broken, count(operated), count(ranked), true, false);
  // Both rows are built with the map flag set; the station's state decides, and a broken station
  // is not treated as being on the map.
  EXPECT_FALSE(brokenRow.IsSLGProperty.get());
  brokenRow.OperateClick();
  EXPECT_EQ(operated, 1);

  auto onMap = station(State::SLGMAP);
  ColonizeShipButton mapRow(onMap, count(operated), count(ranked), true, false);
  EXPECT_TRUE(mapRow.IsSLGProperty.get());
  mapRow.OperateClick();
  // Recording starts after OperateClick, so the list covers what SetRankShip sends and nothing
  // else.
  testing_support::SentRequests sent;
  mapRow.SetRankShip();
  EXPECT_TRUE(sent.sent.empty()) << "not even the request";
  EXPECT_EQ(operated, 1);
  EXPECT_EQ(ranked, 0);
  EXPECT_EQ(onMap->state, State::SLGMAP) << "a map station does not enter the arena";
}

TEST_F(ColonizeShipButtonTest, EnteringAndLeavingTheArena) {
  testing_support::SentRequests sent;
  auto s = station(State::FREE);
  int changed = 0;
  ColonizeShipButton r(s, {}, [&changed](const StationPtr&) { ++changed; }, false, true);
  // Set by hand so that the change to false on entering the arena can be seen.
  r.CanSetProperty.set(true);
  r.SetRankShip();
  EXPECT_EQ(s->state, State::RANKING_Free);
  EXPECT_TRUE(r.InRankingProperty.get());
  EXPECT_FALSE(r.CanSetProperty.get());
  EXPECT_EQ(changed, 1);
  ASSERT_EQ(sent.count(3043, 1), 1u);
  // The uid 7 as four bytes, low byte first.
  EXPECT_EQ(sent.last(3043, 1)->body, (std::vector<std::uint8_t>{7, 0, 0, 0}));
  r.ExitRank();
  EXPECT_EQ(s->state, State::FREE);
  EXPECT_FALSE(r.InRankingProperty.get());
}

TEST_F(ColonizeShipButtonTest, ACustomNameShowsAsWrittenNotAsMarkup) {
  auto s = station(State::FREE);
  s->m_customName = "[FF0000]red";
  // The opening bracket is written as "[[]", so the label prints the player's text and does not
  // read it as a colour code.
  EXPECT_EQ(row(s).NameProperty.get(), "[[]FF0000]red");
}

TEST_F(ColonizeShipButtonTest, JobOverFollowsTheUpgradeTimerElseThePlayersRepair) {
  auto s = station(State::REPAIRING);
  ColonizeShipButton r = row(s);
  EXPECT_TRUE(r.WorkingOver()) << "no timer at all";
  Player::player->ColonizeShipFixEvent(job<ColonizeShipFixEvent>(10, 40));
  EXPECT_FALSE(r.WorkingOver());
  // 10 of 40 seconds are left: 30 / 40 = 0.75.
  EXPECT_FLOAT_EQ(r.RepairPercentProperty.get(), 0.75f);
  s->colonizeUpgradeEvent = job<ColonizeShipUpgradeEvent>(20, 80);
  // Brings the upgrade, which had 20 seconds left, exactly to its end: nothing left counts as
  // over, and the bar is full.
  now += 20.0f;
  EXPECT_TRUE(r.WorkingOver()) << "the upgrade timer is read first";
  EXPECT_FLOAT_EQ(r.RepairPercentProperty.get(), 1.0f);
}

}  // namespace
