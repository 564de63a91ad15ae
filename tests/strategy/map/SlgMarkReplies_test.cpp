// Marks, radars, fortresses, star gates and weapon skills: their requests by
// war kind and their replies on the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/fleets/AtkFleet.h"
#include "proto/SlgClient.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "tests/strategy/map/MapRig.h"
#include "tests/support/MapViewStub.h"

namespace map_tests {
namespace {

using testing_support::mapReply;

// A 10 by 10 board with the player's side "blue"; the scene's entries recorded.
struct MarkRig : MapRig {
  // Its callbacks write to the logs and counters declared below, which are already initialised
  // when the constructor body installs them.
  testing_support::MapViewStub view;
  MarkRig() {
    // The limits are the highest indices, so 9 gives columns 0 to 9. Cells are keyed x * 100 + y
    // throughout, for example 203 for cell 2, 3.
    slg().MaxX(9);
    slg().MaxY = 9;
    slg().selfCorpsID = "blue";
    testing_support::MapViewStub& h = view;
    h.playSound = [this](const std::string& id) { sounds.push_back(id); };
    // Just one cell at a time can have an info view; the initial -1 matches no cell on the board.
    h.hasUnitInfo = [this](std::int32_t key) { return key == shownInfo; };
    h.refreshAllInfo = [this] { ++infoRefreshes; };
    h.removeInfo = [this](std::int32_t key) { calls.push_back("removeInfo " + std::to_string(key)); };
    h.refreshCell = [this](SlgGridInfo& cell) { calls.push_back("cell " + std::to_string(cell.data->x() * 100 + cell.data->y())); };
    h.showRaderEffect = [this](std::int32_t x, std::int32_t y) { calls.push_back("scan " + std::to_string(x * 100 + y)); };
    h.removeStarGateView = [this](std::int32_t key) { calls.push_back("gate gone " + std::to_string(key)); };
    h.playTransEffect = [this](const std::shared_ptr<FleetMarch>& m, bool gate) {
      calls.push_back("transfer " + std::to_string(m->uid()) + (gate ? " gate" : " teleport"));
    };
    testing_support::MapViewStub& views = view;
    // Only the first key is logged, and at(0) throws on an empty list, so a redraw of nothing
    // fails the test.
    views.refreshCells = [this](const std::vector<std::int32_t>& keys) { calls.push_back("redraw " + std::to_string(keys.at(0))); };
    // The owner is read from the record at the moment of the call, so the log also proves that the
    // model changed before the view was told.
    views.changeOwnState = [this](SlgGridInfo& cell) { calls.push_back("owner " + cell.data->corps_id()); };
    views.removeAllBuilding = [this](SlgGridInfo&) { calls.push_back("buildings gone"); };
    views.playSkillAoi = [this](std::int32_t type, std::int32_t x, std::int32_t y) {
      calls.push_back("aoi " + std::to_string(type) + " " + std::to_string(x * 100 + y));
    };
    marks = Messenger::AddListener(EGameEvent::E_SLG_REFRESH_UIMARK, Listener<>(this, "marks", [this] { ++markEvents; }));
  }

  // The returned record is the one the stored cell was built on, so a test can watch a reply's
  // changes through it. A cell stored earlier under the same key is replaced.
  std::shared_ptr<Proto::SlgGrid> cell(std::int32_t x, std::int32_t y, const std::string& corps, std::int32_t type = 1) {
    auto record = std::make_shared<Proto::SlgGrid>();
    record->set_x(x);
    record->set_y(y);
    record->set_corps_id(corps);
    record->set_type(type);
    slg().SlgAllGrid.insert_or_assign(x * 100 + y, std::make_shared<SlgGridInfo>(record));
    return record;
  }

