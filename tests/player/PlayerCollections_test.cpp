/*
 * Checks how Player edits and looks up its keyed collections, and what it broadcasts when they
 * change. Many entries own a running timer, so the tests ask TimeEventManager whether a replaced
 * or removed entry is still registered, besides checking the collection. Players come from a
 * PlayerRig, except in the hourglass test, which goes through the snapshot handler. The broadcast
 * test is driven by a table of cases, each pairing a listener with the change that should trigger
 * it.
 */
#include "player/Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/Messenger.h"

#include "tests/player/PlayerRig.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using player_tests::PlayerRig;

TEST(PlayerCollections, JobEntriesStopTheirTimersWhenReplacedOrRemoved) {
  PlayerRig rig;
  Player& p = rig.makePlayer();
  auto& timers = TimeEventManager::Instance();
  auto first = std::make_shared<MineConvertEvent>();
  first->myType = 2;
  first->InitEvent(50, 50);
  p.AddMineEvent(2, first);
  // Has the same key and type as first, so adding it must replace that entry and stop its timer.
  // The test holds both pointers, which lets it ask about them after the player has dropped them.
  auto second = std::make_shared<MineConvertEvent>();
  second->myType = 2;
  second->InitEvent(50, 50);
  p.AddMineEvent(2, second);
  EXPECT_FALSE(timers.contains(*first));
  EXPECT_EQ(p.CrystalConvertEvents().size(), 1u);
  p.RemoveMineEvent(2, 2);
  EXPECT_FALSE(timers.contains(*second));
  EXPECT_EQ(timers.count(), 0u);
}

TEST(PlayerCollections, PropsAndEquipmentEdits) {
  PlayerRig rig;
  Player& p = rig.makePlayer();
  p.ModifyProps(901, 3);
  EXPECT_TRUE(p.CheckProps(901, 3));
  // The second argument is the new count, not a difference: 3 followed by -1 reads as 0, where
  // adding would give 2.
  p.ModifyProps(901, -1);
  EXPECT_EQ(p.GetPropNum(901), 0);
  p.ModifyProps(999, 3);  // row the table lacks
  EXPECT_EQ(p.GetPropNum(999), 0);
  auto held = p.AddEquipment(5, 951);
  // Adding under a held uid still returns an item, so a non-null result does not prove that it was
  // stored.
  auto again = p.AddEquipment(5, 951);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(p.GetEquipment(5), held);  // the held item stays
}

// The buffer forms read their whole list before they set a count: a list cut short sets none.
TEST(PlayerCollections, ACountListCutShortSetsNothing) {
  PlayerRig rig;
  // One player serves both passes, so the counts set for props in the first must not show up as
  // gears in the second, which expects 0 again.
  Player& p = rig.makePlayer();
  testing_support::Bytes list;
  list.u8(2).i16(901).i32(4).i16(902).i32(5);
  const std::vector<std::uint8_t>& whole = list.data();
  for (bool gears : {false, true}) {
    SCOPED_TRACE(gears ? "gears" : "props");
    const auto modify = [&p, gears](Corvane::Net::ByteBuffer& b) { gears ? p.ModifyGears(b) : p.ModifyProps(b); };
    const auto count = [&p, gears](std::int16_t sid) { return gears ? p.GetGearsNum(sid) : p.GetPropNum(sid); };
    // The list is 1 + 2 * (2 + 4) = 13 bytes, so cuts run from 0 to 12. From 7 on, the entry for
    // 901 is complete and only the one for 902 is short; applying entries as they are read would
    // leave 901 at 4.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
      Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(whole.begin(), whole.begin() + std::ptrdiff_t(cut)));
      EXPECT_THROW(modify(b), Corvane::Net::ByteBufferError) << cut;
      ASSERT_EQ(count(901), 0) << "cut at " << cut;
    }
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(whole.begin(), whole.end()));
    modify(b);
    EXPECT_EQ(count(901), 4);
    EXPECT_EQ(count(902), 5);
  }
}

