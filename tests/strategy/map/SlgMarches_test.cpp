// Marches of the player's own units: the leg's per-step timing with its one
// check and the repeats of an unanswered one, and the march and recall replies.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/BootComponents.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/MarchLeg.h"
#include "player/map/NetEventListner.h"
#include "proto/SlgClient.pb.h"
#include "tests/strategy/map/MapRig.h"
#include "tests/support/MapViewStub.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MarchLegReply.h"

namespace map_tests {
namespace {

using march_leg::LegTick;
using march_leg::TickLeg;
using testing_support::mapReply;
using testing_support::marchLeg;

// Tests that drive marches in two ways, by calling TickLeg with a fixed step and by delivering
// replies to the rig, and then compare the march's fields with what the rig recorded. LegRig
// supplies both: attack() puts a march into the model, checkSteps() ticks it and notes when a
// request went out, and its callbacks append to vectors. Replies numbered 4009 answer a march or a
// state check, and 4025 answers a recall. The tests build their own rigs, so recordings start
// empty and step numbers count from the first tick.
constexpr float kStep = 0.02f;

// The rig with the display's and the scene's entries recorded.
struct LegRig : MapRig {
  // The callbacks put into this stub capture the rig's address, so a rig has to stay where it was
  // built and can't be copied or moved.
  testing_support::MapViewStub view;
  LegRig() {
    testing_support::MapViewStub& h = view;
    h.marchDisplayExists = [] { return true; };
    view.finishMarch = [this](const FleetMarch& m) { finished.push_back(m.endKey()); };
    // Type and uid are packed into one number: type 1 with uid 7 is recorded as 1007. This stays
    // unambiguous while uids are below 1000.
    h.changeLine = [this](std::int32_t type, std::int32_t uid) { lines.push_back(type * 1000 + uid); };
    h.drwaMarchLine = [this](bool immediately) { redrawn.push_back(immediately); };
    h.playTransEffect = [this](const std::shared_ptr<FleetMarch>& m, bool gate) {
      transfers.push_back(m->uid());
      viaGate = gate;
    };
    h.moveCameraToCell = [this](std::int32_t x, std::int32_t y) { camera.push_back(GridPostion::KeyOf(x, y)); };
    h.playSound = [this](const std::string& id) { sounds.push_back(id); };
    modeNone = Messenger::AddListener(EGameEvent::E_SetCurModeNONE,
                                      Listener<bool>(this, "mode", [this](bool failed) { modes.push_back(failed); }));
  }

  // An own attack fleet on a leg from start to end, marching.
  std::shared_ptr<FleetMarch> attack(std::int32_t uid, GridPostion start, GridPostion end, float past, std::int32_t total) {
    auto m = std::make_shared<FleetMarch>(std::make_shared<AtkFleet>(), uid, 1);
    m->starX = start.m_x;
    m->starY = start.m_y;
    m->endX = end.m_x;
    m->endY = end.m_y;
    m->pastTime() = past;
    m->totalTime() = total;
    m->state = 1;
    // Keyed by uid, so a second call with the same uid replaces the first march in the model,
    // while the caller's pointer to the first one stays valid. The test of dropped and replaced
    // marches depends on this.
    slg().slgAtkMarth.insert_or_assign(uid, m);
    return m;
  }

  // Steps at which the tick sent a state check, over n steps.
  std::vector<int> checkSteps(FleetMarch& m, int n) {
    std::vector<int> at;
    for (int step = 1; step <= n; ++step) {
      const std::size_t before = sent.size();
      // An own march whose time is up must not arrive by itself; it waits for the reply to its
      // check. The expectation isn't fatal, so the loop still runs all n steps.
      EXPECT_NE(TickLeg(m, kStep), LegTick::Arrived);
      if (sent.size() > before) at.push_back(step);
    }
    return at;
  }