  std::int32_t shownInfo = -1;
  int infoRefreshes = 0;
  int markEvents = 0;
  std::vector<std::string> sounds;
  std::vector<std::string> calls;
  // Declared last and so destroyed first, before the members its listener writes to.
  Messenger::Handle marks;
};

// Builds a successful reply for a cell. Tests add the fields of their message, or turn the success
// flag off to get a refusal.
template <class M>
M succeeded(std::int32_t x, std::int32_t y) {
  M m;
  m.mutable_result_info()->set_is_success(true);
  m.set_x(x);
  m.set_y(y);
  return m;
}

TEST(SlgMarks, BuildingRadarAndSkillRequestsFollowTheWarKind) {
  struct Case {
    SlgType war;
    int radarType, fortressSub, gateSub;
  };
  // CorpsWar has its own radar type and building subs; the other three kinds share one set.
  const Case cases[] = {
      {SlgType::CorpsWar, 1, 1, 2},
      {SlgType::SoloWar, 2, 5, 6},
      {SlgType::Slg3V3War, 2, 5, 6},
      {SlgType::CampBattle, 2, 5, 6},
  };
  for (const Case& c : cases) {
    MarkRig rig;
    rig.slg().CurSlgType = c.war;
    // The order of these calls fixes the indices used below: radar 0, fortress 1, star gate 2,
    // skill 3, mark 4.
    rig.manager().UseRader(3, 4);
    rig.manager().CreatFortress(3, 4);
    rig.manager().CreatStarGate(3, 4);
    rig.manager().SoloUseSkill(1, 3, 4, 9);
    rig.manager().MarkUnit(130, 4, true, 3);  // cells go out as signed bytes
    // Fatal on failure, because the lines below index into the list.
    ASSERT_EQ(rig.sent.size(), 5u);
    const int war = static_cast<int>(c.war);
    EXPECT_EQ(rig.sent[0].sub, 4) << war;
    // The radar request goes out unwatched, unlike the two building requests.
    EXPECT_FALSE(rig.sent[0].watched) << war;
    EXPECT_EQ(rig.sent[0].as<Proto::CLIENT_LOGIC_SLG_USE_RADAR>().slg_type(), c.radarType) << war;
    EXPECT_EQ(rig.sent[1].sub, c.fortressSub) << war;
    EXPECT_TRUE(rig.sent[1].watched) << war;
    EXPECT_EQ(rig.sent[2].sub, c.gateSub) << war;
    EXPECT_TRUE(rig.sent[2].watched) << war;
    EXPECT_EQ(rig.sent[2].as<Proto::CLIENT_LOGIC_CREATE_CORPS_STARGATE>().y(), 4) << war;
    EXPECT_EQ(rig.sent[3].main, 5504) << war;
    EXPECT_EQ(rig.sent[3].sub, 2) << war;
    const auto skill = rig.sent[3].as<Proto::CLIENT_LOGIC_USE_ARMS>();
    // Three fields are packed into one number: 1 * 1000 + 3 * 100 + 4 * 10 = 1340.
    EXPECT_EQ(skill.arms_type() * 1000 + skill.x() * 100 + skill.y() * 10, 1340) << war;
    EXPECT_EQ(skill.uid(), 9) << war;
    EXPECT_EQ(skill.formation_type(), 0) << war;
    const auto mark = rig.sent[4].as<Proto::CLIENT_LOGIC_MARK>();
    // Main 5502 and sub 3, packed as 5502 * 10 + 3.
    EXPECT_EQ(rig.sent[4].main * 10 + rig.sent[4].sub, 55023) << war;
    // 130 does not fit a signed byte and wraps to 130 - 256 = -126.
    EXPECT_EQ(mark.x(), -126) << war;
    EXPECT_TRUE(mark.is_add()) << war;
    EXPECT_EQ(mark.type(), 3) << war;
  }
}

TEST(SlgMarks, AMarkKeepsItsFirstKindAndClearingDropsItsInfoView) {
  MarkRig rig;
  rig.cell(2, 2, "red");
  // Cell 3, 3 has an info view from the start, while cell 2, 2 is held but has none.
  rig.shownInfo = 303;
  auto add = succeeded<Proto::LOGIC_CLIENT_MARK>(2, 2);
  add.set_is_add(true);
  add.set_type(3);
  rig.deliver(mapReply(4018, add));
  add.set_type(1);
  rig.deliver(mapReply(4018, add));  // already marked: the fortress mark stays
  auto other = succeeded<Proto::LOGIC_CLIENT_MARK>(3, 3);
  other.set_is_add(true);
  other.set_type(2);
  rig.deliver(mapReply(4018, other));  // its info view exists, and no cell is held: no redraw
  ASSERT_TRUE(rig.slg().slgMark.contains(202));
  EXPECT_EQ((*rig.slg().slgMark.find(202))->markType, SlgMark::MarkType::Fortress);
  // Type 2 on the wire ends up as a normal mark, type 3 above as a fortress mark.
  EXPECT_EQ((*rig.slg().slgMark.find(303))->markType, SlgMark::MarkType::Normal);
  auto clear = succeeded<Proto::LOGIC_CLIENT_MARK>(2, 2);
  // The add flag is left unset and reads as false, which makes this reply a removal.
  rig.deliver(mapReply(4018, clear));
  EXPECT_FALSE(rig.slg().slgMark.contains(202));
  // Both add replies for cell 2, 2 redraw it, even the second, which changes nothing in the model.
  // The removal drops the info view and asks for no redraw.
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"redraw 202", "redraw 202", "removeInfo 202"}));
  // Each of the four successful replies refreshes the infos and raises the mark event once,
  // whether or not the model changed.
  EXPECT_EQ(rig.infoRefreshes, 4);
  EXPECT_EQ(rig.markEvents, 4);
  // Still an add for cell 2, 2, which is unmarked by now, so a refusal taken for a success would
  // bring the mark back.
  auto failed = add;
  failed.mutable_result_info()->set_is_success(false);
  rig.deliver(mapReply(4018, failed));
  EXPECT_EQ(rig.markEvents, 4);
  EXPECT_FALSE(rig.slg().slgMark.contains(202));
}