TEST(PlayerCollections, ColonizeStationLookups) {
  PlayerRig rig;
  Player& p = rig.makePlayer();
  // Takes an instance of table row 601 and overrides the fields the lookups use. The planet id is
  // ten times the uid, so station 2 sits on planet 20.
  auto station = [&](std::int32_t uid, std::int8_t state, std::int32_t level) {
    auto s = rig.tables->colonizeStation.getInstance(601);
    s->uid = uid;
    s->state = static_cast<ColonizeStation::State>(state);
    s->level = level;
    s->planetId = uid * 10;
    p.addColonizeStation(s);
    return s;
  };
  auto ranking = station(1, Player::CS_RANKING_Free, 4);
  auto home = station(2, Player::CS_FREE, 2);
  // A search for CS_FREE also accepts CS_RANKING_Free. Both stations qualify, and the one added
  // first is returned.
  EXPECT_EQ(p.getColonizeStationByState(Player::CS_FREE), ranking);
  EXPECT_EQ(p.GetRankColonizeStation(), ranking);
  EXPECT_EQ(p.getColonizeStationByPlanet(20), home);
  EXPECT_EQ(p.GetMaxColonizeStationLevel(), 4);
  p.removeColonizeStation(1);
  EXPECT_EQ(p.GetMaxColonizeStationLevel(), 4);  // the cache never falls
  p.UpdateShipState(2);
  // The player holds the same object as the test, so the new state shows through home.
  EXPECT_EQ(home->state, Player::CS_REPAIRING);
  EXPECT_EQ(p.getColonizeStationByUID(9), nullptr);
}

TEST(PlayerCollections, ResearchAndBuffEntries) {
  PlayerRig rig;
  Player& p = rig.makePlayer();
  // One buffer feeds four calls in turn, so the records must stay in the order of the calls below.
  testing_support::Bytes b;
  b.i16(0);                               // no research: nothing follows
  b.i16(301).timer(10, 20);               // research
  b.i16(301).timer(30, 40);               // replaces it
  b.u8(2).i16(5).timer(1, 2).i16(5).timer(3, 4);  // buff refresh: the second stays
  Corvane::Net::ByteBuffer buf(std::vector<std::uint8_t>(b.data()));
  EXPECT_EQ(p.AddTechUpgradeEvent(buf), nullptr);
  auto first = p.AddTechUpgradeEvent(buf);
  auto second = p.AddTechUpgradeEvent(buf);
  EXPECT_EQ(p.GetTechUpgradeEvent(301), second);
  EXPECT_FALSE(TimeEventManager::Instance().contains(*first));
  p.RefreshAllBuff(buf);
  ASSERT_EQ(p.BuffActiveEvents().size(), 1u);
  EXPECT_FLOAT_EQ((*p.BuffActiveEvents().find(5))->allTime, 4.0f);
  // Two ids were each given twice. A total of 2 shows that the replaced research and the duplicate
  // buff both had their timers stopped.
  EXPECT_EQ(TimeEventManager::Instance().count(), 2u);  // research and one buff
}

// Counts the event's broadcasts and keeps the collection it carried (null for none).
struct Heard {
  int count = 0;
  const void* carried = nullptr;
};

// One row of the broadcast test. The listener writes into the Heard it is given, so that object
// has to outlive the subscription.
struct ChangeCase {
  const char* name;
  std::function<Messenger::Handle(Heard&)> listen;
  // Makes the change; what the event must carry.
  std::function<const void*(Player&)> change;
};