  testing_support::Harness harness;
  // Initialised from harness, so it must stay declared after it.
  Corvane::Net::NetEventListner* listener = &harness.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
  std::vector<std::int32_t> finished;  // end cells of the legs ended
  std::vector<std::int32_t> lines;
  std::vector<bool> redrawn;
  std::vector<std::int32_t> transfers;
  bool viaGate = false;
  std::vector<std::int32_t> camera;
  std::vector<std::string> sounds;
  std::vector<bool> modes;
  // Declared last and therefore destroyed first, while the modes vector that its callback writes
  // to still exists.
  Messenger::Handle modeNone;

  ~LegRig() {
    // Runs before any member is destroyed, so the harness and the recording vectors are still
    // alive during the reset.
    BootComponents::ResetForTests();
  }
};

TEST(SlgMarches, RequestsCarryTheirMessagesAndClearTheDescentFlag) {
  LegRig rig;
  bool playDown = true;
  rig.manager().SendMarchReq(1, 7, 2, 3, 8, 9, &playDown);
  rig.manager().SendMarchCheckReq(2, 7);
  rig.manager().SendMarchBackReq(1, 7);
  EXPECT_FALSE(playDown);
  ASSERT_EQ(rig.sent.size(), 3u);
  const auto march = rig.sent[0].as<Proto::CLIENT_LOGIC_SLG_MARCH>();
  EXPECT_EQ(rig.sent[0].sub, 8);
  EXPECT_FALSE(rig.sent[0].watched);
  // Packs the four coordinates into one decimal number, a digit each: 2, 3, 8, 9 gives 2389. Two
  // swapped fields would change the result.
  EXPECT_EQ(march.x() * 1000 + march.y() * 100 + march.endx() * 10 + march.endy(), 2389);
  EXPECT_EQ(march.uid(), 7);
  EXPECT_EQ(march.formationtype(), 1);
  EXPECT_FALSE(march.isadd());
  EXPECT_EQ(rig.sent[1].sub, 9);
  EXPECT_EQ(rig.sent[1].as<Proto::CLIENT_LOGIC_GET_MARCH_STATE>().formation_type(), 2);
  EXPECT_EQ(rig.sent[2].sub, 12);
  EXPECT_TRUE(rig.sent[2].watched);
  EXPECT_EQ(rig.sent[2].as<Proto::CLIENT_LOGIC_MARCH_BACK>().uid(), 7);
}

TEST(SlgMarches, AOneSecondLegChecksOnStep51AndOnlyOnceWithinFiveSeconds) {
  LegRig rig;
  auto m = rig.attack(7, {1, 1}, {2, 2}, 0.0f, 1);
  // Runs 300 steps, one short of step 301, where the first repeat is due.
  const std::vector<int> at = rig.checkSteps(*m, 51 + march_leg::kCheckRetrySteps - 1);
  EXPECT_EQ(at, std::vector<int>{51}) << "float32 steps of 0.02 s reach 1 s on the 51st";
  ASSERT_EQ(rig.sent.size(), 1u);
  EXPECT_EQ(rig.sent[0].sub, 9);
  EXPECT_EQ(rig.sent[0].as<Proto::CLIENT_LOGIC_GET_MARCH_STATE>().uid(), 7);
  EXPECT_TRUE(m->send);
}

TEST(SlgMarches, AnUnansweredCheckIsRepeatedAtFiveTenAndFifteenSecondsThenLoggedOnce) {
  LegRig rig;
  testing_support::LogCapture log;
  auto m = rig.attack(7, {1, 1}, {2, 2}, 0.0f, 1);
  // Runs to step 1551, so further repeats at 1051, 1301 and 1551 would show up in the list if the
  // repeats didn't stop after the third.
  const std::vector<int> at = rig.checkSteps(*m, 51 + 6 * march_leg::kCheckRetrySteps);
  EXPECT_EQ(at, (std::vector<int>{51, 301, 551, 801}));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "no answer to its state check"), 1);
  // An answer starts the count of a new leg afresh.
  rig.deliver(mapReply(4009, marchLeg(7, {2, 2}, {3, 3}, -1, 2)));
  rig.sent.clear();
  // The reply put the march 1 s into a 2 s leg, so the first check falls due after about 50 steps
  // and its repeat 250 later. The 310 steps cover both but end before a second repeat.
  const std::vector<int> again = rig.checkSteps(*m, 60 + march_leg::kCheckRetrySteps);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1] - again[0], march_leg::kCheckRetrySteps);
}