TEST(SlgMarks, AFortressTakesType7InADrillWarAnd2OtherwiseAndAlwaysSounds) {
  for (const SlgType war : {SlgType::SoloWar, SlgType::CorpsWar}) {
    MarkRig rig;
    rig.slg().CurSlgType = war;
    // Stored with type 1, so both 7 and 2 show that the reply changed it.
    auto record = rig.cell(2, 3, "blue");
    record->set_sid(41);
    rig.deliver(mapReply(4013, succeeded<Proto::LOGIC_CLIENT_CREATE_CORPS_FORTRESS>(2, 3)));
    rig.deliver(mapReply(4013, succeeded<Proto::LOGIC_CLIENT_CREATE_CORPS_FORTRESS>(5, 5)));  // no cell held
    EXPECT_EQ(record->type(), war == SlgType::SoloWar ? 7 : 2);
    ASSERT_TRUE(rig.slg().slgFortress.contains(203));
    // The fortress takes its sid from the cell record, since the reply sets none.
    EXPECT_EQ((*rig.slg().slgFortress.find(203))->sid, 41);
    EXPECT_FALSE(rig.slg().slgFortress.contains(505));
    EXPECT_EQ(rig.calls, std::vector<std::string>{"cell 203"});
    // The sound plays twice: the reply for cell 5, 5 finds no cell and makes no fortress, yet is
    // still heard.
    EXPECT_EQ(rig.sounds, (std::vector<std::string>{"SE_Finish_Fortress", "SE_Finish_Fortress"}));
  }
}

TEST(SlgMarks, ASecondStarGateTurnsTheFirstCellToType3) {
  MarkRig rig;
  auto first = rig.cell(1, 1, "blue", 4);
  rig.slg().slgStargate.insert_or_assign(101, std::make_shared<StarGate>(*first));
  // A gate of another side, which must survive the replacement of the player's own gate.
  auto foreign = rig.cell(8, 8, "red", 4);
  rig.slg().slgStargate.insert_or_assign(808, std::make_shared<StarGate>(*foreign));
  auto second = rig.cell(4, 4, "blue");
  rig.deliver(mapReply(4014, succeeded<Proto::LOGIC_CLIENT_CREATE_CORPS_STARGATE>(6, 6)));  // no cell: silent
  rig.deliver(mapReply(4014, succeeded<Proto::LOGIC_CLIENT_CREATE_CORPS_STARGATE>(4, 4)));
  // Only the player's earlier gate gives way: its cell falls from type 4 to 3 and the new cell
  // rises to 4.
  EXPECT_EQ(first->type(), 3);
  EXPECT_EQ(foreign->type(), 4);
  EXPECT_EQ(second->type(), 4);
  std::vector<std::int32_t> gates;
  for (const std::int32_t key : rig.slg().slgStargate.keys()) gates.push_back(key);
  // Sorted so that the check does not depend on the order in which the container gives its keys.
  std::sort(gates.begin(), gates.end());
  EXPECT_EQ(gates, (std::vector<std::int32_t>{404, 808}));
  // The old gate's view goes before the new cell is refreshed, and the reply for cell 6, 6 leaves
  // no trace here or among the sounds.
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"gate gone 101", "cell 404"}));
  EXPECT_EQ(rig.sounds, std::vector<std::string>{"SE_Finish_StarGate"});
}

