// Fleets on the map: attack fleets and colonize ships added, synchronised and
// withdrawn, the attack count, the corps' ships and the player's resources.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Units.h"
#include "net/ByteBuffer.h"
#include "core/boot/BootComponents.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/NetEventListner.h"
#include "proto/SlgClient.pb.h"
#include "tests/strategy/map/MapRig.h"
#include "tests/support/MapViewStub.h"
#include "tests/support/FormationWire.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace map_tests {
namespace {

using testing_support::MapTail;
using testing_support::mapReply;
using testing_support::plainReply;

// The rig with the display's entries recorded and the fleet events counted.
struct FleetRig : MapRig {
  testing_support::MapViewStub view;
  FleetRig() {
    testing_support::MapViewStub& h = view;
    // Records the sign-coded uid, positive for an attack fleet and negative for a colonize ship,
    // so 9 and -5 tell the kinds apart in one list. It then really removes the record, as later
    // lookups expect the march to be gone.
    h.removeFleet = [this](std::int32_t uid, bool atk, bool addColonize) {
      removed.push_back(atk ? uid : -uid);
      RemoveMarchRecord(uid, atk, addColonize);
    };
    h.showFleetModel = [this] { ++shown; };
    h.openMapFormation = [this](std::int32_t uid) { opened.push_back(uid); };
    view.refreshAtkModel = [this](const std::shared_ptr<FleetMarch>& m) { refreshed.push_back(m->uid()); };
    // These events carry no arguments, so one listener shape serves all three; e is captured by
    // value, and events keeps the order in which they were raised.
    for (const EGameEvent e : {EGameEvent::E_RefreshAtkFleet, EGameEvent::E_SLG_REFRESHFLEET_RSP, EGameEvent::E_Onclick_AtkFleet}) {
      handles.push_back(Messenger::AddListener(e, Listener<>(this, "fleet", [this, e] { events.push_back(e); })));
    }
    // This event carries the kind of the removed fleet, so it needs its own listener type: 1 for
    // an attack fleet, 2 for a colonize ship.
    handles.push_back(Messenger::AddListener(EGameEvent::E_SLG_REMOVEFLEET_RSP,
                                             Listener<std::int32_t>(this, "removed", [this](std::int32_t kind) { removedKinds.push_back(kind); })));
  }
  ~FleetRig() {
    BootComponents::ResetForTests();
  }

  // Places a fleet on the map as if already held, without a reply and without touching
  // CanUseCount. The returned march is the stored object, so tests can check whether a reply
  // updates or replaces it.
  std::shared_ptr<FleetMarch> attack(std::int32_t uid) {
    auto fleet = std::make_shared<AtkFleet>();
    fleet->uid = uid;
    auto m = std::make_shared<FleetMarch>(fleet, uid, 1);
    slg().slgAtkMarth.insert_or_assign(uid, m);
    return m;
  }
  // The station is put on the map but not in the player's station list, so a test can see whether
  // a withdrawal adds it there.
  std::shared_ptr<FleetMarch> colonize(std::int32_t uid) {
    auto station = std::make_shared<ColonizeStation>();
    station->uid = uid;
    auto m = std::make_shared<FleetMarch>(std::make_shared<FleetColon>(station, Player::CS_SLGMAP), 2);
    slg().slgColonMarth.insert_or_assign(uid, m);
    return m;
  }