// A setter that replaces the collection: the event carries the new one.
template <class Collection>
ChangeCase replacing(const char* name, EGameEvent event, void (Player::*setter)(std::shared_ptr<Collection>)) {
  // The parameter type selects the setter that takes a shared pointer and deduces Collection from
  // it. The listener is declared with the same pointer type, which is what the event must carry.
  return {name,
          [event](Heard& heard) {
            return Messenger::AddListener(event, Listener<std::shared_ptr<Collection>>(
                                                     &heard, "heard", [&heard](const std::shared_ptr<Collection>& c) {
                                                       ++heard.count;
                                                       heard.carried = c.get();
                                                     }));
          },
          [setter](Player& p) {
            auto fresh = std::make_shared<Collection>();
            (p.*setter)(fresh);
            // Only the address is returned, to be compared and not dereferenced, since the local
            // pointer is released here.
            return static_cast<const void*>(fresh.get());
          }};
}

// A change whose event carries nothing.
ChangeCase bare(const char* name, EGameEvent event, std::function<void(Player&)> change) {
  return {name,
          [event](Heard& heard) {
            return Messenger::AddListener(event, Listener<>(&heard, "heard", [&heard] { ++heard.count; }));
          },
          [change](Player& p) {
            change(p);
            // Null matches Heard::carried, which the listener above leaves untouched.
            return static_cast<const void*>(nullptr);
          }};
}

TEST(PlayerCollections, EachCollectionChangeIsBroadcastOnce) {
  const std::vector<ChangeCase> cases = {
      replacing("buildings", EGameEvent::E_buildingsChangeEvent, &Player::Buildings),
      replacing("flagships", EGameEvent::E_flagShipsChange, &Player::FlagShips),
      replacing("colonize stations", EGameEvent::E_colonizeStationListChange, &Player::ColonizeStationList),
      replacing("missions", EGameEvent::E_missionsChange, &Player::Missions),
      bare("gear replaced", EGameEvent::E_gearChange, [](Player& p) { p.GearDic(std::make_shared<Player::PropMap>()); }),
      bare("gear counted", EGameEvent::E_gearChange, [](Player& p) { p.ModifyGears(902, 2); }),
      bare("buff refresh", EGameEvent::E_BuffActiveEventsChange,
           [](Player& p) {
             testing_support::Bytes b;
             b.u8(1).i16(5).timer(1, 2);
             Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(b.data()));
             p.RefreshAllBuff(buffer);
           }),
  };
  for (const ChangeCase& c : cases) {
    // A new rig and player for each case, with listening begun after the player is made, keeps
    // setup and earlier cases out of the count.
    PlayerRig rig;
    Player& p = rig.makePlayer();
    // Declared before the subscription, so it is destroyed after it.
    Heard heard;
    Messenger::Subscription subscription(c.listen(heard));
    const void* expected = c.change(p);
    EXPECT_EQ(heard.count, 1) << c.name;
    EXPECT_EQ(heard.carried, expected) << c.name;
  }
}

}  // namespace

namespace {

TEST(PlayerCollections, TheHourglassListHoldsCopiesZeroedByEverySnapshot) {
  PlayerRig rig;
  auto glass = testing_support::row<TimeHourglass>(9);
  // The row has to be in the sample table before the first snapshot, because the player's list is
  // filled from that table.
  rig.tables->timeHourglassSample.Add(glass);
  GeneralManager::RegistProtocal(1001, [](std::int16_t, Corvane::Net::ByteBuffer& b) {
    Player::ReadSnapshot(b, SnapshotSource::Login);
  });
  const auto snapshot = [] {
    Corvane::Net::ByteBuffer b(testing_support::writeSnapshot({}));
    GeneralManager::FindHandler(1001)(1001, b);
  };
  snapshot();
  auto& list = Player::player->TimeHourglassList();
  ASSERT_EQ(list.size(), 1u);
  // A different pointer means the list holds its own object, so setting its count to 3 leaves the
  // table row at 0.
  EXPECT_NE(list[0], glass);
  list[0]->count = 3;
  EXPECT_EQ(glass->count, 0);
  snapshot();
  // Fetches the list again through Player::player, so the check does not depend on the earlier
  // reference outliving the second snapshot.
  EXPECT_EQ(Player::player->TimeHourglassList()[0]->count, 0);
}

}  // namespace