TEST(SlgMarks, WeaponSkillsTeleportAHeldFleetOrTakeTheCellWithItsOwnerChange) {
  MarkRig rig;
  auto fleet = std::make_shared<FleetMarch>(std::make_shared<AtkFleet>(), 9, 1);
  // Times and speed start above zero so that the reset by the teleport can be seen.
  fleet->totalTime() = 30;
  fleet->pastTime() = 12.0f;
  fleet->speed = 3.0f;
  rig.slg().slgAtkMarth.insert_or_assign(9, fleet);
  auto teleport = succeeded<Proto::LOGIC_CLIENT_SOLO_USE_ARMS>(5, 6);
  // Type 1 moves the fleet named by uid. The march then starts and ends on the target cell, 5 *
  // 100 + 6 = 506, with no time left to travel.
  teleport.set_arms_type(1);
  teleport.set_uid(9);
  teleport.set_energy(40);
  rig.deliver(mapReply(4518, teleport));
  EXPECT_EQ(fleet->startKey(), 506);
  EXPECT_EQ(fleet->endKey(), 506);
  EXPECT_EQ(fleet->totalTime(), 0);
  EXPECT_FLOAT_EQ(fleet->pastTime(), 0.0f);
  EXPECT_FLOAT_EQ(fleet->speed, 0.0f);
  EXPECT_EQ(rig.slg().EnergyCount(), 40);
  teleport.set_uid(10);  // not on the map: no march moves, no effect
  rig.deliver(mapReply(4518, teleport));
  // Still a single entry after two replies, as the one for uid 10 added none.
  EXPECT_EQ(rig.calls, std::vector<std::string>{"transfer 9 teleport"});

  rig.calls.clear();
  auto taken = rig.cell(2, 2, "red");
  rig.slg().slgFortress.insert_or_assign(202, std::make_shared<Fortress>(*taken));
  rig.slg().slgMark.insert_or_assign(202, std::make_shared<SlgMark>());
  auto take = succeeded<Proto::LOGIC_CLIENT_SOLO_USE_ARMS>(2, 2);
  // Type 2 takes the cell. The reply names no side, so the new owner comes from selfCorpsID.
  take.set_arms_type(2);
  rig.deliver(mapReply(4518, take));
  EXPECT_EQ(taken->corps_id(), "blue");
  EXPECT_FALSE(rig.slg().slgFortress.contains(202)) << "the old owner's fortress goes";
  // The order is part of the check: first the new owner, then the buildings, then the cell, and
  // the area effect last.
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"owner blue", "buildings gone", "cell 202", "aoi 2 202"}));
  // The one request of the whole test; the two teleport replies sent nothing.
  ASSERT_EQ(rig.sent.size(), 1u) << "the cell's mark is cancelled";
  EXPECT_EQ(rig.sent[0].sub, 3);
  EXPECT_FALSE(rig.sent[0].as<Proto::CLIENT_LOGIC_MARK>().is_add());
  take.set_x(7);  // no cell held: only the effect
  rig.deliver(mapReply(4518, take));
  EXPECT_EQ(rig.calls.back(), "aoi 2 702");
}

TEST(SlgMarks, ScanAndMarkPointRepliesShowTheEffectOrTheWarning) {
  MarkRig rig;
  rig.deliver(mapReply(4020, succeeded<Proto::LOGIC_CLIENT_SLG_USE_RADAR>(3, 4)));
  auto failed = succeeded<Proto::LOGIC_CLIENT_SLG_USE_RADAR>(5, 5);
  failed.mutable_result_info()->set_is_success(false);
  rig.deliver(mapReply(4020, failed));
  EXPECT_EQ(rig.calls, std::vector<std::string>{"scan 304"});
  // The reply ends after its flag, so reading a text here would run past the end and throw.
  EXPECT_NO_THROW(rig.deliver(testing_support::plainReply(2051, testing_support::MapTail().flag(true))))
      << "no text follows a success";
  EXPECT_NO_THROW(rig.deliver(testing_support::plainReply(2051, testing_support::MapTail().flag(false).text("mark_full"))));
  // Without the text the read runs off the buffer, which shows that a refusal does read one.
  EXPECT_THROW(rig.deliver(testing_support::plainReply(2051, testing_support::MapTail().flag(false))),
               Corvane::Net::ByteBufferError)
      << "a refusal carries its text";
}

}  // namespace
}  // namespace map_tests
