/*
 * Checks the shipyard's requests and replies with two yards present, a small one with queue index
 * 0 and a heavy one with index 1. Requests carry the queue index while the manager looks queues up
 * by building type, 2 or 3, so many checks are about a reply reaching the right yard. Some replies
 * name no queue or purchase and are matched to what was sent before. Refusals often bring a
 * complete new state: the old queues are then replaced and must stop reporting, even if somebody
 * still holds them. Metal, coin and ship counts are read back from the shared player and manager.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "tests/base/shipyard/ShipyardRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReplyCases.h"

namespace {

using namespace shipyard_tests;
using Entry = ProducePipeline::Entry;

std::vector<std::uint8_t> shipListBytes(const std::vector<std::pair<std::int16_t, OwnedStack>>& ships) {
  ByteBuffer out;
  writeShipList(out, ships);
  return out.byteArry();
}

// Body bytes only, without the message ids, numbers low byte first.
std::string hexBody(const RecordedRequest& r) { return hexOf(std::string(r.body.begin(), r.body.end())); }

// Both yards: the small one (queue index 0) and the heavy one (index 1).
class ServiceTest : public ::testing::Test {
 protected:
  ServiceTest() {
    // One ship each of types 3, 4 and 5, which leaves types 1 and 7 of the yard lists locked.
    rig.ownYardShips(1);
    rig.readQueues({{.index = 0, .buildingType = 2}, {.index = 1, .buildingType = 3}});
    // These pointers keep the queues read here. A test that reads queues again has to fetch the
    // new ones, since reading replaces them.
    small = rig.manager->Pipeline(2);
    heavy = rig.manager->Pipeline(3);
  }

  std::vector<std::string> reports() const {
    std::vector<std::string> hex;
    for (const RecordedRequest& r : rig.sent.sent) {
      // Reports have the form queue index, ship type: "00 04" is a unit of type 4 from the small
      // yard.
      if (r.mainId == 3009 && r.subId == 1) hex.push_back(hexBody(r));
    }
    return hex;
  }

  ShipyardRig rig;
  LogCapture log;
  std::shared_ptr<ShipFactoryPipeline> small, heavy;
};

TEST_F(ServiceTest, TheYardListsHoldOwnedAndLockedShipsBySortId) {
  // Reduces a list to type and lock state. It must not be given null, which is what a building
  // that is no shipyard yields.
  auto types = [](const ShipFactoryManager::ShipList* list) {
    std::vector<std::pair<int, bool>> out;
    for (const auto& s : *list) out.emplace_back(s->type, s->isLocked);
    return out;
  };
  // Type 1 of the unit tables builds in the heavy yard too (produceType 0), locked here.
  EXPECT_EQ(types(rig.manager->GetShipsInFactory(2)), (std::vector<std::pair<int, bool>>{{4, false}, {3, false}}));
  EXPECT_EQ(types(rig.manager->GetShipsInFactory(3)),
            (std::vector<std::pair<int, bool>>{{1, true}, {5, false}, {7, true}}));
  EXPECT_EQ(rig.manager->GetShipsInFactory(4), nullptr);
  // Two ships of the small yard and three of the heavy one.
  EXPECT_EQ(rig.manager->GetAllShip().size(), 5u);
  EXPECT_TRUE(rig.manager->IsShipUnlock(rig.manager->GetShipByShipType(5).get()));
  EXPECT_FALSE(rig.manager->IsShipUnlock(rig.manager->GetShipByShipType(7).get()));
  EXPECT_TRUE(rig.manager->GetShipByShipType(7)->isLocked);
  EXPECT_EQ(ShipFactoryManager::GetProduceType(2), ShipFactoryManager::ShipProduceType::SMALL);
  EXPECT_EQ(ShipFactoryManager::GetProduceType(3), ShipFactoryManager::ShipProduceType::HUGE);
  EXPECT_EQ(ShipFactoryManager::GetProduceType(1), ShipFactoryManager::ShipProduceType::NONE);
}

TEST_F(ServiceTest, AnEmptyShipListLeavesEveryYardShipLocked) {
  ByteBuffer in(shipListBytes({}));
  rig.manager->BytesReadShips(in, false);
  EXPECT_TRUE(rig.manager->Ships()->empty());
  // Losing the owned ships must not shorten the yard lists: the five entries stay and merely turn
  // locked.
  for (const auto& ship : rig.manager->GetAllShip()) EXPECT_TRUE(ship->isLocked) << int(ship->type);
  EXPECT_EQ(rig.manager->GetAllShip().size(), 5u);
}

TEST_F(ServiceTest, AShipTypeOfTheOtherYardIsPlacedThere) {
  // The small yard is chosen although the bought type 5 belongs to the heavy one. The entry must
  // go by its ship type, not by the yard on screen.
  rig.manager->SetCurFactoryPiple(2);
  std::vector<std::int32_t> populations;
  Messenger::Subscription heard(Messenger::AddListener(
      EGameEvent::E_SHIP_BUY_RSP, Listener<std::int32_t, Entry>(this, "buy", [&](const std::int32_t& pop, const Entry&) {
        populations.push_back(pop);
      })));
  Bytes body;
  // Success, then the metal, the population and the resulting queue entry.
  body.b(true).i32(500).i32(17);
  writeQueueEntry(body, {.type = 5, .count = 2, .order = 1, .buildTime = 60, .allTime = 120});
  rig.reply(ShipFactoryManager::SHIP_BUY_RSP, body);
  EXPECT_TRUE(small->buildList.empty());
  ASSERT_EQ(heavy->buildList.size(), 1u);
  EXPECT_EQ(heavy->buildList[0]->m_buildCount, 2);
  EXPECT_FLOAT_EQ(heavy->GetRemainTime(), 120.0f);
  EXPECT_EQ(Player::player->Metal(), 500);
  // The population is handed on to the listeners as received. The manager's own figure below is
  // computed from its ships and queues.
  EXPECT_EQ(populations, std::vector<std::int32_t>{17});
  // The queued ships count into the population in use before they are built: 1+2+3 owned, 2 x 3 queued.
  EXPECT_EQ(rig.manager->getCurrentShipCap(), 6 + 6);
}

TEST_F(ServiceTest, ARefusedBuyTakesBackItsUnitsAndGivesBackTheirMetal) {
  rig.manager->SetCurFactoryPiple(2);
  Player::player->Metal(100);
  // The screen queues a first buy of one unit and a held one of three units of type 3.
  auto local = std::make_shared<PipelineData>();
  // One object is added four times with a growing count. An add of a queued type replaces its
  // count, so the queue ends at 4 units and not at 1 + 2 + 3 + 4, and the metal falls from 100 to
  // 60.
  local->m_type = 3;
  local->m_buildTime = 100;
  for (int i = 0; i < 4; ++i) {
    ++local->m_buildCount;
    local->m_allTime = local->m_buildTime * local->m_buildCount;
    small->AddBuildData(local);
    Player::player->Metal(Player::player->Metal() - 10);
  }
  // Two requests are open at once and the replies don't say which one they answer, so they must be
  // matched in the order sent: the first reply settles the single unit, the second the three
  // units.
  rig.manager->SendBuildShip(0, 3, 1);
  rig.manager->SendBuildShip(0, 3, 3);
  ASSERT_EQ(rig.sent.count(3003, 10), 2u);
  EXPECT_EQ(hexBody(*rig.sent.last(3003, 10)), "00 03 03 00 00 00");
  Bytes accepted;
  accepted.b(true).i32(60).i32(7);
  // The accepted entry states the whole count of the type, so it replaces the 4 rather than adding
  // to it.
  writeQueueEntry(accepted, {.type = 3, .count = 4, .buildTime = 100, .allTime = 400});
  rig.reply(ShipFactoryManager::SHIP_BUY_RSP, accepted);
  EXPECT_EQ(small->buildList[0]->m_buildCount, 4);
  Bytes refused;
  refused.b(false).text("Ship_Build_PipeLine_is_Full");
  rig.reply(ShipFactoryManager::SHIP_BUY_RSP, refused);
  // The second buy's three units leave the queue; their metal comes back; resources asked again.
  ASSERT_EQ(small->buildList.size(), 1u);
  // The refusal takes back the second request alone: 4 - 3 = 1 unit stays, and 3 x 10 metal
  // returns on top of the 60.
  EXPECT_EQ(small->buildList[0]->m_buildCount, 1);
  EXPECT_EQ(Player::player->Metal(), 60 + 30);
  EXPECT_EQ(rig.sent.count(3010, 18), 1u);
  // The unit left over is the one being built, so its timer goes on.
  EXPECT_TRUE(small->running());
}

TEST_F(ServiceTest, AFailedUnitReportReplacesTheQueuesAndTheOldOnesFallSilent) {
  rig.readQueues({{.index = 0, .buildingType = 2, .entries = {{.type = 3, .count = 2, .buildTime = 100}}},
                  {.index = 1, .buildingType = 3}});
  // Held on purpose, to see that the replaced queue falls silent even while a pointer keeps it
  // alive.
  auto old = rig.manager->Pipeline(2);
  rig.manager->SetCurFactoryPiple(2);
  SnapshotValues values;
  Bytes queues;
  writeShipyardQueueSet(queues, {{.index = 0, .buildingType = 2, .entries = {{.type = 4, .count = 1, .buildTime = 150}}}});
  values.shipyardQueues = queues.data();
  values.ownedShips = shipListBytes({{3101, {.count = 4}}, {3201, {.count = 1}}});
  Bytes body;
  // A failed report answers with false and a whole snapshot, from which ships and queues are read
  // again.
  body.b(false).append(writeSnapshot(values));
  rig.reply(ShipFactoryManager::SHIP_BUILD_OVER_RSP, body);
  ASSERT_NE(rig.manager->Pipeline(2), old);
  EXPECT_FALSE(old->running());
  // The chosen yard must follow to the new queue, or the screen would go on working with the
  // stopped one.
  EXPECT_EQ(rig.manager->curFactoryPipeline(), rig.manager->Pipeline(2));
  // The snapshot holds no queue for the heavy yard, so the earlier one is dropped and not kept.
  EXPECT_EQ(rig.manager->Pipeline(3), nullptr);
  EXPECT_EQ(rig.manager->Ships()->at(3)->Count(), 4);
  // 200 seconds pass. The new unit ends at 150; the old queue would have reported type 3 at 100
  // and again at 200.
  for (int i = 0; i < 20; ++i) rig.pass(10.0f);
  EXPECT_EQ(reports(), std::vector<std::string>{"00 04"});
}

TEST_F(ServiceTest, AFinishNowSuccessEmptiesTheQueueItNamed) {
  rig.readQueues({{.index = 0, .buildingType = 2, .entries = {{.type = 3, .count = 2, .buildTime = 100}}},
                  {.index = 1, .buildingType = 3, .entries = {{.type = 5, .count = 1, .buildTime = 60}}}});
  small = rig.manager->Pipeline(2);
  heavy = rig.manager->Pipeline(3);
  rig.manager->SetCurFactoryPiple(2);
  // Queue 1 is named while the small yard is the chosen one, which separates the two ways of
  // picking the queue.
  rig.manager->SendFinishNow(1);
  ASSERT_TRUE(rig.sent.last(3009, 2));
  // Watched, unlike the unit report and the cancel request.
  EXPECT_TRUE(rig.sent.last(3009, 2)->watched);
  EXPECT_EQ(hexBody(*rig.sent.last(3009, 2)), "01");
  int finished = 0;
  Messenger::Subscription heard(
      Messenger::AddListener(EGameEvent::E_SHIP_FINISH_OVER_RSP, Listener<>(this, "done", [&] { ++finished; })));
  Bytes body;
  // The success reply holds coin and ships but no queue index. What to empty is known from the
  // request just sent.
  body.b(true).i32(77).append(shipListBytes({{3101, {.count = 1}}, {3301, {.count = 2}}}));
  rig.reply(ShipFactoryManager::SHIP_FINISH_OVER_RSP, body);
  EXPECT_TRUE(heavy->buildList.empty());
  EXPECT_FALSE(heavy->running());
  EXPECT_EQ(small->buildList.size(), 1u);
  EXPECT_EQ(Player::player->Coin(), 77);
  // Row 3301 is ship type 5, and the count is taken from the reply.
  EXPECT_EQ(rig.manager->Ships()->at(5)->Count(), 2);
  EXPECT_EQ(finished, 1);
}

TEST_F(ServiceTest, AFinishNowRefusalReplacesBothQueues) {
  rig.readQueues({{.index = 0, .buildingType = 2, .entries = {{.type = 3, .count = 2, .buildTime = 100}}},
                  {.index = 1, .buildingType = 3}});
  auto old = rig.manager->Pipeline(2);
  rig.manager->SendFinishNow(0);
  Bytes body;
  // A refusal carries a reason, the coin and both queues.
  body.b(false).text("not_enough_coin").i32(5);
  writeShipyardQueueSet(body, {{.index = 0, .buildingType = 2, .entries = {{.type = 3, .count = 1, .buildTime = 100, .passTime = 90}}},
                               {.index = 1, .buildingType = 3, .entries = {{.type = 5, .count = 1, .buildTime = 60}}}});
  rig.reply(ShipFactoryManager::SHIP_FINISH_OVER_RSP, body);
  EXPECT_FALSE(old->running());
  // 90 of 100 seconds have passed, which leaves 10; the heavy yard starts its unit from the full
  // 60.
  EXPECT_FLOAT_EQ(rig.manager->Pipeline(2)->GetRemainTime(), 10.0f);
  EXPECT_FLOAT_EQ(rig.manager->Pipeline(3)->GetRemainTime(), 60.0f);
  EXPECT_EQ(Player::player->Coin(), 5);
  // 20 seconds end the small yard's unit but not the heavy yard's, so exactly one report is due.
  rig.pass(20.0f);
  EXPECT_EQ(reports(), std::vector<std::string>{"00 03"});
}

TEST_F(ServiceTest, AQueueRefreshReplacesTheYardsQueue) {
  rig.readQueues({{.index = 0, .buildingType = 2, .entries = {{.type = 3, .count = 2, .buildTime = 100}}},
                  {.index = 1, .buildingType = 3}});
  // Kept to try to start it again after the replacement.
  auto old = rig.manager->Pipeline(2);
  Bytes body;
  writeShipyardQueue(body, 0, 2, {{.type = 4, .count = 1, .buildTime = 40}});
  rig.reply(ShipFactoryManager::PIPELINE_REFRESH_RSP, body);
  EXPECT_FALSE(old->running());
  EXPECT_EQ(rig.manager->Pipeline(2)->buildList[0]->m_type, 4);
  // Whoever still holds the replaced queue cannot wake it.
  auto late = std::make_shared<PipelineData>();
  late->m_type = 5;
  late->m_buildCount = 1;
  late->m_buildTime = 10;
  // On a live idle queue this add would start the timer at once. A replaced queue has to stay
  // stopped, even when StartBuild is called directly.
  old->AddBuildData(late);
  old->StartBuild();
  EXPECT_FALSE(old->running());
  // Enough for the late unit's 10 seconds as well as the new unit's 40, so a report of "00 05"
  // would show that the old queue had woken up.
  rig.pass(200.0f);
  EXPECT_EQ(reports(), std::vector<std::string>{"00 04"});
}

TEST_F(ServiceTest, TwoQueuesOfOneYardFailTheReadAndChangeNothing) {
  auto before = rig.manager->Pipeline(2);
  Bytes out;
  // Both queues claim building type 2 with different indexes. The map by building type can hold
  // just one of them, so the record is rejected as a whole.
  writeShipyardQueueSet(out, {{.index = 0, .buildingType = 2, .entries = {{.type = 3, .count = 1, .buildTime = 100}}},
                              {.index = 1, .buildingType = 2}});
  ByteBuffer in(std::vector<std::uint8_t>(out.data()));
  EXPECT_THROW(rig.manager->bytesReadPipelines(in), Corvane::Net::BufferFormatError);
  EXPECT_EQ(rig.manager->Pipeline(2), before);
  // The first queue of the record was valid and had a unit to build; its timer must not outlive
  // the failed read.
  EXPECT_EQ(TimeEventManager::Instance().count(), 0u);
}

TEST_F(ServiceTest, RequestsCarryTheirQueueIndex) {
  rig.manager->SendCancelBuild(3, 2);  // no yard chosen: nothing
  EXPECT_EQ(rig.sent.count(3009, 48), 0u);
  // Choosing building type 3 decides the index of the request: 01 for the heavy yard, then type 05
  // and the count 2 as four bytes.
  rig.manager->SetCurFactoryPiple(3);
  rig.manager->SendCancelBuild(5, 2);
  ASSERT_TRUE(rig.sent.last(3009, 48));
  EXPECT_EQ(hexBody(*rig.sent.last(3009, 48)), "01 05 02 00 00 00");
  EXPECT_FALSE(rig.sent.last(3009, 48)->watched);
}

TEST_F(ServiceTest, RepliesAsATable) {
  std::vector<std::pair<std::shared_ptr<Equipment>, std::uint8_t>> worn;
  int refreshed = 0;
  Messenger::Subscription wear(Messenger::AddListener(
      EGameEvent::E_EQUIP_SHIP_WEAR_RSP,
      Listener<std::shared_ptr<Equipment>, std::uint8_t>(
          this, "wear", [&](const std::shared_ptr<Equipment>& e, const std::uint8_t& level) { worn.emplace_back(e, level); })));
  Messenger::Subscription refresh(
      Messenger::AddListener(EGameEvent::E_SHIP_REFRESH, Listener<>(this, "refresh", [&] { ++refreshed; })));
  Player& p = *Player::player;
  // The rows share player, manager and counters and run on from one another; refreshed, for one,
  // goes from 1 to 2 over two rows.
  const std::vector<ReplyCase> cases = {
      {"a cancel refusal reads nothing more", ShipFactoryManager::SHIP_CANCEL_BUILD_RSP,
       [&](Bytes& b) {
         // The metal is set while the body is written, before the reply arrives, so the check can
         // tell an untouched value from one that was read.
         p.Metal(40);
         b.b(false);
       },
       [&] { EXPECT_EQ(p.Metal(), 40); }},
      {"a cancel sets the metal", ShipFactoryManager::SHIP_CANCEL_BUILD_RSP, [](Bytes& b) { b.b(true).i32(321); },
       [&] { EXPECT_EQ(p.Metal(), 321); }},
      {"a unit report answer sets the count", ShipFactoryManager::SHIP_BUILD_OVER_RSP,
       [](Bytes& b) { b.b(true).i8(4).i16(9); }, [&] { EXPECT_EQ(rig.manager->Ships()->at(4)->Count(), 9); }},
      {"a modification sets metal and props", ShipFactoryManager::EQUIP_SHIP_WEAR_RSP,
       [](Bytes& b) { b.b(true).i16(951).u8(3).i32(88).u8(0); },
       [&] {
         // The item is looked up by row id 951 and reaches the listeners as a table row, together
         // with its level 3.
         EXPECT_EQ(p.Metal(), 88);
         ASSERT_EQ(worn.size(), 1u);
         ASSERT_TRUE(worn[0].first);
         EXPECT_EQ(worn[0].first->sid, 951);
         EXPECT_EQ(worn[0].second, 3);
         EXPECT_EQ(refreshed, 1);
       }},
      {"a refused modification still refreshes", ShipFactoryManager::EQUIP_SHIP_WEAR_RSP,
       [](Bytes& b) { b.b(false).text("fail"); }, [&] { EXPECT_EQ(refreshed, 2); }},
      {"a ship refresh re-reads the ships", ShipFactoryManager::SHIP_ALL_REFRESH_RSP,
       [](Bytes& b) { b.i8(0).append(shipListBytes({{3401, {.count = 2}}})); },
       [&] {
         // The list in the reply replaces the ships, so types 3, 4 and 5 are gone, and row 3401
         // unlocks type 7. The leading 0 is an empty list of ship techs.
         EXPECT_EQ(rig.manager->Ships()->size(), 1u);
         EXPECT_FALSE(rig.manager->GetShipByShipType(7)->isLocked);
       }},
  };
  runReplyCases(cases, [](std::int16_t id, const Bytes& body) { ShipyardRig::reply(id, body); });
}

TEST_F(ServiceTest, CountChangesAndTheThreeVsThreeLoadout) {
  rig.manager->setShip(3, 2);
  rig.manager->incrShip(3);
  EXPECT_EQ(rig.manager->Ships()->at(3)->Count(), 3);
  // Puts the row at the lower limit, so the next decrement has nothing left to take.
  rig.manager->setShip(4, 0);
  rig.manager->decrShip(4);  // the row never holds a negative count
  EXPECT_EQ(rig.manager->Ships()->at(4)->Count(), 0);
  rig.manager->incrShip(7);  // not owned: nothing
  // Incrementing a type that is not owned must not create a row for it, as that would make the
  // ship count as owned.
  EXPECT_EQ(rig.manager->Ships()->count(7), 0u);

  auto loadout = std::make_shared<ShipFactoryManager::ShipMap>();
  // A copy with the same values but its own address, so the comparisons below can tell the
  // loadout's ship from the owned one.
  auto fielded = std::make_shared<Ship>(*rig.manager->Ships()->at(3));
  (*loadout)[3] = fielded;
  // The callback holds the loadout by value and takes effect only while the current mode is the
  // 3V3 one.
  ShipFactoryManager::threeVsThreeShips = [loadout] { return loadout; };
  Slg::instance().CurSlgType = SlgType::Slg3V3War;
  EXPECT_EQ(rig.manager->GetShipByShipType(3), fielded);
  // The loadout lacks type 5: the owned ship stands in.
  EXPECT_EQ(rig.manager->GetShipByShipType(5), rig.manager->Ships()->at(5));
  // Mode and callback are shared beyond this test. Both are put back, or later lookups would still
  // go to this loadout.
  Slg::instance().CurSlgType = SlgType::None;
  ShipFactoryManager::threeVsThreeShips = nullptr;
  EXPECT_EQ(rig.manager->GetShipByShipType(3), rig.manager->Ships()->at(3));
}

}  // namespace
