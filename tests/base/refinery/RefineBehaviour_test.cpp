/*
 * Checks a refinery object on its own: which ships of its row get a dredger, how its stock reaches
 * the bar and is collected, what its death reports, and how it moves and changes shape. The
 * helpers build a row in memory and a bare object with the children and components the behaviour
 * works with. InitBuilding then binds the row to the object. Outgoing requests are caught by
 * SentRequests and compared byte by byte, while battle tests start the stage's rig before they
 * bind the row.
 */
#include "base/refinery/RefineBehaviour.h"

#include "base/refinery/RefineDeath.h"

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/record/RecordActions.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "platform/phys/Collider.h"
#include "player/GameRequests.h"
#include "tests/base/refinery/DredgerStage.h"
#include "tests/support/RequestRecorder.h"

namespace {

using testing_support::DredgerStage;
using testing_support::SentRequests;

std::shared_ptr<RefineShip> refineShip(std::int32_t uid, std::int16_t repair) {
  auto ship = std::make_shared<RefineShip>();
  ship->uid = uid;
  ship->repairValue = repair;
  return ship;
}

// The values here come back in the expectations: colonizeShipUid 77 and the type make up the
// collect request, and the life of 500 has to be set to 0 before a death counts.
std::shared_ptr<RefineBuilding> refineRow(std::int8_t type, std::int32_t refineType,
                                          std::vector<std::shared_ptr<RefineShip>> ships = {}) {
  auto row = std::make_shared<RefineBuilding>();
  row->type = type;
  row->refineType = refineType;
  row->resourceCap = 1000;
  row->life = 500.0f;
  row->setCurrentLife(500.0f);
  row->colonizeShipUid = 77;
  row->refineShips = std::move(ships);
  return row;
}

// A refinery object with its start point child and a stock bar adapter.
RefineBehaviour& refinery(DredgerStage& stage, const std::string& name, const plat::Vector3& at = {}) {
  // The children, the box and the bar adapter are in place before the behaviour is added. Nothing
  // here assigns dredgerStartPoint or collider, yet the tests read both from the behaviour.
  auto& object = stage.harness().engine().CreateObject(name);
  object.transform().setPosition(at);
  auto& main = stage.harness().engine().CreateObject("main", &object);
  auto& circle = stage.harness().engine().CreateObject("circle-big", &main);
  auto& start = stage.harness().engine().CreateObject("StartPoint", &circle);
  // The offset keeps the start point apart from the object's origin, so a dredger left at the
  // origin would fail the position check.
  start.transform().setLocalPosition({0.0f, 0.0f, 0.2f});
  object.AddComponent<plat::phys::BoxCollider>().setSize({0.26f, 0.3f, 0.467f});
  auto& bar = object.AddComponent<DUIAdapter>();
  auto& refinery = object.AddComponent<RefineBehaviour>();
  refinery.BindRefinebar(bar);
  return refinery;
}

TEST(RefineDredgers, EveryShipFliesOutsideBattleOnlyRepairersInBattle) {
  DredgerStage stage;
  RefineBehaviour& outside = refinery(stage, "outside");
  // The null entry is skipped and leaves no gap: four entries give three dredgers, and index 1 is
  // ship 12.
  outside.InitBuilding(refineRow(3, 1, {refineShip(11, 0), nullptr, refineShip(12, 5), refineShip(13, 0)}), true);
  ASSERT_EQ(outside.dredgers.size(), 3u);
  EXPECT_EQ(outside.dredgers[1]->gameObject().name(), "Dredger_12");
  EXPECT_EQ(outside.dredgers[1]->fixCountPerSec, 5);
  EXPECT_EQ(outside.dredgers[0]->gameObject().parent(), &outside.gameObject());
  EXPECT_EQ(outside.dredgers[0]->transform().position(), outside.dredgerStartPoint->transform().position());
  EXPECT_EQ(outside.getRefineShipObj(13), &outside.dredgers[2]->gameObject());
  EXPECT_EQ(outside.getRefineShipObj(99), nullptr);
  EXPECT_EQ(outside.getDredgerByUID(12), outside.dredgers[1].get());

  stage.rig().Start();
  RefineBehaviour& inBattle = refinery(stage, "inBattle");
  // The battle is running by now, so ship 21 with repair value 0 stays out and ship 22 with 9
  // flies.
  inBattle.InitBuilding(refineRow(4, 2, {refineShip(21, 0), refineShip(22, 9)}), true);
  ASSERT_EQ(inBattle.dredgers.size(), 1u);
  EXPECT_EQ(inBattle.dredgers[0]->gameObject().name(), "Dredger_22");

  RefineBehaviour& idle = refinery(stage, "idle");
  idle.InitBuilding(refineRow(5, 2, {refineShip(31, 0)}), true);
  EXPECT_TRUE(idle.dredgers.empty()) << "no repair value, no dredger in battle";
}

TEST(RefineDredgers, TheFirstRowStaysAndAReleaseReplacesTheDredgers) {
  DredgerStage stage;
  RefineBehaviour& object = refinery(stage, "r");
  auto row = refineRow(3, 1, {refineShip(11, 0)});
  object.InitBuilding(row, true);
  // The second row names two ships, but the object is bound already, so the dredger of ship 11
  // stays and this row is dropped.
  object.InitBuilding(refineRow(3, 1, {refineShip(12, 0), refineShip(13, 0)}), true);
  EXPECT_EQ(object.refine(), row) << "a bound row is kept";
  plat::Ref<DredgerBehaviour> old = object.dredgers[0];
  object.refreshDredgers();
  EXPECT_EQ(object.dredgers[0].get(), old.get()) << "dredgers are there: nothing to do";
  // The old dredger is put into hulk mode so that the check on its replacement shows a fresh start
  // and not a state carried over.
  object.collectSpaceHulk();
  EXPECT_TRUE(old->CollectHulkMode);
  object.ReleaseDredgers();
  // The old dredger is gone after a step, which is when its reference turns empty.
  stage.Steps(1);
  EXPECT_EQ(old.get(), nullptr) << "the old dredgers are destroyed";
  ASSERT_EQ(object.dredgers.size(), 1u);
  EXPECT_FALSE(object.dredgers[0]->CollectHulkMode) << "new dredgers start without hulk mode";
}

TEST(RefineDredgers, AHulkRequestWithoutDredgersIsKeptUntilTheNextRelease) {
  DredgerStage stage;
  RefineBehaviour& object = refinery(stage, "r");
  // The row has no ships, so there is no dredger to pass the request to and it waits in the
  // collectHulk flag. The release clears the flag even though it makes no dredger.
  object.InitBuilding(refineRow(3, 1), false);
  object.collectSpaceHulk();
  EXPECT_TRUE(object.collectHulk);
  object.ReleaseDredgers();
  EXPECT_FALSE(object.collectHulk);
}

TEST(RefineStock, CollectSendsTheStationAndTypeAndEmptiesTheStock) {
  DredgerStage stage;
  SentRequests requests;
  RefineBehaviour& object = refinery(stage, "r");
  auto row = refineRow(3, 1);
  object.InitBuilding(row, false);
  row->ResCount(400);
  // The stock handler shows the bar by the threshold; hidden by hand here.
  object.refinebar->IsVisiable(false);
  object.collect();
  EXPECT_TRUE(requests.sent.empty()) << "a hidden bar collects nothing";

  object.refinebar->IsVisiable(true);
  int announced = 0;
  // The listener is added after the stock was filled and after the refused collect, so the count
  // of 1 belongs to the collect below.
  Messenger::Subscription listener(
      Messenger::AddListener(EGameEvent::E_RefineBuilding_ResCount, Listener<>(&announced, "count", [&] { ++announced; })));
  object.collect();
  ASSERT_EQ(requests.sent.size(), 1u);
  EXPECT_EQ(requests.sent[0].mainId, 3010);
  EXPECT_EQ(requests.sent[0].subId, 12);
  EXPECT_TRUE(requests.sent[0].watched);
  // The body is the row's colonizeShipUid 77 as four bytes, lowest first, followed by the building
  // type 3.
  EXPECT_EQ(requests.sent[0].body, (std::vector<std::uint8_t>{77, 0, 0, 0, 3}));
  EXPECT_EQ(row->ResCount(), 0);
  EXPECT_EQ(announced, 1);
}

TEST(RefineStock, OneTapCollectsEveryPlacedRefineryOfItsTypeWithAVisibleBar) {
  DredgerStage stage;
  SentRequests requests;
  std::vector<plat::Ref<RefineBehaviour>> placed;
  RefineryScene::hooks().placedRefineries = [&placed] { return &placed; };
  // Types 3, 5 and 6 share refine type 1 and type 4 has another. Type 6 also has its bar hidden,
  // so a tap on type 3 sends for 3 and 5, in the order they were placed.
  const std::pair<std::int8_t, std::int32_t> kinds[] = {{3, 1}, {4, 2}, {5, 1}, {6, 1}};
  for (auto [type, refineType] : kinds) {
    RefineBehaviour& object = refinery(stage, "r" + std::to_string(type));
    object.InitBuilding(refineRow(type, refineType), false);
    object.refinebar->IsVisiable(type != 6);
    placed.emplace_back(object);
  }
  placed[0]->CollectMyTypeRes();
  ASSERT_EQ(requests.sent.size(), 2u);
  EXPECT_EQ(requests.sent[0].body.back(), 3);
  EXPECT_EQ(requests.sent[1].body.back(), 5);
  requests.sent.clear();
  placed[3]->CollectMyTypeRes();
  EXPECT_EQ(requests.sent.size(), 2u) << "its own hidden bar sends nothing, the others still collect";
}

TEST(RefineStock, InBattleTheStockDoesNotReachTheBar) {
  DredgerStage stage;
  stage.rig().Start();
  RefineBehaviour& object = refinery(stage, "r");
  auto row = refineRow(3, 1);
  object.InitBuilding(row, false);
  object.refinebar->IsVisiable(false);
  // Outside battle a stock of 900 out of 1000 shows a hidden bar, as the next test relies on. Here
  // the running battle keeps it hidden.
  row->ResCount(900);
  EXPECT_FALSE(object.refinebar->IsVisiable());
}

// A stage rebuild makes the new object on the shared row before the old one goes.
TEST(RefineStock, ADestroyedObjectLeavesTheStockHandlerOfALaterObjectOfItsRow) {
  DredgerStage stage;
  auto row = refineRow(3, 1);
  RefineBehaviour& old = refinery(stage, "old");
  old.InitBuilding(row, false);
  RefineBehaviour& later = refinery(stage, "later");
  // Both objects are bound to one row, and the later one takes over its stock handler. The old
  // object must not clear that handler when it is destroyed, or the later bar would stop following
  // the stock.
  later.InitBuilding(row, false);
  // Hidden by hand, so that a visible bar at the end can come from the stock handler alone.
  later.refinebar->IsVisiable(false);
  plat::Destroy(old.gameObject());
  stage.Steps(1);
  row->ResCount(900);
  EXPECT_TRUE(later.refinebar->IsVisiable());
}

TEST(RefineBattle, ADeathIsRecordedAndReportedLiveButNotInAReplay) {
  for (bool replay : {false, true}) {
    SCOPED_TRACE(replay ? "replay" : "live");
    DredgerStage stage;
    SentRequests requests;
    stage.rig().Start();
    RefineBehaviour& object = refinery(stage, "r");
    object.InitBuilding(refineRow(3, 1), false);
    object.setBattleCamp(BattleCamp::Defender);
    BattleSceneBehaviour::Defenders.emplace_back(object);
    // The record has to be set before the reference below is taken, since that reference points
    // into it.
    BattleSceneBehaviour::record = std::make_shared<BattleRecord>();
    BattleSceneBehaviour::inReplayMode = replay;
    const auto& recorded = BattleSceneBehaviour::record->actions;

    // Life is still 500, so the call returns without touching the list. Once life is 0 the
    // refinery leaves the defenders in both modes, and a replay skips just the request and the
    // record.
    object.DieHandler();
    EXPECT_EQ(BattleSceneBehaviour::Defenders.size(), 1u) << "alive: nothing happens";
    object.refine()->setCurrentLife(0.0f);
    object.DieHandler();
    EXPECT_TRUE(BattleSceneBehaviour::Defenders.empty());
    if (replay) {
      EXPECT_TRUE(requests.sent.empty());
      EXPECT_TRUE(recorded.empty());
    } else {
      ASSERT_EQ(requests.sent.size(), 1u);
      EXPECT_EQ(requests.sent[0].mainId, 3006);
      EXPECT_EQ(requests.sent[0].subId, 8);
      EXPECT_FALSE(requests.sent[0].watched);
      // The building type 3, then 0 for the defending side.
      EXPECT_EQ(requests.sent[0].body, (std::vector<std::uint8_t>{3, 0}));
      ASSERT_EQ(recorded.size(), 1u);
      const auto* action = dynamic_cast<const BuildDestoryAction*>(recorded.front().get());
      ASSERT_NE(action, nullptr) << "the replay takes the refinery out by its building type";
      EXPECT_EQ(action->uid, 3);
      EXPECT_FALSE(action->isAttacker);
    }
    // Defenders, the record and the replay flag are static and outlive the stage, so they are
    // cleared before the next pass.
    BattleSceneBehaviour::ClearScene();
  }
}

TEST(RefineObject, JumpInShapesAndSides) {
  DredgerStage stage;
  RefineBehaviour& object = refinery(stage, "r");
  // The end is 0.05 away, inside the 0.1 limit, so one step puts the object exactly on it and ends
  // the effect.
  object.playJumpInEffect({0, 0, 0}, {0, 0, 0.05f});
  stage.Steps(1);
  EXPECT_FALSE(object.startJumpInEffect) << "an end within 0.1 is reached in the first step";
  EXPECT_EQ(object.transform().position(), (plat::Vector3{0, 0, 0.05f}));

  // Setting the state also resizes the collider: the attack shape gets a larger box, and state 0
  // brings back the size the object was built with.
  object.SetAnimator("state", RefineBehaviour::kAttackShape);
  EXPECT_EQ(object.collider->size(), (plat::Vector3{0.6f, 0.3f, 0.8f}));
  object.SetAnimator("state", 0);
  EXPECT_EQ(object.collider->size(), (plat::Vector3{0.26f, 0.3f, 0.467f}));

  stage.harness().engine().CreateObject("settings").AddComponent<CommonSetting>();
  object.transform().setPosition({0, 0, 1});
  object.setBattleCamp(BattleCamp::Attacker);
  object.StartMove();
  // An attacker moves 0.02 down the z axis, from 1 to 0.98, and a defender moves the same distance
  // up, which brings it back to 1.
  EXPECT_FLOAT_EQ(object.transform().position().z, 1.0f - 0.02f);
  object.setBattleCamp(BattleCamp::Defender);
  object.StartMove();
  EXPECT_FLOAT_EQ(object.transform().position().z, 1.0f);
}

}  // namespace
