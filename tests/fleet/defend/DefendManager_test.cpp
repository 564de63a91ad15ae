/*
 * Checks the defend manager at its two ends: the exact bytes or protobuf fields it sends, and what
 * its reply handlers change in the client. Saves take the units placed in the rig, write them in a
 * fixed order and update the station as well. Replies are fed in as raw bodies, after which the
 * station, the ship and guard stocks, the shown messages and the broadcast events are examined. A
 * recurring rule is that a refused or damaged message leaves the earlier state as it was.
 */
#include "fleet/defend/DefendManager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/turrets/TurretManager.h"
#include "fleet/defend/DefendEdit_Model.h"
#include "platform/core/Object.h"
#include "proto/saveColoFormation.pb.h"
#include "tests/fleet/defend/DefendRig.h"
#include "tests/support/LogCapture.h"

namespace {

using fleet_tests::Bytes;
using fleet_tests::DefendRig;
using fleet_tests::kStation;

class DefendManagerTest : public ::testing::Test {
 protected:
  DefendRig rig;
};

TEST_F(DefendManagerTest, RegistersItsReplies) {
  // The ids come from the manager's own list, so a reply added there is covered without touching
  // this test.
  for (std::int16_t id : DefendManager::HandledReplies()) EXPECT_TRUE(GeneralManager::FindHandler(id)) << id;
}

// The message holds the ship state, the station uid, then the counts of refineries (one byte),
// ships and guards (two bytes each) and turrets (four bytes). Turrets come from the station and
// not from the units passed in, so both are listed as slot and uid even though the layout is
// empty.
TEST_F(DefendManagerTest, EmptyLayoutSaveStillListsEveryTurret) {
  rig.installTurret(801, 0, 9001);
  rig.installTurret(802, 1, 9002);
  ASSERT_TRUE(DefendManager::SendSaveDefendDeployment(rig.units(), 1));
  Bytes want;
  want.i32(1).i32(kStation).i8(0).i16(0).i16(0).i32(2).i8(0).i32(9001).i8(1).i32(9002);
  EXPECT_EQ(rig.lastHex(3012, 3), DefendRig::hex(want));
  EXPECT_TRUE(rig.requests.last(3012, 3)->watched);
  EXPECT_EQ(rig.station->currentFortPopNum(), 4);
}

TEST_F(DefendManagerTest, LayoutSaveSkipsGoneUnitsAndUpdatesTheStation) {
  rig.ownShips({{101, 1}});
  rig.installTurret(801, 2, 9001);
  auto& refine = rig.placeRefine(1101, {1, 2, 3});
  rig.placeShip(101, 5, {4, 0, -2});
  auto& gone = rig.placeShip(201, 6, {9, 9, 9});
  auto& deadRefine = rig.placeRefine(1201, {7, 7, 7});
  rig.placeGuard(701, 77, {0, 1, 0});
  // Destroyed after being placed, with one frame run so that the destruction is carried out before
  // the save. One ship and one refinery are left.
  plat::Destroy(gone.gameObject());
  plat::Destroy(deadRefine.gameObject());
  rig.stage.harness().frames(1);

  ASSERT_TRUE(DefendManager::SendSaveDefendDeployment(rig.units(), 0));
  // Each count has to match the records that follow it. Two refineries and two ships were placed,
  // yet both counts must be 1, since counting a gone unit would shift everything read after it. A
  // ship record has a type byte between uid and position, a guard record has none.
  Bytes want;
  want.i32(0).i32(kStation);
  want.i8(1).i8(31).f32(1).f32(2).f32(3);
  want.i16(1).i32(5).i8(1).f32(4).f32(0).f32(-2);
  want.i16(1).i32(77).f32(0).f32(1).f32(0);
  want.i32(1).i8(2).i32(9001);
  EXPECT_EQ(rig.lastHex(3012, 3), DefendRig::hex(want));

  EXPECT_EQ(refine.gameObject().tag(), "TAG_BLD");
  // The save copies positions from the scene to the refinery, and rebuilds the station's ships and
  // guards from the placed units.
  EXPECT_EQ(refine.m_refine->position(), plat::Vector3(1, 2, 3));
  ASSERT_EQ(rig.station->fleets.size(), 1u);
  EXPECT_EQ(rig.station->fleets[0]->uid, 5);
  EXPECT_EQ(rig.station->fleets[0]->Position, plat::Vector3(4, 0, -2));
  ASSERT_EQ(rig.station->guards.size(), 1u);
  EXPECT_EQ(rig.station->guards[0]->positionY, 1.0f);
  // 2 (ship type 1) + 4 (guard) + 2 (turret).
  EXPECT_EQ(rig.station->currentPopNum(), 8);
}

TEST_F(DefendManagerTest, DrillSaveOpensWithSideFlagAndOne) {
  // Read when the message is built, where it becomes the leading flag. After the flag and the 1
  // comes the same layout as in the normal save, but under another request id.
  DefendManager::isAttack = true;
  rig.placeShip(101, 5, {4, 0, -2});
  ASSERT_TRUE(DefendManager::SendSaveEditorPanel(*rig.colonizeShip, rig.units()));
  Bytes want;
  want.b(true).i32(1).i32(kStation).i8(0).i16(1).i32(5).i8(1).f32(4).f32(0).f32(-2).i16(0).i32(0);
  EXPECT_EQ(rig.lastHex(3006, 39), DefendRig::hex(want));
}

TEST_F(DefendManagerTest, CountsPastTheirFieldRefuseTheSave) {
  // The refinery count is a signed byte, so 127 is the highest that fits and 128 would turn
  // negative. The save is refused as a whole: nothing is sent and the station is left untouched.
  for (int i = 0; i < 128; ++i) rig.placeRefine(1101, {float(i), 0, 0});
  EXPECT_FALSE(DefendManager::SendSaveDefendDeployment(rig.units(), 0));
  EXPECT_TRUE(rig.requests.sent.empty());
  EXPECT_TRUE(rig.station->fleets.empty());
}

TEST_F(DefendManagerTest, SmallRequests) {
  DefendManager::RemoveDefendShip(kStation, 7);
  EXPECT_EQ(rig.lastHex(3012, 6), DefendRig::hex(Bytes().i32(kStation).i32(7)));
  // Unlike the layout save, this request is sent without being watched for a reply.
  EXPECT_FALSE(rig.requests.last(3012, 6)->watched);
  DefendManager::SendChangeColonize(43, true);
  EXPECT_EQ(rig.lastHex(3012, 17), DefendRig::hex(Bytes().i32(43).b(true)));

  // Runs both ways because the exercise field is taken from the BattleManager flag and not from an
  // argument.
  for (bool drill : {false, true}) {
    BattleManager::isDrill = drill;
    DefendManager::SendChangeColFormation_Req(2, kStation);
    Proto::CLIENT_LOGIC_CHANGE_COLO_FORMATION m;
    const auto& body = rig.requests.last(3012, 22)->body;
    // The protobuf message begins four bytes into the body, behind a length prefix, so the prefix
    // is skipped on parsing.
    ASSERT_TRUE(m.ParseFromArray(body.data() + 4, static_cast<int>(body.size() - 4)));
    EXPECT_EQ(m.exercise(), drill);
    EXPECT_EQ(m.index(), 2);
    EXPECT_EQ(m.colo_uid(), kStation);
  }
}

TEST_F(DefendManagerTest, ASlotSavesTheSharedLayoutShownWithTheFightingUnits) {
  // Slots count from 0 and the saved index from 1, so slot 2 is sent as index 3 below.
  auto slot = std::make_shared<ColFormationListItem>(2);
  slot->Refresh(std::string("wall"));
  // A click only opens the question whether to overwrite; the save itself hangs on the
  // confirmation. A failed ASSERT in here leaves only the lambda.
  const auto saveAndConfirm = [&] {
    slot->OnClickSave();
    ASSERT_EQ(rig.shown.back(), "dialog:L(Is_Covering_formation)");
    rig.confirm();
  };
  // No shared layout shown: nothing.
  saveAndConfirm();
  EXPECT_EQ(rig.requests.count(3012, 24), 0u);
  // Shown, but the fighting units are unknown: nothing rather than an empty layout.
  DefendManager::shareColoMsg = std::make_shared<ShareColoMsg>();
  saveAndConfirm();
  EXPECT_EQ(rig.requests.count(3012, 24), 0u);

  rig.placeShip(101, 5, {4, 0, -2});
  // The units come from a callback that is asked when the save happens. Along with the shared
  // layout set above, it completes what a save needs, so this is the first attempt that sends
  // something.
  DefendManager::fightUnits = [this] { return FightUnitLists{rig.ships, {}, {}}; };
  saveAndConfirm();
  ASSERT_EQ(rig.requests.count(3012, 24), 1u);
  Proto::CLIENT_LOGIC_SAVE_COLO_FORMATION m;
  const auto& body = rig.requests.last(3012, 24)->body;
  ASSERT_TRUE(m.ParseFromArray(body.data() + 4, static_cast<int>(body.size() - 4)));
  EXPECT_EQ(m.index(), 3);
  EXPECT_EQ(m.name(), "wall");
  ASSERT_EQ(m.ship_pos_info_size(), 1);
  EXPECT_EQ(m.ship_pos_info(0).uid(), 5);

  // A slot gone before the confirmation saves nothing.
  slot->OnClickSave();
  slot.reset();
  rig.confirm();
  EXPECT_EQ(rig.requests.count(3012, 24), 1u);
}

TEST_F(DefendManagerTest, FillNeedsCoinAtLeastTheCost) {
  // The manager's current index goes into the request, so it has to be set before filling.
  DefendManager::m_curColFormationIndex = 3;
  DefendManager::TryFillShip(100);  // coin exactly 100
  ASSERT_EQ(rig.requests.count(3012, 23), 1u);
  Proto::CLIENT_LOGIC_FILL_ALL_COLO_FORMATION m;
  const auto& body = rig.requests.last(3012, 23)->body;
  ASSERT_TRUE(m.ParseFromArray(body.data() + 4, static_cast<int>(body.size() - 4)));
  EXPECT_EQ(m.index(), 3);
  EXPECT_EQ(m.uid(), kStation);
  EXPECT_TRUE(m.fill());

  // One coin more than the player owns. No request is sent, and confirming the dialog leads to the
  // coin store.
  DefendManager::TryFillShip(101);
  EXPECT_EQ(rig.requests.count(3012, 23), 1u);
  ASSERT_EQ(rig.shown.back(), "dialog:L(not_enough_ucoin)");
  rig.confirm();
  EXPECT_EQ(rig.shown.back(), "open:StoreCoin");
}

// Builds a valid reply that the tests below spoil as they need. The defend entries are units
// standing in the layout, while the remain entries are stock that is left over. Fields not set
// here read as 0 by the rules of protobuf, so the refinery stands at (0, 0, 5).
Proto::LOGIC_CLIENT_CHANGE_COLO_FORMATION switchReply(std::int32_t state) {
  Proto::LOGIC_CLIENT_CHANGE_COLO_FORMATION m;
  m.set_state(state);
  m.set_tip("tip");
  m.set_cost(30);
  auto* s = m.add_defend_ship();
  s->set_uid(12);
  s->set_type(2);
  s->set_x(1);
  auto* r = m.add_defend_refine();
  r->set_type(31);
  r->set_z(5);
  auto* f = m.add_defend_fort();
  f->set_index(1);
  f->set_uid(9001);
  f->set_sid(801);
  auto* g = m.add_defend_guard();
  g->set_uid(77);
  g->set_sid(701);
  g->set_y(2);
  auto* remain = m.add_remainships();
  remain->set_sid(101);
  remain->set_count(6);
  remain->set_modellevel(2);
  m.add_remainships()->set_sid(999);  // unknown row: logged and skipped
  auto* guard = m.add_remainguards();
  guard->set_sid(702);
  guard->set_uid(78);
  return m;
}

TEST_F(DefendManagerTest, SwitchReplyByState) {
  struct Case {
    std::int32_t state;
    bool applied;
    std::string shown;
  };
  // States 0 and 1 apply the layout, 2 and 3 only show the text. Negative states apply it
  // silently, and -70000 is included because it does not fit in 16 bits.
  const Case cases[] = {
      {0, true, "success:tip"},
      {1, true, "dialog:tip"},
      {2, false, "dialog:tip"},
      {3, false, "warning:tip"},
      {-1, true, ""},  // applied like 0, without a note
      {-70000, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Emptied for each case, so that units applied by the case before cannot make this one pass.
    rig.station->fleets.clear();
    rig.station->forts->clear();
    rig.station->guards.clear();
    // Stock of ship type 2, which the reply does not contain. If it is still there afterwards, the
    // reply was not applied; if it was, only type 1 is left.
    rig.ownShips({{201, 3}});
    GuardManager::Find()->GuardList().clear();
    rig.shown.clear();
    int refreshed = 0;
    auto sub = DefendRig::counter(EGameEvent::E_RefreshDefendStage, refreshed);
    // Asked first, so that the reply has a station to belong to.
    DefendManager::SendChangeColFormation_Req(1, kStation);
    DefendRig::protoReply(1355, switchReply(c.state));
    EXPECT_EQ(rig.shown, c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
    EXPECT_EQ(refreshed, c.applied ? 1 : 0);
    const auto& stock = *ShipFactoryManager::Find()->Ships();
    if (c.applied) {
      ASSERT_EQ(rig.station->fleets.size(), 1u);
      EXPECT_EQ(rig.station->fleets[0]->uid, 12);
      ASSERT_EQ(rig.station->forts->size(), 1u);
      const auto* slot1 = rig.station->forts->find(1);
      ASSERT_TRUE(slot1 && *slot1);
      EXPECT_EQ((*slot1)->uid, 9001);
      ASSERT_EQ(rig.station->guards.size(), 1u);
      EXPECT_EQ(rig.station->guards[0]->positionY, 2.0f);
      ASSERT_EQ(stock.size(), 1u);
      // Count and level are written into the stored ship. Were it the table's own row, the values
      // of one player would change the sample for everybody.
      EXPECT_EQ(stock.at(1)->Count(), 6);
      EXPECT_EQ(stock.at(1)->modelLevel(), 2);
      // A copy, never the shared row.
      EXPECT_NE(stock.at(1).get(), rig.tables->shipSample.get(101).get());
      ASSERT_EQ(GuardManager::Find()->GuardList().size(), 1u);
      EXPECT_EQ(GuardManager::Find()->GuardList()[0]->uid, 78);
    } else {
      EXPECT_TRUE(rig.station->fleets.empty());
      EXPECT_EQ(stock.count(2), 1u);
    }
  }
}

// Both dialogs show the same text but lead to different places. State 1 offers to fill the layout
// at the cost in the reply, 30 of the 100 coins owned; state 2 leads to the turret factory.
TEST_F(DefendManagerTest, SwitchDialogsConfirm) {
  DefendRig::protoReply(1355, switchReply(1));
  rig.confirm();
  EXPECT_EQ(rig.requests.count(3012, 23), 1u);  // coin 100 >= cost 30
  DefendRig::protoReply(1355, switchReply(2));
  rig.confirm();
  EXPECT_EQ(rig.shown.back(), "open:TurretFactory");
}

TEST_F(DefendManagerTest, SwitchAppliesToTheStationAskedAndRefreshesOnlyInView) {
  auto other = rig.tables->colonizeStation.getInstance(690);
  other->uid = 43;
  Player::player->ColonizeStationList().push_back(other);
  int refreshed = 0;
  auto sub = DefendRig::counter(EGameEvent::E_RefreshDefendStage, refreshed);
  // The request names station 43 while the rig's station is on view. The layout must go to the
  // station asked about, and the stage is not refreshed because that station is not being shown.
  DefendManager::SendChangeColFormation_Req(1, 43);
  DefendRig::protoReply(1355, switchReply(0));
  EXPECT_EQ(other->fleets.size(), 1u);
  EXPECT_TRUE(rig.station->fleets.empty());
  EXPECT_EQ(refreshed, 0);
}

TEST_F(DefendManagerTest, SwitchWithAnUnknownRowOrASlotTwiceChangesNothing) {
  // A turret in slot 4, which the reply does not use, marks the old layout. It must survive each
  // refused reply.
  rig.installTurret(802, 4, 9100);
  // Every case spoils one entry and leaves the rest valid. The ship in the reply is fine, yet it
  // may not appear either, so the whole layout has to be checked before anything is changed.
  const std::vector<std::pair<const char*, std::function<void(Proto::LOGIC_CLIENT_CHANGE_COLO_FORMATION&)>>> cases = {
      {"unknown guard", [](auto& m) { m.mutable_defend_guard(0)->set_sid(999); }},
      {"unknown turret", [](auto& m) { m.mutable_defend_fort(0)->set_sid(999); }},
      {"slot twice", [](auto& m) { *m.add_defend_fort() = m.defend_fort(0); }},
  };
  for (const auto& [name, spoil] : cases) {
    SCOPED_TRACE(name);
    auto m = switchReply(0);
    spoil(m);
    DefendRig::protoReply(1355, m);
    EXPECT_TRUE(rig.station->fleets.empty());
    ASSERT_EQ(rig.station->forts->size(), 1u);
    EXPECT_TRUE(rig.station->forts->contains(4));
    // The state is 0, which would normally show a success note. A refused reply must not claim
    // success.
    EXPECT_TRUE(rig.shown.empty());
  }
}

TEST_F(DefendManagerTest, SwitchValuesOutOfRangeAreWarnedNotCut) {
  constexpr std::int32_t kHigh = 1 << 16;  // its low 16 bits would name an existing row
  // Entries of the remaining stock are handled one by one: an impossible row id drops the entry,
  // while a count or level is limited to its range. A bad value in the layout itself refuses the
  // whole reply.
  struct Case {
    const char* name;
    std::function<void(Proto::LOGIC_CLIENT_CHANGE_COLO_FORMATION&)> spoil;
    bool applied;
    std::size_t storedShips;
    std::int16_t storedCount;  // of ship type 1, when stored
    int storedLevel;
    std::size_t freeGuards;
  };
  // The values are chosen so that plain truncation would look right. Level 258 cut to a byte gives
  // 2, the level in the valid reply, but 255 is expected; slot 257 would become slot 1. A count of
  // 40000 or 65542 is held at 32767, and -6 at 0.
  const Case cases[] = {
      {"remaining ship row id", [](auto& m) { m.mutable_remainships(0)->set_sid(kHigh + 101); }, true, 0, 0, 0, 1},
      {"remaining ship count too high", [](auto& m) { m.mutable_remainships(0)->set_count(40000); }, true, 1, 32767, 2, 1},
      {"remaining ship count wrapping", [](auto& m) { m.mutable_remainships(0)->set_count(kHigh + 6); }, true, 1, 32767, 2,
       1},
      {"remaining ship count negative", [](auto& m) { m.mutable_remainships(0)->set_count(-6); }, true, 1, 0, 2, 1},
      {"remaining ship model level", [](auto& m) { m.mutable_remainships(0)->set_modellevel(258); }, true, 1, 6, 255, 1},
      {"remaining guard row id", [](auto& m) { m.mutable_remainguards(0)->set_sid(kHigh + 702); }, true, 1, 6, 2, 0},
      {"layout guard row id", [](auto& m) { m.mutable_defend_guard(0)->set_sid(kHigh + 701); }, false, 1, 0, 0, 0},
      {"layout turret row id", [](auto& m) { m.mutable_defend_fort(0)->set_sid(kHigh + 801); }, false, 1, 0, 0, 0},
      {"layout turret slot", [](auto& m) { m.mutable_defend_fort(0)->set_index(257); }, false, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so that the count of exactly one warning is not mixed with
    // earlier ones.
    testing_support::LogCapture log;
    rig.station->fleets.clear();
    rig.ownShips({{201, 3}});
    GuardManager::Find()->GuardList().clear();
    auto m = switchReply(0);
    m.mutable_remainships()->DeleteSubrange(1, 1);  // only the spoilt entries warn
    c.spoil(m);
    DefendRig::protoReply(1355, m);
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "out of range"), 1);
    EXPECT_EQ(rig.station->fleets.size(), c.applied ? 1u : 0u);
    const auto& stock = *ShipFactoryManager::Find()->Ships();
    if (!c.applied) {
      EXPECT_EQ(stock.count(2), 1u) << "a refused layout keeps the store";
      continue;
    }
    EXPECT_EQ(stock.size(), c.storedShips);
    // In the first case the only ship entry is dropped and the stock is empty, so there is nothing
    // to look up.
    if (c.storedShips && stock.count(1)) {
      EXPECT_EQ(stock.at(1)->Count(), c.storedCount);
      EXPECT_EQ(stock.at(1)->modelLevel(), c.storedLevel);
    }
    EXPECT_EQ(GuardManager::Find()->GuardList().size(), c.freeGuards);
  }
}

TEST_F(DefendManagerTest, ASwitchRefillsTheStationsOwnTurretMapAndPlacesItsRefinery) {
  // Slot 4 is filled beforehand to show that the old turret goes: only slot 1 of the reply may
  // remain.
  rig.installTurret(802, 4, 9100);
  auto refine = std::static_pointer_cast<RefineBuilding>(rig.tables->buildingSample.getInstance(1101));
  // The station finds its refineries by type, so key 31 is what ties this building to the reply's
  // refinery entry.
  rig.station->buildings = {{31, refine}};
  const ColonizeStation::FortMap* shared = rig.station->forts.get();
  DefendRig::protoReply(1355, switchReply(0));
  // The address must stay the same, so the map is emptied and refilled in place. A new map would
  // leave any other holder looking at the old turrets.
  EXPECT_EQ(rig.station->forts.get(), shared) << "the deployment stage may hold the same map";
  EXPECT_EQ(std::vector<std::int8_t>(rig.station->forts->keys().begin(), rig.station->forts->keys().end()),
            std::vector<std::int8_t>{1});
  EXPECT_EQ(refine->position(), plat::Vector3(0, 0, 5));
  EXPECT_EQ(refine->colonizeShipUid, kStation);
}

TEST_F(DefendManagerTest, FillReply) {
  Proto::LOGIC_CLIENT_FILL_ALL_COLO_FORMATION m;
  // The success field is not set and therefore reads as false, so the text is shown as a warning.
  m.mutable_result_info()->set_err_info("no");
  DefendRig::protoReply(1356, m);
  EXPECT_EQ(rig.shown.back(), "warning:no");

  m.mutable_result_info()->set_is_success(true);
  m.mutable_result_info()->set_err_info("filled");
  // Names the station whose ships are replaced; the two entries below become its whole fleet.
  m.set_colo_uid(kStation);
  m.add_defend_ship()->set_uid(3);
  m.add_defend_ship()->set_uid(4);
  DefendRig::protoReply(1356, m);
  EXPECT_EQ(rig.shown.back(), "success:filled");
  EXPECT_EQ(rig.station->fleets.size(), 2u);
}

TEST_F(DefendManagerTest, SavedLayoutCache) {
  Proto::LOGIC_CLIENT_REFRESH_COLO_FORMATION push;
  // An entry is found by index and colony type together. Index 1 occurs with types 3 and 4, and
  // asking for (2, 4) must find nothing, although both numbers occur in the list.
  for (auto [index, type, name] : {std::tuple{1, 3, "a"}, {2, 3, "b"}, {1, 4, "c"}}) {
    auto* info = push.add_colo_formation_info();
    info->set_index(index);
    info->set_colo_type(type);
    info->set_name(name);
  }
  DefendRig::protoReply(1358, push);
  ASSERT_NE(DefendManager::GetColFormationInfo(1, 4), nullptr);
  EXPECT_EQ(DefendManager::GetColFormationInfo(1, 4)->m_name, "c");
  EXPECT_EQ(DefendManager::GetColFormationInfo(2, 4), nullptr);

  int saved = 0;
  auto sub = DefendRig::counter(EGameEvent::E_SaveColFormationRsp, saved);
  Proto::LOGIC_CLIENT_SAVE_COLO_FORMATION rsp;
  rsp.mutable_result_info()->set_is_success(true);
  rsp.mutable_result_info()->set_err_info("ok");
  rsp.mutable_colo_formation_info()->set_index(2);
  rsp.mutable_colo_formation_info()->set_colo_type(3);
  rsp.mutable_colo_formation_info()->set_name("renamed");
  DefendRig::protoReply(1357, rsp);
  EXPECT_EQ(DefendManager::GetColFormationInfo(2, 3)->m_name, "renamed");
  rsp.mutable_colo_formation_info()->set_index(5);  // no such entry: no name changes, still told
  DefendRig::protoReply(1357, rsp);
  EXPECT_EQ(saved, 2);
  // The reply for index 5 must not add an entry, so the three from the push are still what is
  // cached.
  EXPECT_EQ(DefendManager::m_colFormationInfoListCache.size(), 3u);
  // A failed save shows its text as a warning and raises no event, so the counter stays at 2.
  rsp.mutable_result_info()->set_is_success(false);
  DefendRig::protoReply(1357, rsp);
  EXPECT_EQ(saved, 2);
  EXPECT_EQ(rig.shown.back(), "warning:ok");

  // A push replaces the cache completely, so an empty one clears it.
  DefendRig::protoReply(1358, Proto::LOGIC_CLIENT_REFRESH_COLO_FORMATION());
  EXPECT_EQ(DefendManager::GetColFormationInfo(1, 3), nullptr);
}

TEST_F(DefendManagerTest, CutProtobufBodyIsRefused) {
  Bytes b;
  // The prefix announces 50 bytes but a single one follows. The reader has to throw and not parse
  // what happens to be there.
  b.i32(50).u8(8);
  EXPECT_THROW(DefendRig::reply(1358, b.data()), Corvane::Net::BufferFormatError);
}

}  // namespace

namespace {

using fleet_tests::DefendRig;

// Covers the reply that carries the complete lists of idle guards and turrets, in the binary
// format and not as protobuf.
class DefendUnitsReplyTest : public ::testing::Test {
 protected:
  // The ship list (empty), then the guard and turret lists of the reply.
  static testing_support::Bytes lists(testing_support::Bytes b) {
    b.i8(0);
    b.i16(2);
    b.i16(701).i32(5).f32(1).f32(2).f32(3).b(false);
    // The record of an unknown row must still be read to its end. Stopping early would make its
    // remaining bytes pass for the turret count.
    b.i16(999).i32(6).f32(0).f32(0).f32(0).b(false);  // unknown: skipped
    b.i16(1);
    b.i16(801).i32(9).i8(2).b(true);
    return b;
  }
  DefendRig rig;
};

TEST_F(DefendUnitsReplyTest, ReplacesTheGuardAndTurretListsAndSaysSo) {
  // One guard and one turret are there beforehand. Finding a single entry in each list afterwards
  // shows that the lists were replaced and not extended.
  GuardManager::Find()->GuardList().push_back(MakeOwnedGuard(702));
  TurretManager::Find()->FortList().push_back(MakeOwnedFort(801));
  int told = 0;
  auto heard = DefendRig::counter(EGameEvent::E_ADDDEFEND_EDIT, told);
  testing_support::Bytes ok;
  ok.b(true);
  DefendRig::reply(DefendManager::DEFEND_EDIT_ADD_RSP, lists(ok).data());
  const auto& guards = GuardManager::Find()->GuardList();
  ASSERT_EQ(guards.size(), 1u);
  EXPECT_EQ(guards[0]->sid, 701);
  EXPECT_EQ(guards[0]->uid, 5);
  EXPECT_EQ(guards[0]->position(), (plat::Vector3{1, 2, 3}));
  const auto& forts = TurretManager::Find()->FortList();
  ASSERT_EQ(forts.size(), 1u) << "the turret service's idle list is replaced";
  EXPECT_EQ(forts[0]->uid, 9);
  EXPECT_EQ(forts[0]->index, 2);
  EXPECT_TRUE(forts[0]->isDamage);
  EXPECT_EQ(told, 1);

  // A refusal shows its text and replaces the station list too.
  testing_support::Bytes refused;
  // A refusal has its text and then a station list, here with a count of 0, ahead of the common
  // lists. The event is raised for it as well, which brings the counter to 2.
  refused.b(false).text("defend_full").i8(0);
  DefendRig::reply(DefendManager::DEFEND_EDIT_ADD_RSP, lists(refused).data());
  EXPECT_EQ(rig.shown.back(), "warning:L(defend_full)");
  EXPECT_TRUE(Player::player->ColonizeStationList().empty());
  EXPECT_EQ(told, 2);
}

TEST_F(DefendUnitsReplyTest, ACutGuardListChangesNothing) {
  auto kept = MakeOwnedGuard(702);
  GuardManager::Find()->GuardList().push_back(kept);
  testing_support::Bytes b;
  // The data ends after the uid of the first guard. The reader throws, and the old list must still
  // hold the very same object, so new entries may be put in place only after the list has been
  // read completely.
  b.b(true).i8(0).i16(3).i16(701).i32(5);  // three guards announced, one begun
  EXPECT_THROW(DefendRig::reply(DefendManager::DEFEND_EDIT_ADD_RSP, b.data()), Corvane::Net::ByteBufferError);
  ASSERT_EQ(GuardManager::Find()->GuardList().size(), 1u);
  EXPECT_EQ(GuardManager::Find()->GuardList()[0], kept);
}

}  // namespace