TEST(SlgMarches, NoCheckForAMarchTheModelNoLongerHoldsNorForAForeignOne) {
  LegRig rig;
  auto dropped = rig.attack(7, {1, 1}, {2, 2}, 0.0f, 1);
  rig.slg().slgAtkMarth.erase(7);
  auto replaced = rig.attack(8, {1, 1}, {2, 2}, 0.0f, 1);
  rig.attack(8, {1, 1}, {2, 2}, 0.0f, 1);
  EXPECT_TRUE(rig.checkSteps(*dropped, 100).empty());
  EXPECT_TRUE(rig.checkSteps(*replaced, 100).empty());
  auto foreign = std::make_shared<FleetMarch>();
  foreign->isOther() = true;
  foreign->totalTime() = 1;
  // Starts at 1 because the arriving tick ends the loop without being counted in its body.
  int steps = 1;
  while (TickLeg(*foreign, kStep) != LegTick::Arrived) ++steps;
  EXPECT_EQ(steps, 51) << "a foreign march arrives when its time is up";
  EXPECT_TRUE(rig.sent.empty());
}

TEST(SlgMarches, MarchRepliesRetimeStartANewLegOrFinish) {
  struct Case {
    const char* name;
    GridPostion start;
    std::int32_t moveTime, needTime;
    float past;
    std::int32_t total;
    bool finish;
    std::vector<std::int32_t> finished;  // end cells of the legs ended first
    std::vector<std::int32_t> lines;
  };
  // A negative move time means the leg began that many seconds ago: -10 of 30 gives 10 s past.
  // Once the elapsed time reaches the needed time, the march is finished and keeps its old 60 of
  // 60. A start other than the march's own (1,1) first ends the old leg at 202 and changes its
  // line. INT32_MIN is the edge case, since its negation doesn't fit in 32 bits.
  const Case cases[] = {
      {"under way, same start", {1, 1}, -10, 30, 10.0f, 30, false, {}, {}},
      {"under way, another start", {4, 4}, -10, 30, 10.0f, 30, false, {202}, {1007}},
      {"over", {1, 1}, -30, 30, 60.0f, 60, true, {}, {}},
      {"begun the most seconds ago", {1, 1}, INT32_MIN, INT32_MAX, 60.0f, 60, true, {}, {}},
  };
  for (const Case& c : cases) {
    LegRig rig;
    auto m = rig.attack(7, {1, 1}, {2, 2}, 60.0f, 60);
    m->send = true;  // its check went out at the end of the leg
    rig.deliver(mapReply(4009, marchLeg(7, c.start, {5, 5}, c.moveTime, c.needTime)));
    EXPECT_EQ(m->finish(), c.finish) << c.name;
    EXPECT_FALSE(m->send) << c.name;
    EXPECT_FLOAT_EQ(m->pastTime(), c.past) << c.name;
    EXPECT_EQ(m->totalTime(), c.total) << c.name;
    EXPECT_EQ(rig.finished, c.finished) << c.name;
    EXPECT_EQ(rig.lines, c.lines) << c.name;
    // One event carrying false, meaning not failed, is expected whether the march goes on or
    // finishes.
    EXPECT_EQ(rig.modes, std::vector<bool>{false}) << c.name;
    if (!c.finish) {
      EXPECT_EQ(m->startKey(), GridPostion::KeyOf(c.start.m_x, c.start.m_y)) << c.name;
      EXPECT_EQ(m->endKey(), 505) << c.name;
      EXPECT_EQ(m->curState(), 1) << c.name << ": the new leg marches";
      EXPECT_TRUE(m->haveHandel) << c.name << ": ticking";
    } else {
      EXPECT_EQ(TickLeg(*m, kStep), LegTick::Arrived) << c.name << ": arrives on the next tick";
    }
  }
}

