/*
 * Builds fight-log entries and ship-death reports, captures them as requests and takes their bytes
 * apart again. An entry is a run of size-prefixed protobuf messages: a head and an optional body
 * for each side, then a tail that tells how it ended. The bytes do not say which message follows,
 * so a test names the expected types in order and compares short texts. BattleManager's counter
 * and mode, the replay flag and the session hooks are static, so tests set what they depend on and
 * put it back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/fightlog/FightLog.h"
#include "battle/units/FightBehavior.h"
#include "core/RandomNew.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "proto/shipDestoryInfo.pb.h"
#include "proto/validateFight.pb.h"
#include "tests/support/RequestRecorder.h"

namespace {

using testing_support::SentRequests;

// The sized records of a body, in order.
std::vector<std::string> records(const std::vector<std::uint8_t>& body) {
  std::vector<std::string> out;
  std::size_t at = 0;
  // Each record is a 4-byte size followed by that many bytes: 02 00 00 00 08 01 is one record of
  // two bytes. The loop stops when fewer than 4 bytes are left, and the comparison after it then
  // reports such a leftover tail. An empty body gives no records.
  while (at + 4 <= body.size()) {
    std::int32_t size = 0;
    std::memcpy(&size, body.data() + at, 4);
    at += 4;
    EXPECT_GE(size, 0);
    EXPECT_LE(at + std::size_t(size), body.size());
    out.emplace_back(reinterpret_cast<const char*>(body.data() + at), std::size_t(size));
    at += std::size_t(size);
  }
  EXPECT_EQ(at, body.size());
  return out;
}

template <typename M>
M as(const std::string& bytes) {
  M message;
  // Protobuf bytes do not name their type, so the caller must pick M from the record's position; a
  // wrong choice may still parse and yield default values.
  EXPECT_TRUE(message.ParseFromString(bytes));
  return message;
}

// The original and the real attack are set apart so that a test can see which of the two a message
// carries.
std::shared_ptr<Weapon> weapon(std::int16_t sid, float origin, float real) {
  auto w = std::make_shared<Weapon>();
  w->sid = sid;
  w->originAttack = origin;
  w->setRealAttack(real);
  return w;
}

// Full and current life are separate arguments, because the log must report the full one. The
// single weapon gives every such ship a base attack of 12 and a total of 15.
std::shared_ptr<Ship> ship(std::int8_t type, float life, float current) {
  auto s = std::make_shared<Ship>();
  s->type = type;
  s->life = life;
  s->setCurrentLife(current);
  s->weapons.push_back(weapon(70, 12.0f, 15.0f));
  return s;
}

// The messages of a log as short texts, the test naming their types in order: "h<kind>",
// "ship<type>/<base>/<total>/<life>", "fort<sid>/<attack>/<life>", "st<life>/<sid>",
// "ammo<sid>/<attack>", "t<boomType>".
std::vector<std::string> read(const FightLogWriter& log, const std::vector<std::string>& kinds) {
  Corvane::Net::ByteBuffer body;
  log.WriteTo(body);
  const auto recs = records(body.byteArry());
  std::vector<std::string> out;
  // A wrong number of records is reported here, and the loop then covers the shorter of the two
  // lists, so a failing entry still prints what it did contain.
  EXPECT_EQ(recs.size(), kinds.size());
  for (std::size_t i = 0; i < recs.size() && i < kinds.size(); ++i) {
    const std::string& k = kinds[i];
    if (k == "head") {
      out.push_back("h" + std::to_string(as<Proto::head>(recs[i]).kind()));
    } else if (k == "ship") {
      auto m = as<Proto::shipMsg>(recs[i]);
      out.push_back("ship" + std::to_string(m.shiptype()) + "/" + std::to_string(int(m.baseattack())) + "/" +
                    std::to_string(int(m.totalattack())) + "/" + std::to_string(int(m.totallife())));
    } else if (k == "fort") {
      auto m = as<Proto::fortMsg>(recs[i]);
      out.push_back("fort" + std::to_string(m.sid()) + "/" + std::to_string(int(m.totalattack())) + "/" +
                    std::to_string(int(m.totallife())));
    } else if (k == "station") {
      auto m = as<Proto::colonizeStationMsg>(recs[i]);
      out.push_back("st" + std::to_string(int(m.totallife())) + "/" + std::to_string(m.sid()));
    } else if (k == "ammo") {
      auto m = as<Proto::ammoMsg>(recs[i]);
      out.push_back("ammo" + std::to_string(m.sid()) + "/" + std::to_string(int(m.totalattack())));
    } else {
      // A kind that matches none of the names above is read as a tail, so a misspelt name in a
      // test ends up here.
      out.push_back("t" + std::to_string(as<Proto::tail>(recs[i]).boomtype()));
    }
  }
  return out;
}

// Fills the record of one kill. A turret can be passed as the attacker because a Fort pointer
// converts to a Ship pointer, and atkKind then tells the two apart.
BattleDataRecord kill(std::int32_t atkKind, std::shared_ptr<Ship> atk, std::int32_t defKind,
                      std::shared_ptr<Fightable> def, bool atkDie) {
  BattleDataRecord r;
  r.atkKind = atkKind;
  r.atkShip = std::move(atk);
  r.defKind = defKind;
  r.defRecord = std::move(def);
  r.atkDie = atkDie;
  return r;
}

TEST(FightLog, TheOpeningLogIsOneHeadOfKindMinusOne) {
  SentRequests sent;
  BattleManager::SendBattleData();
  ASSERT_EQ(sent.count(3006, 30), 1u);
  const auto recs = records(sent.last(3006, 30)->body);
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(as<Proto::head>(recs[0]).kind(), -1);
  EXPECT_FALSE(sent.last(3006, 30)->watched);
}

TEST(FightLog, TheSessionSendsItsOpeningThroughTheInstalledHook) {
  // The hooks are global, so a copy is kept and assigned back at the end; otherwise later tests
  // would run with the fight log installed.
  BattleSessionHooks saved = battleSessionHooks();
  FightLog::InstallFightLog();
  SentRequests sent;
  ASSERT_TRUE(battleSessionHooks().sendFightLogOpening);
  battleSessionHooks().sendFightLogOpening();
  EXPECT_EQ(sent.count(3006, 30), 1u);
  EXPECT_TRUE(battleSessionHooks().readReport);
  battleSessionHooks() = saved;
}

TEST(FightLog, KillEntriesCarryBodiesByKindFullLifeAndTheirTail) {
  auto turretRow = std::make_shared<Fort>();
  turretRow->sid = 301;
  turretRow->life = 900.0f;
  turretRow->weapons.push_back(weapon(71, 5.0f, 8.0f));
  // Its current life of 10 and its sid of 55 must both stay out of the log: the expected text
  // st5000/0 has the full life and a sid left at 0.
  auto station = std::make_shared<Fightable>();
  station->sid = 55;
  station->life = 5000.0f;
  station->setCurrentLife(10.0f);
  auto craft = ship(2, 40.0f, 40.0f);
  struct Case {
    const char* what;
    BattleDataRecord data;
    std::vector<std::string> kinds;
    std::vector<std::string> want;
  };
  // The tail follows from who fought before it follows from who died. A turret as attacker or a
  // station as target gives 0, even with atkDie set. Otherwise 1 means that the attacker died and
  // 2 that the target did. In the first case ship 3 with life 50 of 200 kills ship 4 with 1 of
  // 300, and the entry shows 200 and 300.
  const std::vector<Case> cases = {
      {"ship kills ship: full life, target tail", kill(1, ship(3, 200, 50), 1, ship(4, 300, 1), false),
       {"head", "ship", "head", "ship", "tail"}, {"h1", "ship3/12/15/200", "h1", "ship4/12/15/300", "t2"}},
      {"the attacker died", kill(1, ship(3, 200, 50), 1, ship(4, 300, 1), true),
       {"head", "ship", "head", "ship", "tail"}, {"h1", "ship3/12/15/200", "h1", "ship4/12/15/300", "t1"}},
      {"a turret kills a ship: tail 0 even with atkDie", kill(3, turretRow, 1, ship(4, 300, 1), true),
       {"head", "head", "ship", "tail"}, {"h3", "h1", "ship4/12/15/300", "t0"}},
      {"a ship on a station: its full life alone, tail 0", kill(1, ship(3, 200, 50), 4, station, false),
       {"head", "ship", "head", "station", "tail"}, {"h1", "ship3/12/15/200", "h4", "st5000/0", "t0"}},
      {"a ship on a small craft: no body", kill(1, ship(3, 200, 50), 9, craft, false),
       {"head", "ship", "head", "tail"}, {"h1", "ship3/12/15/200", "h9", "t2"}},
      {"a ship on a turret", kill(1, ship(3, 200, 50), 3, turretRow, false),
       {"head", "ship", "head", "fort", "tail"}, {"h1", "ship3/12/15/200", "h3", "fort301/8/900", "t2"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(read(FightLog::EntryFor(c.data), c.kinds), c.want) << c.what;
  }
}

TEST(FightLog, SelfDestructionAndTacticalWeaponEntries) {
  BattleDataRecord own;
  own.form = BattleDataRecord::Form::SelfDestruct;
  own.atkKind = 1;
  own.atkShip = ship(5, 120, 3);
  own.atkDie = true;
  // In a self-destruction one head has kind 0 and no body, and atkDie decides where it goes. When
  // it is true the ship is written on the attacker's side with tail 1, when it is false on the
  // target's side with tail 2.
  EXPECT_EQ(read(FightLog::EntryFor(own), {"head", "ship", "head", "tail"}),
            (std::vector<std::string>{"h1", "ship5/12/15/120", "h0", "t1"}));
  own.atkDie = false;
  EXPECT_EQ(read(FightLog::EntryFor(own), {"head", "head", "ship", "tail"}),
            (std::vector<std::string>{"h0", "h1", "ship5/12/15/120", "t2"}));

  BattleDataRecord tactics;
  tactics.form = BattleDataRecord::Form::TacticsKill;
  tactics.atkKind = 7;
  // The two attacks differ, and the expected ammo90/400 shows that the real attack is written and
  // not the original 100.
  tactics.weapon = weapon(90, 100, 400);
  tactics.defKind = 3;  // a turret gets no body from the ammunition's entry
  auto turret = std::make_shared<Fort>();
  tactics.defRecord = turret;
  EXPECT_EQ(read(FightLog::EntryFor(tactics), {"head", "ammo", "head", "tail"}),
            (std::vector<std::string>{"h7", "ammo90/400", "h3", "t2"}));
  tactics.defKind = 1;
  tactics.defRecord = ship(6, 70, 70);
  EXPECT_EQ(read(FightLog::EntryFor(tactics), {"head", "ammo", "head", "ship", "tail"}),
            (std::vector<std::string>{"h7", "ammo90/400", "h1", "ship6/12/15/70", "t2"}));

  SentRequests sent;
  // Called without a target, the weapon's log keeps its four-record shape: the target's head has
  // kind 0 and the tail is 0.
  BattleManager::SendBattleData(7, weapon(91, 1, 250));
  ASSERT_EQ(sent.count(3006, 30), 1u);
  const auto recs = records(sent.last(3006, 30)->body);
  ASSERT_EQ(recs.size(), 4u);
  EXPECT_EQ(as<Proto::ammoMsg>(recs[1]).sid(), 91);
  EXPECT_EQ(as<Proto::head>(recs[2]).kind(), 0);
  EXPECT_EQ(as<Proto::tail>(recs[3]).boomtype(), 0);
}

ShipDieRecord death(BattleCamp camp, std::int32_t form) {
  ShipDieRecord d;
  d.camp = static_cast<std::int32_t>(camp);
  d.attacker = camp == BattleCamp::Attacker;
  // The form picks what follows the head in a report: 1 gives a fleet cell, 2 a message with the
  // formation's uid, and 0 the head alone.
  d.form = form;
  d.formationUid = 77;
  d.bldType = 6;
  // The cell is sent in another order than it is stored: l becomes x, w becomes y and h becomes z,
  // so h 2, l 0, w 1 arrives as 0, 1, 2.
  d.h = 2;
  d.l = 0;
  d.w = 1;
  d.shipType = 9;
  d.position = {1.5f, -2.0f, 3.25f};
  return d;
}

struct ShipDieBody {
  Proto::destoryHead head;
  std::vector<std::string> rest;
};

// Splits a report into its head and whatever records follow. An empty body gives a default head,
// so the index check fails instead of reading past the end.
ShipDieBody shipDie(const testing_support::RecordedRequest& r) {
  auto recs = records(r.body);
  ShipDieBody out;
  if (recs.empty()) return out;
  out.head = as<Proto::destoryHead>(recs[0]);
  out.rest.assign(recs.begin() + 1, recs.end());
  return out;
}

TEST(FightLog, ShipDeathReportsCountBoomIndexAndNameTheirSideAndCell) {
  // The counter is static and goes up before it is written, so starting from 0 the three ship
  // deaths carry 1, 2 and 3.
  BattleManager::boomIndex = 0;
  BattleManager::battleMode = BattleType::PVP;
  // 4242 is 0x1092, which the station's report below shows as the bytes 92 10 00 00.
  RandomNew::seed(4242);
  SentRequests sent;
  FightLog::SendShipDie(death(BattleCamp::Defender, 1));
  // This report reads the counter without raising it: it carries 1, and the attacker's death after
  // it gets 2.
  BattleManager::sendColonizeShipDie(2, true);
  FightLog::SendShipDie(death(BattleCamp::Attacker, 2));
  // The mode is changed between reports because the boom type depends on it: a dead defender is 2
  // under PVP and 3 here.
  BattleManager::battleMode = BattleType::AtkFleet_Drill;
  FightLog::SendShipDie(death(BattleCamp::Defender, 0));
  // Put back before the first assertion, since a failed ASSERT leaves the test at once and would
  // skip a later reset.
  BattleManager::battleMode = BattleType::NONE;

  ASSERT_EQ(sent.sent.size(), 4u);
  const ShipDieBody first = shipDie(sent.sent[0]);
  EXPECT_EQ(first.head.boomindex(), 1);
  EXPECT_EQ(first.head.boomtype(), 2);
  EXPECT_FALSE(first.head.attacker());
  EXPECT_EQ(first.head.formationtype(), 1);
  ASSERT_EQ(first.rest.size(), 1u);
  const auto cell = as<Proto::FleetShipBoomMsg>(first.rest[0]);
  EXPECT_EQ(cell.x(), 0);
  EXPECT_EQ(cell.y(), 1);
  EXPECT_EQ(cell.z(), 2);
  EXPECT_EQ(cell.buildingtype(), 6);
  EXPECT_EQ(cell.shiptype(), 9);
  EXPECT_FLOAT_EQ(cell.locz(), 3.25f);

  // The station's report between carries the count so far and the battle seed.
  const auto& station = sent.sent[1];
  EXPECT_EQ(station.subId, 13);
  // One byte for the first argument, 2, then the seed and the counter as 4-byte integers with the
  // low byte first, and last the flag as 1.
  EXPECT_EQ(station.body, (std::vector<std::uint8_t>{2, 0x92, 0x10, 0, 0, 1, 0, 0, 0, 1}));

  const ShipDieBody second = shipDie(sent.sent[2]);
  EXPECT_EQ(second.head.boomindex(), 2);
  EXPECT_EQ(second.head.boomtype(), 1);
  ASSERT_EQ(second.rest.size(), 1u);
  EXPECT_EQ(as<Proto::ColoShipBoomMsg>(second.rest[0]).uid(), 77);

  const ShipDieBody third = shipDie(sent.sent[3]);
  EXPECT_EQ(third.head.boomindex(), 3);
  EXPECT_EQ(third.head.boomtype(), 3) << "a defender in an attack-fleet mode";
  EXPECT_TRUE(third.rest.empty()) << "another formation type sends the head alone";
  BattleManager::boomIndex = 0;
}

TEST(FightLog, NothingIsReportedWhileARecordIsReplayed) {
  SentRequests sent;
  // The flag is static, so it is cleared again before the checks and covers just the calls in
  // between.
  BattleSceneBehaviour::inReplayMode = true;
  BattleManager::boomIndex = 0;
  BattleManager::SendBattleData();
  BattleManager::SendBattleData(1, ship(3, 1, 1), 1, ship(4, 1, 1), false);
  BattleManager::SendBattleData(7, weapon(1, 1, 1));
  FightLog::SendShipDie(death(BattleCamp::Defender, 1));
  BattleManager::sendAttackShipDie(1, 2, 3, 4, 5, {});
  BattleManager::sendEnemyShipDie(1, 2, 3, 4, 5, {});
  BattleManager::sendDefendShipDie(8);
  BattleManager::sendColonizeShipDie(1, false);
  BattleSceneBehaviour::inReplayMode = false;
  EXPECT_TRUE(sent.sent.empty());
  // Counting a replayed death would give the next real one a number too high.
  EXPECT_EQ(BattleManager::boomIndex, 0) << "a replayed death does not count";
}

TEST(FightLog, PlainShipDeathsWriteTheCellAndLocalPosition) {
  SentRequests sent;
  BattleManager::sendAttackShipDie(6, 1, 2, 3, 0x0102, {1.0f, 0.0f, -1.0f});
  BattleManager::sendEnemyShipDie(6, 1, 2, 3, 0x0102, {1.0f, 0.0f, -1.0f});
  BattleManager::sendDefendShipDie(0x0A0B0C0D);
  ASSERT_EQ(sent.sent.size(), 3u);
  // Four single bytes come first, then 0x0102 as two bytes with the low one in front, then three
  // 4-byte floats: 1 is 00 00 80 3F and -1 is 00 00 80 BF. Together that is 4 + 2 + 12 = 18 bytes.
  const std::vector<std::uint8_t> cell = {6, 1, 2, 3, 0x02, 0x01, 0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0x80, 0xBF};
  EXPECT_EQ(sent.sent[0].subId, 3);
  EXPECT_EQ(sent.sent[0].body, cell);
  // The attacker's and the enemy's reports have the same body, and the sub id alone tells the
  // receiver whose ship died.
  EXPECT_EQ(sent.sent[1].subId, 22);
  EXPECT_EQ(sent.sent[1].body, cell);
  EXPECT_EQ(sent.sent[2].body, (std::vector<std::uint8_t>{0x0D, 0x0C, 0x0B, 0x0A}));
}

}  // namespace