  testing_support::Harness harness;
  // Must stay below harness, since members are initialised in declaration order and this
  // initialiser uses the engine.
  Corvane::Net::NetEventListner* listener = &harness.engine().CreateObject("Boot").AddComponent<Corvane::Net::NetEventListner>();
  std::vector<std::int32_t> removed, opened, refreshed, removedKinds;
  int shown = 0;
  std::vector<EGameEvent> events;
  std::vector<Messenger::Handle> handles;
};

// An attack-fleet snapshot with one formation of the track.
std::vector<std::uint8_t> fleetSnapshot(std::int32_t uid, std::int8_t track) {
  Corvane::Net::ByteBuffer b;
  testing_support::writeFleetWithUid(b, uid, {testing_support::FormationRecord::filled(track, 1, 2)}, 1);
  return b.byteArry();
}

// Works for reply types that have a result_info; callers fill in the other fields. A reply built
// without it counts as failed, because is_success is false when unset.
template <class M>
M succeeded() {
  M m;
  m.mutable_result_info()->set_is_success(true);
  return m;
}

// The same reply is delivered with and without fleet 9 on the map. A new fleet uses one of the
// three free places and takes its name from show id 4 as "04"; a held one keeps the count at 3 and
// its fleet object.
TEST(SlgFleets, AnAddedFleetIsNewOrTakesTheSnapshotsFormationsAndOpensTheEditor) {
  for (const bool held : {false, true}) {
    FleetRig rig;
    rig.slg().CanUseCount = 3;
    std::shared_ptr<AtkFleet> before;
    // Keeps the original fleet object, so the check below can tell an update in place from a
    // replacement with equal contents.
    if (held) before = rig.attack(9)->slgATK;
    auto m = succeeded<Proto::LOGIC_CLIENT_PLAYER_ADD_FORMATION>();
    m.set_show_id(4);
    m.set_uid(123);  // not read: the uid is the snapshot's
    rig.deliver(mapReply(4002, m, fleetSnapshot(9, 53)));
    const auto march = rig.slg().GetAtkFleetMarch(9);
    ASSERT_TRUE(march) << held;
    EXPECT_EQ(rig.slg().CanUseCount, held ? 3 : 2) << held;
    EXPECT_TRUE(march->slgATK->formationsDic.contains(53)) << held;
    if (held) {
      EXPECT_EQ(march->slgATK, before) << "the held fleet object takes the formations";
    } else {
      EXPECT_EQ(march->fname, "04");
    }
    // The editor opens for the snapshot's uid whether the fleet was new or held.
    EXPECT_EQ(rig.opened, std::vector<std::int32_t>{9}) << held;
  }
}

// A tail has to be read whole before state changes. If a handler counted or stored the fleet
// first, the exception would leave a half-applied reply behind, which the checks at the end would
// show.
TEST(SlgFleets, CutTailsChangeNothing) {
  FleetRig rig;
  rig.slg().CanUseCount = 3;
  rig.colonize(5);
  // Takes the bytes by value and drops the last one, the smallest cut that still makes the final
  // read run past the end.
  const auto cut = [](std::vector<std::uint8_t> bytes) {
    bytes.pop_back();
    return bytes;
  };
  EXPECT_THROW(rig.deliver(mapReply(4002, succeeded<Proto::LOGIC_CLIENT_PLAYER_ADD_FORMATION>(), cut(fleetSnapshot(9, 53)))),
               Corvane::Net::ByteBufferError);
  Proto::LOGIC_CLIENT_REMOVE_FORMATION removal = succeeded<Proto::LOGIC_CLIENT_REMOVE_FORMATION>();
  removal.set_uid(5);
  removal.set_formation_type(2);
  // The message is complete and successful, but the flag byte that should follow it is absent, so
  // ship 5 must stay.
  EXPECT_THROW(rig.deliver(mapReply(4005, removal)), Corvane::Net::ByteBufferError);
  Proto::LOGIC_CLIENT_SYNC_COLONIZESTATION sync;
  // The flag is there, but this is no deletion, so a station record is expected after it and its
  // absence throws.
  EXPECT_THROW(rig.deliver(mapReply(4007, sync, MapTail().flag(false).bytes())), Corvane::Net::ByteBufferError);
  EXPECT_EQ(rig.slg().CanUseCount, 3);
  EXPECT_TRUE(rig.slg().slgAtkMarth.empty());
  EXPECT_TRUE(rig.slg().GetColFleetMarch(5));
  EXPECT_TRUE(rig.opened.empty());
  EXPECT_TRUE(rig.removed.empty());
}

// The flag decides whether the withdrawn station goes back to the player's list, and it is part of
// the reply even when the result is a failure.
TEST(SlgFleets, AWithdrawalReadsItsFlagFirstAndReturnsTheStation) {
  FleetRig rig;
  // Holding the march keeps its station reachable after the removal, so the list entry can be
  // compared with the same object.
  auto ship = rig.colonize(5);
  rig.attack(9);
  auto failed = Proto::LOGIC_CLIENT_REMOVE_FORMATION();
  failed.set_uid(5);
  failed.set_formation_type(2);
  testing_support::LogCapture log;
  EXPECT_THROW(rig.deliver(mapReply(4005, failed)), Corvane::Net::ByteBufferError) << "the flag is read before the result";
  // Now the flag is present, so the reply is read to its end, and the failed result leaves the
  // ship where it is.
  rig.deliver(mapReply(4005, failed, MapTail().flag(true).bytes()));
  EXPECT_TRUE(rig.slg().GetColFleetMarch(5)) << "a failure changes nothing";
  auto colonize = succeeded<Proto::LOGIC_CLIENT_REMOVE_FORMATION>();
  colonize.set_uid(5);
  colonize.set_formation_type(2);
  // True asks for the station back: it joins the player's list as the same object, with its state
  // set to CS_FREE.
  rig.deliver(mapReply(4005, colonize, MapTail().flag(true).bytes()));
  auto attack = succeeded<Proto::LOGIC_CLIENT_REMOVE_FORMATION>();
  attack.set_uid(9);
  attack.set_formation_type(1);
  rig.deliver(mapReply(4005, attack, MapTail().flag(false).bytes()));
  EXPECT_FALSE(rig.slg().GetColFleetMarch(5));
  EXPECT_FALSE(rig.slg().GetAtkFleetMarch(9));
  // The ship went first and the attack fleet second, so the entries are -5 and 9, matching kinds 2
  // and 1 on the next line.
  EXPECT_EQ(rig.removed, (std::vector<std::int32_t>{-5, 9}));
  EXPECT_EQ(rig.removedKinds, (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(rig.shown, 2);
  ASSERT_EQ(Player::player->ColonizeStationList().size(), 1u);
  EXPECT_EQ(Player::player->ColonizeStationList()[0], ship->slgColonize->colonieStation);
  EXPECT_EQ(ship->slgColonize->colonieStation->state, Player::CS_FREE);
}

// Kind 1 alone means an attack fleet. For 0 and 3 the colonize ship is removed, and the event
// announces 2, not the number received.
TEST(SlgFleets, AWithdrawalOfAnyOtherKindIsAColonyStation) {
  for (const std::int32_t kind : {0, 3}) {
    FleetRig rig;
    rig.colonize(5);
    auto removal = succeeded<Proto::LOGIC_CLIENT_REMOVE_FORMATION>();
    removal.set_uid(5);
    removal.set_formation_type(kind);
    rig.deliver(mapReply(4005, removal, MapTail().flag(false).bytes()));
    EXPECT_EQ(rig.removed, (std::vector<std::int32_t>{-5})) << kind;
    EXPECT_EQ(rig.removedKinds, (std::vector<std::int32_t>{2})) << kind;
  }
}

// A sync changes a held fleet in place, does not create an unknown one, and deletes when isdelete
// is set.
TEST(SlgFleets, AttackFleetSyncUpdatesInPlaceOrDeletes) {
  FleetRig rig;
  auto held = rig.attack(9);
  const std::shared_ptr<AtkFleet> fleet = held->slgATK;
  Proto::LOGIC_CLIENT_SYNC_FORMATION sync;
  sync.set_uid(9);
  // The fleet object must survive, since others may hold it; the new formation 54 appears in it
  // and its model is refreshed.
  rig.deliver(mapReply(4006, sync, fleetSnapshot(9, 54)));
  EXPECT_EQ(held->slgATK, fleet);
  EXPECT_TRUE(fleet->formationsDic.contains(54));
  EXPECT_EQ(rig.refreshed, std::vector<std::int32_t>{9});
  sync.set_uid(10);  // not held: the event alone
  rig.deliver(mapReply(4006, sync, fleetSnapshot(10, 54)));
  sync.set_uid(9);
  sync.set_isdelete(true);
  // A deletion carries no snapshot, so this reply without a tail is complete.
  rig.deliver(mapReply(4006, sync));
  EXPECT_FALSE(rig.slg().GetAtkFleetMarch(9));
  EXPECT_EQ(rig.removed, std::vector<std::int32_t>{9});
  EXPECT_EQ(rig.removedKinds, std::vector<std::int32_t>{1});
  // Three replies give two refresh events: the held and the unheld sync raise one each, while the
  // deletion raises the removal event instead.
  EXPECT_EQ(rig.events, (std::vector<EGameEvent>{EGameEvent::E_RefreshAtkFleet, EGameEvent::E_RefreshAtkFleet}));
  EXPECT_EQ(rig.refreshed, std::vector<std::int32_t>{9});
}

// Two uids are in play: the message's uid, 99 at first, picks what to delete, while an update or
// an addition goes by the uid inside the station record.
TEST(SlgFleets, ColonizeShipSyncDeletesUpdatesByTheRecordsUidOrAdds) {
  FleetRig rig;
  testing_support::LogCapture log;
  auto kept = rig.colonize(5);
  // A start cell different from the message's x of 4, so the check below shows whether an update
  // overwrites it.
  kept->starX = 7;
  Proto::LOGIC_CLIENT_SYNC_COLONIZESTATION sync;
  sync.set_uid(99);  // decides only a deletion
  sync.mutable_colonize_station()->set_show_id(3);
  sync.mutable_colonize_station()->set_x(4);
  sync.mutable_colonize_station()->set_y(6);
  // Record uid 5 is held, so its station takes sid 601 and the march object stays the same.
  rig.deliver(mapReply(4007, sync, MapTail().flag(false).station(601, 5).bytes()));
  EXPECT_EQ(rig.slg().GetColFleetMarch(5), kept);
  EXPECT_EQ(kept->starX, 7) << "the march keeps its cells";
  EXPECT_EQ(kept->slgColonize->colonieStation->sid, 601);
  EXPECT_EQ(kept->slgColonize->colonieStation->state, Player::CS_SLGMAP);
  // Uid 6 is not held, so a march is added at x 4, y 6, whose key is 4 * 100 + 6 = 406, and show
  // id 3 becomes the name "03".
  rig.deliver(mapReply(4007, sync, MapTail().flag(false).station(601, 6).bytes()));
  const auto added = rig.slg().GetColFleetMarch(6);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->startKey(), 406);
  EXPECT_EQ(added->fname, "03");
  // The update of ship 5 did not ask for the fleet model to be shown; the one call comes from the
  // addition.
  EXPECT_EQ(rig.shown, 1);
  // Sid 602 is not accepted: the error is logged and no march is added for uid 7.
  rig.deliver(mapReply(4007, sync, MapTail().flag(false).station(602, 7).bytes()));
  EXPECT_EQ(log.count(plat::LogLevel::Error, "ColonizeStation sid Erro:602"), 1);
  EXPECT_FALSE(rig.slg().GetColFleetMarch(7));
  sync.set_uid(5);
  sync.set_isdelete(true);
  rig.deliver(mapReply(4007, sync, MapTail().flag(false).bytes()));  // the flag alone
  EXPECT_FALSE(rig.slg().GetColFleetMarch(5));
  EXPECT_TRUE(Player::player->ColonizeStationList().empty()) << "addColonize false keeps the station off the list";
  EXPECT_EQ(rig.removedKinds, std::vector<std::int32_t>{2});
}

// The station is found in the player's list by uid and moved to the map, not copied: the march
// holds the same object, and the list ends empty.
TEST(SlgFleets, AnAddedColonizeShipLeavesThePlayersStations) {
  FleetRig rig;
  auto station = std::make_shared<ColonizeStation>();
  station->uid = 5;
  Player::player->ColonizeStationList().push_back(station);
  std::vector<bool> answers;
  auto heard = Messenger::AddListener(EGameEvent::E_SLG_SETFLEET_RSP, Listener<bool>(&rig, "set", [&](bool ok) { answers.push_back(ok); }));
  auto m = succeeded<Proto::LOGIC_CLIENT_ADD_COLONIZESTATION>();
  m.set_uid(5);
  m.mutable_colonize_station()->set_show_id(2);
  rig.deliver(mapReply(4008, m));
  // The refused reply still answers its listeners, with false, but shows no model a second time
  // and leaves the placed ship alone.
  m.mutable_result_info()->set_is_success(false);
  rig.deliver(mapReply(4008, m));
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  ASSERT_TRUE(rig.slg().GetColFleetMarch(5));
  EXPECT_EQ(rig.slg().GetColFleetMarch(5)->slgColonize->colonieStation, station);
  EXPECT_EQ(station->state, Player::CS_SLGMAP);
  EXPECT_TRUE(Player::player->ColonizeStationList().empty());
  EXPECT_EQ(rig.shown, 1);
}

// The first reply sets the count, the refill time and the retreating fleets; the second is a
// purchase that sets the count, time and coins again.
TEST(SlgFleets, TheAttackCountSetsRetreatsAndBuys) {
  FleetRig rig;
  rig.attack(9);
  auto state = succeeded<Proto::LOGIC_CLIENT_GET_FORMATION_COUNT_STATE>();
  state.set_count(2);
  state.set_time(0);
  // Fleet 9 is on the map, so it goes into state 3 with 6 seconds left and its countdown starts.
  auto* retreat = state.add_atk_fleet();
  retreat->set_sid(9);
  retreat->set_time(6);
  // An entry for a fleet that is not held has to be passed over without disturbing the others.
  state.add_atk_fleet()->set_sid(77);  // not on the map
  rig.deliver(mapReply(4520, state));
  EXPECT_EQ(rig.slg().CanUseCount, 2);
  EXPECT_EQ(rig.slg().Atk_time(), 0);
  EXPECT_EQ(rig.slg().GetAtkFleetMarch(9)->curState(), 3);
  EXPECT_FLOAT_EQ(rig.slg().GetAtkFleetMarch(9)->RepreatTime(), 6.0f);
  EXPECT_TRUE(rig.slg().GetAtkFleetMarch(9)->haveHandel2) << "the retreat counts down";
  EXPECT_EQ(rig.events, (std::vector<EGameEvent>{EGameEvent::E_SLG_REFRESHFLEET_RSP, EGameEvent::E_Onclick_AtkFleet}));
  auto bought = succeeded<Proto::LOGIC_CLIENT_ADD_FORMATION_COUNT>();
  bought.set_count(3);
  bought.set_time(50);
  bought.set_coin(140);
  rig.deliver(mapReply(4519, bought));
  // The reply's count is the new total, not an increase: 2 becomes 3, not 5.
  EXPECT_EQ(rig.slg().CanUseCount, 3);
  EXPECT_EQ(rig.slg().Atk_time(), 49) << "50, and the restarted refill countdown counts its first second at once";
  EXPECT_EQ(Player::player->Coin(), 140);
}

// These replies are raw fields after a short id, with no message in front, so a wrong read length
// would shift everything that follows.
TEST(SlgFleets, PlainRepliesSetCorpsShipsResourcesAndTheFormationType) {
  FleetRig rig;
  CorpsManager::myCorp = std::make_shared<Corps>();
  auto ship = std::make_shared<CorpsShip>();
  ship->Count(1);
  CorpsManager::myCorp->CorpShips.insert_or_assign(3, ship);
  // The byte is signed, so -2 is possible. With 0 or a negative number of pairs none is read, and
  // the pair 3, 9 that follows leaves the stock at 1.
  for (const std::int8_t n : std::initializer_list<std::int8_t>{0, -2}) {
    Corvane::Net::ByteBuffer b;
    b.writeShort(2047);
    b.writeByte(n);
    b.writeByte(3);
    b.writeByte(9);
    rig.deliver(b.byteArry());
    EXPECT_EQ(ship->Count(), 1) << int(n);
  }
  // Two pairs of key and count: 4, 7 and then 3, 9. The unknown key's count must still be
  // consumed, or 7 would be taken for the next key and ship 3 would not reach 9.
  Corvane::Net::ByteBuffer ships;
  ships.writeShort(2047);
  ships.writeByte(2);
  ships.writeByte(4);  // not the corps' ship: read and skipped
  ships.writeByte(7);
  ships.writeByte(3);
  ships.writeByte(9);
  rig.deliver(ships.byteArry());
  EXPECT_EQ(ship->Count(), 9);

  rig.deliver(plainReply(2043, MapTail().i32(500).i32(600)));
  EXPECT_EQ(Player::player->Crystal(), 500);
  EXPECT_EQ(Player::player->Metal(), 600);

  std::vector<std::string> heard;
  auto listener = Messenger::AddListener(
      EGameEvent::E_ChangeFormation_Rsp, Listener<bool, std::int32_t, std::int32_t>(&rig, "type", [&](bool ok, std::int32_t uid, std::int32_t type) {
        heard.push_back(std::to_string(ok) + "/" + std::to_string(uid) + "/" + std::to_string(type));
      }));
  // The layout is uid, type, result, and a text after a refusal. Reading a text after a success
  // would run past the end of this buffer.
  Corvane::Net::ByteBuffer ok;
  ok.writeShort(1304);
  ok.writeInt(9);
  ok.writeByte(2);
  ok.writeBool(true);  // no text follows a success
  rig.deliver(ok.byteArry());
  Corvane::Net::ByteBuffer refused;
  refused.writeShort(1304);
  refused.writeInt(9);
  refused.writeByte(3);
  refused.writeBool(false);
  refused.writeUTF("formation_locked");
  rig.deliver(refused.byteArry());
  // The listener gets result, uid and type in that order, and a refusal still reports the type
  // that was asked for, 3.
  EXPECT_EQ(heard, (std::vector<std::string>{"1/9/2", "0/9/3"}));
}

}  // namespace
}  // namespace map_tests