TEST(SlgMarches, InstantMovesJumpWithTheTransferEffectOrSoundWithout) {
  for (const bool star : {true, false}) {
    LegRig rig;
    auto m = rig.attack(7, {1, 1}, {2, 2}, 0.0f, 0);
    auto reply = marchLeg(7, {1, 1}, {6, 6}, 0, 0);
    reply.set_is_star_moving(star);
    rig.deliver(mapReply(4009, reply));
    EXPECT_EQ(m->endKey(), 606);
    EXPECT_EQ(m->curState(), 1);
    EXPECT_TRUE(m->haveHandel);
    EXPECT_EQ(rig.transfers, star ? std::vector<std::int32_t>{7} : std::vector<std::int32_t>{}) << star;
    EXPECT_EQ(rig.camera, star ? std::vector<std::int32_t>{606} : std::vector<std::int32_t>{}) << star;
    EXPECT_EQ(rig.sounds, star ? std::vector<std::string>{} : std::vector<std::string>{"SE_Col_Grid"}) << star;
    EXPECT_EQ(rig.redrawn, star ? std::vector<bool>{} : std::vector<bool>{false}) << star;
    // The gate flag matters for the star move alone; in the other case no transfer effect was
    // recorded, so there is nothing to check.
    EXPECT_TRUE(rig.viaGate || !star);
    EXPECT_TRUE(rig.modes.empty()) << "a move_time 0 reply raises no mode event";
  }
}

TEST(SlgMarches, AFailedAnswerLeavesTheMarchAndEndsTheCommandMode) {
  LegRig rig;
  testing_support::LogCapture log;
  auto m = rig.attack(7, {1, 1}, {2, 2}, 3.0f, 9);
  m->send = true;
  auto reply = marchLeg(7, {4, 4}, {5, 5}, -1, 9);
  reply.mutable_resultinfo()->set_is_success(false);
  reply.mutable_resultinfo()->set_err_info("slg_march_fail");
  rig.deliver(mapReply(4009, reply));
  EXPECT_EQ(rig.modes, std::vector<bool>{true});
  // The failed reply leaves the march waiting, with its start, end time and progress not taken
  // from the message, even though it carries another leg.
  EXPECT_TRUE(m->send);
  EXPECT_EQ(m->startKey(), 101);
  EXPECT_FLOAT_EQ(m->pastTime(), 3.0f);
  // An answer for a march the model does not hold still ends the mode.
  rig.deliver(mapReply(4009, marchLeg(99, {4, 4}, {5, 5}, -1, 9)));
  EXPECT_EQ(rig.modes, (std::vector<bool>{true, false}));
}

TEST(SlgMarches, ARecallResumesTheWayBackAndChecksAtItsEnd) {
  LegRig rig;
  auto m = rig.attack(7, {1, 1}, {3, 3}, 20.0f, 20);
  m->send = true;  // waiting for an answer when the recall lands
  Proto::LOGIC_CLIENT_MARCH_BACK back;
  back.mutable_result_info()->set_is_success(true);
  back.set_uid(7);
  back.set_formation_type(1);
  back.set_start_x(2);
  back.set_start_y(2);
  back.set_target_x(1);
  back.set_target_y(1);
  back.set_use_time(4);
  back.set_total_time(12);
  rig.deliver(mapReply(4025, back));
  EXPECT_FLOAT_EQ(m->pastTime(), 4.0f);
  EXPECT_EQ(m->totalTime(), 12);
  EXPECT_EQ(m->startKey(), 202);
  EXPECT_EQ(m->endKey(), 101);
  EXPECT_FALSE(m->send);
  EXPECT_TRUE(m->haveHandel) << "the way back ticks";
  EXPECT_EQ(rig.lines, std::vector<std::int32_t>{1007});
  // With 4 of 12 s past, 8 s remain, which is 400 steps of 0.02 s; the tolerance of 1 below allows
  // for float rounding. Stopping at 450 keeps clear of the repeat due near step 650.
  const std::vector<int> at = rig.checkSteps(*m, 450);
  ASSERT_EQ(at.size(), 1u) << "the way back is checked at its end";
  EXPECT_NEAR(at[0], 400, 1);
}

}  // namespace
}  // namespace map_tests
