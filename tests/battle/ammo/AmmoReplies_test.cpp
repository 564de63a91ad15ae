/*
 * Sends each ammo and flagship request and answers with hand-built server replies, then checks the
 * player's resources, the stock, the loadout, the queue and the events announced. A reply goes
 * through the rig by its message id, while snapshot sections and refresh blocks are fed straight
 * to their readers. Everything lands in static state of AmmoManager and in the rig's player, and
 * listeners in the fixture record what was broadcast. The order of fields in a body matters,
 * because the readers take them one after another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/ammo/AmmoManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/UnitServices.h"
#include "core/timer/TimeEvent.h"
#include "tests/battle/ammo/AmmoRig.h"
#include "tests/support/ReplyCases.h"

namespace {

using ammo_testing::AmmoRig;
using ammo_testing::Bytes;
using testing_support::ReplyCase;

// Walks the stock in its own order, which is the display order and not the order of the type
// numbers.
std::vector<std::int8_t> ownedTypes() {
  std::vector<std::int8_t> types;
  for (const auto& [type, ammo] : AmmoManager::ammos) types.push_back(type);
  return types;
}

// Listens to the events under test before a reply arrives and keeps what they carried. Events
// without arguments are only counted, while the others store their values so that a test can check
// them.
class AmmoRepliesTest : public ::testing::Test {
 protected:
  AmmoRepliesTest() {
    const auto count = [this](EGameEvent e) {
      // The event number doubles as the listener's name, which keeps the names of the counted
      // listeners apart.
      subs.emplace_back(Messenger::AddListener(e, Listener<>(this, std::to_string(int(e)), [this, e] { ++heard[e]; })));
    };
    for (EGameEvent e : {EGameEvent::E_AMMO_SELECT_RSP, EGameEvent::E_AMMO_FINISH_OVER_RSP, EGameEvent::E_FLAGSHIP_FINISH_RSP,
                         EGameEvent::E_FLAGSHIP_REPAIR_RSP, EGameEvent::E_FLAGSHIP_SELECT_RSP,
                         EGameEvent::E_FLAGSHIP_REPAIR_EVENT_ADD}) {
      count(e);
    }
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_AMMO_USE_Err_RSP, Listener<std::int8_t, std::int32_t>(this, "refused", [this](std::int8_t t, std::int32_t units) {
          ++heard[EGameEvent::E_AMMO_USE_Err_RSP];
          refused.emplace_back(t, units);
        })));
    subs.emplace_back(Messenger::AddListener(EGameEvent::E_AMMO_BUY_RSP, Listener<ProducePipeline::Entry>(this, "buy", [this](const ProducePipeline::Entry& e) {
                                               bought.push_back(e);
                                             })));
    subs.emplace_back(Messenger::AddListener(EGameEvent::E_AMMO_BUILD_DONE_RSP,
                                             Listener<std::int8_t>(this, "done", [this](std::int8_t t) { done.push_back(t); })));
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_AMMO_TECH_UPGRADE_RSP,
        Listener<std::shared_ptr<AmmoTech>>(this, "tech", [this](const std::shared_ptr<AmmoTech>& t) { upgraded.push_back(t->sid); })));
    // A known starting amount, so that a failed reply can be shown to have left it alone.
    rig.player().Coin(500);
  }

  int events(EGameEvent e) { return heard[e]; }
  // Replaces the owned weapons as a server block would. An entry gives the weapon's row, its
  // count, a flag and its slot.
  void own(const std::vector<ammo_testing::OwnedWeapon>& weapons) {
    Bytes block;
    ammo_testing::ownedWeapons(block, weapons);
    ammo_testing::readBlock(block, [](Corvane::Net::ByteBuffer& b) { AmmoManager::bytesReadAmmos(b, true); });
  }

  AmmoRig rig;
  std::map<EGameEvent, int> heard;
  std::vector<ProducePipeline::Entry> bought;
  std::vector<std::int8_t> done;
  std::vector<std::pair<std::int8_t, std::int32_t>> refused;
  std::vector<std::int16_t> upgraded;
  // Declared last and therefore destroyed first, before the counters and lists that the listeners
  // write to.
  std::vector<Messenger::Subscription> subs;
};

TEST_F(AmmoRepliesTest, RequestsCarryTheirIdsAndFields) {
  AmmoManager::SendBuyAmmo(3, 5);
  AmmoManager::SendCancelBuild(3, 2);
  AmmoManager::SendFinishNow();
  AmmoManager::SendAmmoBuildDone(7);
  AmmoManager::SendAmmoTechUpgrade(2);
  AmmoManager::SendSelectAmmo(4, 1);
  AmmoManager::SendCancelSelectAmmo(4);
  // Sends although nothing is owned. The check of the stock sits in UseAmmo, not in this call.
  AmmoManager::SendUseAmmo(6);
  AmmoManager::SendFinishRepairFlagShip(9);
  AmmoManager::sendSelectFlagship(9);
  struct Expected {
    std::int16_t mainId;
    std::uint8_t subId;
    bool watched;
    std::vector<std::uint8_t> body;
  };
  // One row for each call above, in the same order. Types travel as one byte and counts as four
  // with the low byte first, so buying 5 of type 3 is 3, 5, 0, 0, 0. The unit report is the
  // exception, since its type takes four bytes.
  const std::vector<Expected> expected = {
      {3013, 5, true, {3, 5, 0, 0, 0}}, {3009, 49, true, {3, 2, 0, 0, 0}}, {3009, 40, true, {}},
      {3009, 34, false, {7, 0, 0, 0}},  {3008, 2, true, {2}},              {3006, 23, false, {4, 1}},
      {3006, 24, false, {4}},           {3006, 10, false, {6}},            {3009, 23, true, {9}},
      {3013, 3, true, {9}},
  };
  ASSERT_EQ(rig.sent.sent.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rig.sent.sent[i].mainId, expected[i].mainId);
    EXPECT_EQ(rig.sent.sent[i].subId, expected[i].subId);
    EXPECT_EQ(rig.sent.sent[i].watched, expected[i].watched);
    EXPECT_EQ(rig.sent.sent[i].body, expected[i].body);
  }
}

// The cases run in order on one state, and a later one relies on what an earlier one left. Event
// counts are running totals, so a new case in the middle that announces something shifts the
// numbers after it.
TEST_F(AmmoRepliesTest, EachReplyAppliesWhatItCarries) {
  own({{101, 4, true, 1}, {102, 2, false, 0}});
  const std::vector<ReplyCase> cases = {
      {"buy refused", 1056, [](Bytes& b) { b.b(false).text("Ammo_Full"); },
       [&] { EXPECT_TRUE(bought.empty()); }},
      {"buy", 1056, [](Bytes& b) { ammo_testing::entry(b.b(true).i32(70).i32(900).i32(9), {2, 3, 1, 60, 0, 180}); },
       [&] {
         // This reply carries crystal before metal. The tech upgrade further down carries them the
         // other way round.
         EXPECT_EQ(rig.player().Crystal(), 70);
         EXPECT_EQ(rig.player().Metal(), 900);
         // The server's total replaces the local count and is not added to it.
         EXPECT_EQ(AmmoManager::currentCount, 9);
         ASSERT_EQ(AmmoManager::ammoPipeline().buildList.size(), 1u);
         EXPECT_EQ(AmmoManager::ammoPipeline().buildList[0]->m_buildCount, 3);
         ASSERT_EQ(bought.size(), 1u);
         EXPECT_EQ(bought[0]->m_type, 2);
       }},
      {"cancel: metal only", 1057, [](Bytes& b) { b.b(true).i32(950); },
       [&] {
         EXPECT_EQ(rig.player().Metal(), 950);
         // Still the value from the purchase, because a cancel reply carries no crystal.
         EXPECT_EQ(rig.player().Crystal(), 70);
       }},
      {"unit done", 1058, [](Bytes& b) { b.b(true).i8(2).i16(3); },
       [&] {
         // The new stock is the number in the reply and not one more than before, so a lost report
         // does not leave the count wrong for good.
         EXPECT_EQ((*AmmoManager::ammos.find(2))->Count, 3);
         EXPECT_EQ(done, std::vector<std::int8_t>{2});
       }},
      {"unit done for an unowned type is ignored", 1058, [](Bytes& b) { b.b(true).i8(5).i16(3); },
       [&] { EXPECT_EQ(done.size(), 1u); }},
      {"unit done refused reads nothing more", 1058, [](Bytes& b) { b.b(false); }, [&] { EXPECT_EQ(done.size(), 1u); }},
      {"select", 1271, [](Bytes& b) { b.b(true).i16(1).i32(2); },
       [&] { EXPECT_EQ(events(EGameEvent::E_AMMO_SELECT_RSP), 2); }},
      {"cancel select", 1272, [](Bytes& b) { b.b(true); }, [&] { EXPECT_EQ(events(EGameEvent::E_AMMO_SELECT_RSP), 3); }},
      {"cancel select refused", 1272, [](Bytes& b) { b.b(false).text("no"); },
       [&] { EXPECT_EQ(events(EGameEvent::E_AMMO_SELECT_RSP), 3); }},
      {"use", 1270, [](Bytes& b) { b.b(true).f32(1).f32(2).u8(1); },
       [&] {
         // The battle count was 0 and drops below it, as a confirmed use subtracts one without a
         // floor.
         EXPECT_EQ((*AmmoManager::RealBattleAmmo.find(1))->BallteLastCount, -1);
         EXPECT_EQ(AmmoManager::currentCount, 8);
         // A confirmed use also announces the selection event, which raises the total from 3 to 4.
         EXPECT_EQ(events(EGameEvent::E_AMMO_SELECT_RSP), 4);
       }},
      {"use refused", 1270, [](Bytes& b) { b.b(false).text("cd").u8(1).i32(4); },
       [&] {
         EXPECT_EQ(events(EGameEvent::E_AMMO_USE_Err_RSP), 1);
         // The refusal names the type and a number after the text, and both are handed on to the
         // listeners.
         EXPECT_EQ(refused.back(), (std::pair<std::int8_t, std::int32_t>(1, 4)));
       }},
      {"finish now refused", 1059, [](Bytes& b) { b.b(false).text("coin").i32(120); },
       [&] {
         // Even a refusal brings the current coins, and they are taken over while the queue stays.
         EXPECT_EQ(rig.player().Coin(), 120);
         EXPECT_EQ(AmmoManager::ammoPipeline().buildList.size(), 1u);
       }},
      {"finish now", 1059, [](Bytes& b) { ammo_testing::ownedWeapons(b.b(true).i32(100), {{102, 6, false, 0}}); },
       [&] {
         EXPECT_EQ(rig.player().Coin(), 100);
         EXPECT_TRUE(AmmoManager::ammoPipeline().buildList.empty());
         // The reply carries the whole stock, so type 1, owned until now, is gone and the unit
         // count is rebuilt to 6.
         EXPECT_EQ(ownedTypes(), std::vector<std::int8_t>{2});
         EXPECT_EQ(AmmoManager::currentCount, 6);
         EXPECT_EQ(events(EGameEvent::E_AMMO_FINISH_OVER_RSP), 1);
       }},
      {"tech upgrade", 1275, [](Bytes& b) { b.b(true).i32(400).i32(300).i16(202); },
       [&] {
         EXPECT_EQ(rig.player().Metal(), 400);
         EXPECT_EQ(rig.player().Crystal(), 300);
         // The tech is stored under its weapon type, 1, and not under its own id, 202.
         EXPECT_EQ((*AmmoManager::Techs.find(1))->sid, 202);
         EXPECT_EQ(upgraded, std::vector<std::int16_t>{202});
       }},
      {"tech upgrade naming no weapon tech: resources set, techs kept", 1275,
       [](Bytes& b) { b.b(true).i32(10).i32(20).i16(999); },
       [&] {
         EXPECT_EQ(rig.player().Metal(), 10);
         // No second announcement, although the resources of the same reply were applied.
         EXPECT_EQ(upgraded.size(), 1u);
       }},
      {"tech refresh", 1276, [](Bytes& b) { ammo_testing::weaponTechs(b, {211, 203}); },
       [&] {
         ASSERT_EQ(AmmoManager::Techs.size(), 2u);
         EXPECT_EQ(AmmoManager::Techs.begin()->first, 2) << "in the server's order";
       }},
      {"weapon refresh", 1274, [](Bytes& b) { ammo_testing::ownedWeapons(b, {{101, 1, false, 2}, {103, 2, false, 0}}); },
       [&] {
         // The server sent type 1 first. The stock puts type 3 ahead of it by sort id.
         EXPECT_EQ(ownedTypes(), (std::vector<std::int8_t>{3, 1}));
         EXPECT_TRUE(AmmoManager::RealBattleAmmo.contains(1));
         EXPECT_FALSE(AmmoManager::RealBattleAmmo.contains(3));
       }},
      {"flagship finish", 1065, [](Bytes& b) { b.b(true).i32(77); },
       [&] {
         EXPECT_EQ(rig.player().Coin(), 77);
         EXPECT_EQ(events(EGameEvent::E_FLAGSHIP_FINISH_RSP), 1);
       }},
      {"flagship finish refused", 1065, [](Bytes& b) { b.b(false).text("no").i32(66).i8(0); },
       [&] {
         EXPECT_EQ(rig.player().Coin(), 66);
         // The refusal is announced as well, unlike a refused selection of a flagship.
         EXPECT_EQ(events(EGameEvent::E_FLAGSHIP_FINISH_RSP), 2);
       }},
      {"flagship repair", 1079, [](Bytes& b) { b.b(true); }, [&] { EXPECT_EQ(events(EGameEvent::E_FLAGSHIP_REPAIR_RSP), 1); }},
      {"flagship select refused: flagships replaced, nothing announced", 1064,
       [](Bytes& b) { b.b(false).text("no").i8(0); },
       [&] {
         ASSERT_TRUE(rig.player().FlagShips());
         // A refusal still carries the flagship list, here with no entries, and it replaces the
         // player's list.
         EXPECT_TRUE(rig.player().FlagShips()->empty());
         EXPECT_EQ(events(EGameEvent::E_FLAGSHIP_SELECT_RSP), 0);
       }},
      {"flagship select", 1064, [](Bytes& b) { b.b(true); }, [&] { EXPECT_EQ(events(EGameEvent::E_FLAGSHIP_SELECT_RSP), 1); }},
      {"flagship repair push naming no ship row", 1080, [](Bytes& b) { b.i16(999).b(false); },
       [&] { EXPECT_EQ(events(EGameEvent::E_FLAGSHIP_REPAIR_EVENT_ADD), 0); }},
      {"flagship repair push", 1080, [](Bytes& b) { b.i16(2001).b(true).i8(9).timer(30, 60); },
       [&] {
         // The push names type 9, and the ship is stored under that type with its repair timer
         // attached.
         ASSERT_TRUE(rig.player().FlagShips()->contains(9));
         EXPECT_TRUE(rig.player().FlagShips()->at(9)->repairEvent);
         EXPECT_EQ(events(EGameEvent::E_FLAGSHIP_REPAIR_EVENT_ADD), 1);
       }},
  };
  // Each body is built, sent under its id and checked before the next case starts.
  testing_support::runReplyCases(cases, [this](std::int16_t id, const Bytes& body) { rig.reply(id, body); });
}

TEST_F(AmmoRepliesTest, OwnedWeaponsAreOrderedBySortIdThenTypeAndTheLoadoutIsTheSameObjects) {
  // Row 999 does not exist and 107 comes twice. Weapons 103 and 106 have a slot other than 0 and
  // are loaded, the second even with its flag off, while those with slot 0 stay out.
  own({{101, 3, false, 0}, {103, 1, true, -1}, {106, 2, false, 3}, {102, 5, false, 0}, {999, 4, false, 1},
       {107, 2, false, 0}, {107, 9, false, 2}});
  EXPECT_EQ(ownedTypes(), (std::vector<std::int8_t>{2, 3, 6, 1, 7}));
  // The same object sits in both maps, so a change to a weapon shows in the stock and in the
  // loadout at once.
  EXPECT_EQ(*AmmoManager::RealBattleAmmo.find(3), *AmmoManager::ammos.find(3)) << "a negative slot loads it too";
  EXPECT_EQ(*AmmoManager::RealBattleAmmo.find(6), *AmmoManager::ammos.find(6));
  EXPECT_EQ(AmmoManager::RealBattleAmmo.size(), 2u);
  EXPECT_EQ((*AmmoManager::ammos.find(7))->Count, 2) << "a second weapon of a type keeps the first";
  EXPECT_EQ(AmmoManager::currentCount, 3 + 1 + 2 + 5 + 4 + 2 + 9) << "unknown and duplicate rows still count";

  const auto copy = AmmoManager::GetAmmoByType(2);
  copy->Count = 0;
  EXPECT_EQ((*AmmoManager::ammos.find(2))->Count, 5);
  // Adds up the kept weapons only, 13, where the count above reached 26 with the skipped rows
  // included.
  EXPECT_EQ(AmmoManager::GetAllAmmoCount(), 3 + 1 + 2 + 5 + 2);

  const auto dock = AmmoManager::getAllAmmos();
  ASSERT_EQ(dock.size(), 7u) << "one per type";
  EXPECT_EQ(dock[0]->type, 1);
  EXPECT_EQ(dock[0]->Count, 3) << "the player's weapon";
  // Index 3 is type 4, which the player does not own, so its entry comes from the table with a
  // count of 0.
  EXPECT_EQ(dock[3]->Count, 0) << "the row";
  // The dock's entries are copies, also for owned weapons.
  EXPECT_NE(dock[0], *AmmoManager::ammos.find(1));

  // An empty block is a valid one and clears the stock, the loadout and the count.
  own({});
  EXPECT_TRUE(AmmoManager::ammos.empty());
  EXPECT_TRUE(AmmoManager::RealBattleAmmo.empty());
  EXPECT_EQ(AmmoManager::currentCount, 0);
}

TEST_F(AmmoRepliesTest, ABlockCutShortChangesNothing) {
  own({{101, 3, true, 1}});
  Bytes cut;
  ammo_testing::ownedWeapons(cut, {{102, 5, false, 0}, {103, 1, false, 0}});
  std::vector<std::uint8_t> bytes = cut.data();
  // One byte short, so the first weapon can be read in full and the failure comes within the
  // second.
  bytes.pop_back();
  Bytes body;
  body.b(true).i32(10).append(bytes);
  EXPECT_ANY_THROW(rig.reply(1059, body));
  EXPECT_EQ(ownedTypes(), std::vector<std::int8_t>{1});
  // The coins stand before the weapons in the body, yet they are unchanged. The reply has to be
  // read to its end before a value is applied.
  EXPECT_EQ(rig.player().Coin(), 500);
  EXPECT_EQ(AmmoManager::RealBattleAmmo.size(), 1u);
}

// The queue section must be read before the weapon section: it restarts the count at zero and adds
// 2 and 4, and the weapons then add 3, giving 9. The other way round the owned units would be
// lost.
TEST_F(AmmoRepliesTest, TheSnapshotCountsQueuedUnitsFromZeroThenTheOwnedOnes) {
  AmmoManager::currentCount = 99;
  Bytes queue;
  ammo_testing::queueBlock(queue, {{1, 2, 5, 100, 0, 200}, {3, 4, 2, 30, 10, 120}});
  Bytes weapons;
  ammo_testing::ownedWeapons(weapons, {{101, 3, false, 0}});
  Bytes techs;
  // Techs 201 and 204 belong to the same weapon type, and 999 matches no row, so one entry
  // remains.
  ammo_testing::weaponTechs(techs, {201, 204, 999});
  ammo_testing::readBlock(queue, snapshotSections().ammoPipelines);
  EXPECT_EQ(AmmoManager::currentCount, 6);
  ammo_testing::readBlock(weapons, snapshotSections().ammos);
  EXPECT_EQ(AmmoManager::currentCount, 9);
  ammo_testing::readBlock(techs, snapshotSections().ammoTechs);
  ASSERT_EQ(AmmoManager::Techs.size(), 1u);
  EXPECT_EQ((*AmmoManager::Techs.find(1))->sid, 201) << "a second tech of a type keeps the first";
  ASSERT_EQ(AmmoManager::ammoPipeline().buildList.size(), 2u);
  // Type 3 was sent second but has order 2 against 5, and it is therefore built first.
  EXPECT_EQ(AmmoManager::ammoPipeline().buildList[0]->m_type, 3) << "entries by order";
}

TEST_F(AmmoRepliesTest, TheBuildingRefreshReplacesTechsWeaponsAndFlagships) {
  Bytes body;
  ammo_testing::weaponTechs(body, {203});
  ammo_testing::ownedWeapons(body, {{104, 2, true, 1}});
  // After the techs and weapons comes an empty flagship list, then the type of the flagship in
  // use.
  body.i8(0).i8(4).i8(0);
  std::vector<std::uint8_t> copy = body.data();
  Corvane::Net::ByteBuffer buffer(std::move(copy));
  AmmoManager::AMMO_FLAGSHIP_REFRESH(buffer);
  EXPECT_EQ((*AmmoManager::Techs.find(1))->sid, 203);
  EXPECT_EQ(ownedTypes(), std::vector<std::int8_t>{4});
  EXPECT_EQ(rig.player().UseFlagShipType(), 4);
}

// Two repairs of the same flagship are started one after the other, one by a push and one by the
// refresh. If the replaced record kept its timer, the counter would reach 2.
TEST_F(AmmoRepliesTest, TheBuildingRefreshStopsTheRepairTimersOfTheFlagshipsItReplaces) {
  int ended = 0;
  // The service is shared by all tests, so the original factory is kept here and put back at the
  // end.
  const auto kept = unitServices().makeRepairEvent;
  unitServices().makeRepairEvent = [&ended](std::int8_t) {
    auto event = std::make_shared<TimeEvent>();
    event->timeOverActionWithParm = [&ended](TimeEvent&) { ++ended; };
    return event;
  };
  rig.reply(1080, Bytes().i16(2001).b(true).i8(9).timer(30, 60));
  EXPECT_TRUE(rig.player().FlagShips()->contains(9)) << "under repair";
  Bytes body;
  ammo_testing::weaponTechs(body, {});
  ammo_testing::ownedWeapons(body, {});
  body.i8(1).i16(2001).b(true).i8(9).timer(30, 60).i8(9).u8(0);
  ammo_testing::readBlock(body, AmmoManager::AMMO_FLAGSHIP_REFRESH);
  // Far enough for both timers to run out, so an old one still running would be counted too.
  rig.advanceTo(rig.now + 100.0f);
  EXPECT_EQ(ended, 1) << "only the new record's repair ends";
  unitServices().makeRepairEvent = kept;
}

TEST_F(AmmoRepliesTest, AUseIsSentOnlyForAnOwnedTypeWithAStockNotBelowZero) {
  own({{101, 3, false, 0}, {102, -1, false, 0}});
  AmmoManager::UseAmmo(1);
  AmmoManager::UseAmmo(2);
  AmmoManager::UseAmmo(5);
  ASSERT_EQ(rig.sent.count(3006, 10), 1u);
  EXPECT_EQ(rig.sent.last(3006, 10)->body, std::vector<std::uint8_t>{1});
}

TEST_F(AmmoRepliesTest, AnOwnedWeaponBlockDuringA3v3WarKeepsTheWarsSlots) {
  own({{101, 3, true, 1}});
  ASSERT_EQ(AmmoManager::RealBattleAmmo.size(), 1u);
  // Holds on to the player's own entry, from which the war's row is copied, while the loadout is
  // rebuilt below.
  const std::shared_ptr<Ammo> ownSlotted = AmmoManager::RealBattleAmmo.begin()->second;
  ASSERT_TRUE(ownSlotted);
  AmmoManager::AmmoMap war;
  auto warRow = std::make_shared<Ammo>(*ownSlotted);
  war.insert(warRow->type, warRow);
  AmmoManager::warAmmos = [&war] { return &war; };
  AmmoManager::RealBattleAmmo.clear();
  AmmoManager::RealBattleAmmo.insert(warRow->type, warRow);  // as the war's ammunition block leaves it
  // The stock is still replaced during the war. Only the slots are left to the war.
  own({{101, 2, true, 1}});
  ASSERT_EQ(AmmoManager::RealBattleAmmo.size(), 1u);
  EXPECT_EQ(AmmoManager::RealBattleAmmo.begin()->second, warRow) << "the war's row stays in its slot";
  // With the hook gone the next block fills the slots from the stock again.
  AmmoManager::warAmmos = {};
  own({{101, 2, true, 1}});
  ASSERT_EQ(AmmoManager::RealBattleAmmo.size(), 1u);
  EXPECT_NE(AmmoManager::RealBattleAmmo.begin()->second, warRow) << "outside the war the player's own weapon takes it";
}

TEST_F(AmmoRepliesTest, LeavingForLoginForgetsTheStateButKeepsTheInstalledHooks) {
  own({{101, 3, true, 1}});
  Bytes queue;
  ammo_testing::queueBlock(queue, {{1, 2, 1, 10, 0, 20}});
  ammo_testing::readBlock(queue, snapshotSections().ammoPipelines);
  AmmoManager::AmmoMap war;
  AmmoManager::warAmmos = [&war] { return &war; };
  // Called on a temporary, which is enough because the state it clears is static.
  AmmoManager().UnInitialize();
  EXPECT_TRUE(AmmoManager::ammos.empty());
  EXPECT_TRUE(AmmoManager::RealBattleAmmo.empty());
  EXPECT_EQ(AmmoManager::currentCount, 0);
  EXPECT_TRUE(AmmoManager::warAmmos) << "installed once, kept across logins";
  // The hook survives the reset and points at a local map, so the test has to drop it itself.
  AmmoManager::warAmmos = {};
  // The two queued units would have been reported after 10 and 20 seconds.
  rig.advanceTo(rig.now + 100.0f);
  EXPECT_EQ(rig.sent.count(3009, 34), 0u) << "the dropped queue's timer stopped";
  EXPECT_TRUE(AmmoManager::ammoPipeline().buildList.empty());
}

TEST_F(AmmoRepliesTest, ARefusedBuyUndoesOnlyWhatItsSenderQueuedLocally) {
  own({{103, 1, false, 0}});  // type 3: metal 80, no crystal
  Bytes queue;
  ammo_testing::queueBlock(queue, {{3, 2, 1, 30, 0, 60}});
  ammo_testing::readBlock(queue, snapshotSections().ammoPipelines);
  rig.player().Metal(500);
  Bytes refused;
  refused.b(false).text("Ammo_Full");
  // Without the third argument the sender has queued nothing itself, so a refusal must leave the
  // two units the server knows of.
  AmmoManager::SendBuyAmmo(3, 1);
  rig.reply(1056, refused);
  EXPECT_EQ(AmmoManager::ammoPipeline().GetPipelineData(3)->m_buildCount, 2) << "nothing was queued for it";
  EXPECT_EQ(rig.sent.count(3010, 18), 0u);
  // The third argument says that the caller has already queued and paid for the unit. The call
  // does not touch the queue, and the refusal takes one unit off, from 2 to 1.
  AmmoManager::SendBuyAmmo(3, 1, true);
  rig.reply(1056, refused);
  EXPECT_EQ(AmmoManager::ammoPipeline().GetPipelineData(3)->m_buildCount, 1);
  // One unit's 80 metal comes back on top of 500. The refund happens on the client, since the
  // refusal carries no resources.
  EXPECT_EQ(rig.player().Metal(), 580);
  EXPECT_EQ(rig.sent.count(3010, 18), 1u);
}

}  // namespace
