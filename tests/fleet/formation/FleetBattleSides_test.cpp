// The battle replies that ready, start and end a battle, read into the real side
// records, with the fleet's managers keeping drill sets, stations and the turret flag.
#include "fleet/formation/FleetBattleSides.h"

#include <gtest/gtest.h>

#include "battle/raid/CorpsBossManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/RandomNew.h"
#include "core/tables/rows/UnitServices.h"
#include "fleet/defend/DefendManager.h"
#include "tests/fleet/formation/FleetRig.h"
#include "tests/support/Harness.h"

namespace {

using namespace fleet_tests;

// The tests' station fight block: its current life (kept, or set at once) and whether it reads.
void writeStationFight(ByteBuffer& b, float life, bool known = true) {
  b.writeFloat(life);
  b.writeBool(known);
}

// Station block: ships by type, uid, row id, fight block, maximum life.
void writeStationBlock(ByteBuffer& b, std::int32_t uid, std::int16_t sid, float life, float maxLife) {
  // The order is the wire order. The maximum life comes after the fight block, so a reader knows
  // the current life first and can raise a smaller maximum to it.
  writeFleetShips(b, {FleetShipEntry{}});
  b.writeInt(uid);
  b.writeShort(sid);
  writeStationFight(b, life);
  b.writeFloat(maxLife);
}

// Fleet block: uid and formations with type, then the ships by key.
void writeFleetBlock(ByteBuffer& b, std::int32_t uid) {
  writeFleetWithUid(b, uid, {FormationRecord::filled(52, 1, 4)}, 2);
  writeFleetShipsByTrack(b, {{52, FleetShipEntry{}}});
}

// The two kinds say which block follows for each side: 1 is a fleet block, 2 a station block, and
// with 0 no block follows. The names and the rank 6 end up on the defender.
void writeBattleReadyHead(ByteBuffer& b, std::int32_t mode, std::int32_t attackerKind, std::int32_t defenderKind) {
  b.writeInt(mode);
  b.writeInt(1234);
  b.writeUTF("Role");
  b.writeUTF("Corps");
  b.writeInt(6);
  b.writeInt(attackerKind);
  b.writeInt(defenderKind);
}

class BattleReplies : public ::testing::Test {
 protected:
  BattleReplies() {
    InstallFleetBattleSides();
    // Unlike the hook in the AtkFleet tests, this one fills curlife in both modes. With immediate
    // false the full life is left alone, so the later step that compares it with the maximum life
    // decides the outcome.
    AtkFleet::readStationFight = [](ByteBuffer& b, ColonizeStation& station, bool immediate) {
      station.curlife = b.readFloat();
      if (immediate) {
        station.life = station.curlife;
        station.setCurrentLife(station.curlife);
      }
      return b.readBool();
    };
    // Counts instead of readying a real battle. The lambda holds this, so the destructor must
    // clear the hooks before the fixture goes away.
    battleSessionHooks().battleReady = [this] { ++readied; };
    // These are static and outlive a test. A station left from the previous one would otherwise
    // satisfy or spoil the pointer comparisons.
    DefendManager::attackStation.reset();
    DefendManager::defendStation.reset();
    DefendManager::isTurret = false;
    // The tests in this fixture check their requests through this recorder. It is installed in the
    // constructor body, after the rig with its own recorder has been built.
    requests.install();
  }
  ~BattleReplies() override {
    battleSessionHooks() = {};
    DefendManager::attackStation.reset();
    DefendManager::defendStation.reset();
    DefendManager::isTurret = false;
    Messenger::ResetForTests();
  }

  // Delivers the body to the handler and checks that it read all of it.
  void deliver(void (*handler)(ByteBuffer&), const ByteBuffer& body) {
    // Works on a fresh readable buffer, so one body can be delivered several times, as the refusal
    // test does with four handlers.
    ByteBuffer in = readable(body);
    handler(in);
    EXPECT_EQ(in.remaining(), 0);
  }

  // Readying fades the screen, which needs a running engine.
  Harness harness;
  // Declared after harness: members are destroyed in reverse order, so the rig's final reset still
  // runs with the harness in place.
  FleetRig rig;
  RequestRecorder requests;
  int readied = 0;
};

TEST_F(BattleReplies, BattleReadyOverSetsTheShapeAndTheStationsFromTheTwoKinds) {
  struct Case {
    std::int32_t attackerKind, defenderKind;
    ColonizeAttackState shape;
    int defenderStationState;  // -1: no station on the defender
  };
  // The shape follows the attacker first. A station attacking a fleet is ColonizeAttack, a station
  // attacking a station is DoubleColonizeAttack, and a fleet attacking a station stays None. The
  // last column is the colonizeState expected on the defender's station, 1 only when both sides
  // are stations.
  const Case cases[] = {
      {2, 1, ColonizeAttackState::ColonizeAttack, -1},
      {1, 2, ColonizeAttackState::None, 0},
      {2, 2, ColonizeAttackState::DoubleColonizeAttack, 1},
  };
  for (const Case& c : cases) {
    // Shows the pair of kinds as two digits in a failure message: 21, 12 or 22.
    SCOPED_TRACE(c.attackerKind * 10 + c.defenderKind);
    ByteBuffer body;
    writeBattleReadyHead(body, int(BattleType::RANK), c.attackerKind, c.defenderKind);
    auto side = [&body](std::int32_t kind) {
      if (kind == 2) writeStationBlock(body, 88, 501, 2000.0f, 3000.0f);
      if (kind == 1) writeFleetBlock(body, 41);
    };
    // The attacker's block comes before the defender's. A swapped order would only show in the
    // first two cases, where the blocks differ in kind.
    side(c.attackerKind);
    side(c.defenderKind);
    // The counter keeps running across the cases, so each one compares with the value just before
    // its own reply.
    const int before = readied;
    deliver(&BattleManager::BATTLE_READY_OVER, body);
    EXPECT_EQ(readied, before + 1);
    EXPECT_EQ(BattleManager::battleMode, BattleType::RANK);
    EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_READY);
    EXPECT_EQ(BattleManager::colonizeState, c.shape);
    const AtkFleet& attacker = *BattleManager::attacker();
    const AtkFleet& defender = *BattleManager::defender();
    if (c.attackerKind == 2) {
      ASSERT_TRUE(attacker.guard);
      EXPECT_EQ(attacker.guard->colonizeState, 1);
      EXPECT_EQ(attacker.guard->uid, 88);
      // DefendManager and the fleet share one station object, so damage applied through either is
      // visible in both.
      EXPECT_EQ(DefendManager::attackStation, attacker.guard);
    } else {
      EXPECT_EQ(attacker.uid, 41);
    }
    if (c.defenderStationState >= 0) {
      ASSERT_TRUE(defender.guard);
      EXPECT_EQ(defender.guard->colonizeState, c.defenderStationState);
      EXPECT_EQ(DefendManager::defendStation, defender.guard);
    } else {
      EXPECT_EQ(defender.guard, nullptr);
      EXPECT_EQ(defender.formationType, 2);
    }
    // The names and rank from the head are set on the defender for both kinds of block.
    EXPECT_EQ(defender.roleName, "Role");
    EXPECT_EQ(defender.corps, "Corps");
    EXPECT_EQ(defender.rankSid, 6);
  }

  // Kinds 0: both sides stay as they were, and the battle is readied all the same.
  const auto attacker = BattleManager::attacker();
  const auto defender = BattleManager::defender();
  ByteBuffer body;
  writeBattleReadyHead(body, int(BattleType::RANK), 0, 0);
  deliver(&BattleManager::BATTLE_READY_OVER, body);
  EXPECT_EQ(BattleManager::attacker(), attacker);
  EXPECT_EQ(BattleManager::defender(), defender);
  // Three readied cases from the loop plus this reply.
  EXPECT_EQ(readied, 4);
  // The last case left DoubleColonizeAttack behind, so None shows that the shape is worked out
  // anew for each reply, even when no side is read.
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::None);
}

// The ready reply of a boss battle comes before the battle scene is readied: its units
// are read with the damage they bring.
TEST_F(BattleReplies, ABossBattlesReadyReplyReadsItsUnitsWithTheirDamage) {
  InstallCorpsBossManager();
  // The scene state is set to BATTLE_END on purpose: the ship's damage must be read correctly
  // because of the mode in the head, without relying on the state a running battle would have.
  BattleManager::sceneState = BattleState::BATTLE_END;
  ByteBuffer body;
  writeBattleReadyHead(body, int(BattleType::BOSS_BATTLE), 1, 1);
  writeFleetBlock(body, 41);
  FleetShipEntry hurt;
  // Below the 1000 of the ship's row. The two life checks at the end can tell the maximum from the
  // current value only because these numbers differ.
  hurt.stats.life = 800.0f;
  writeFleetWithUid(body, 42, {FormationRecord::filled(52, 1, 4)}, 2);
  writeFleetShipsByTrack(body, {{52, hurt}});
  deliver(&BattleManager::BATTLE_READY_OVER, body);
  const AtkFleet& defender = *BattleManager::defender();
  // Asserted rather than expected, because the next line dereferences begin().
  ASSERT_EQ(defender.ships.size(), 1u);
  const Ship& ship = *defender.ships.begin()->second;
  EXPECT_FLOAT_EQ(ship.life, 1000.0f) << "the row's life stays the maximum";
  EXPECT_FLOAT_EQ(ship.CurrentLife(), 800.0f);
  // Process-wide values are put back so that a later test doesn't start inside a boss battle.
  unitServices().inBossBattle = {};
  BattleManager::battleMode = BattleType::NONE;
  BattleManager::sceneState = BattleState::BATTLE_END;
}

TEST_F(BattleReplies, AStationBlockRaisesItsMaximumLifeToTheKeptLifeAndAMissingRowReportsOnce) {
  ByteBuffer body;
  body.writeBool(true);
  body.writeInt(55);
  // A kept life of 4000 exceeds the maximum of 3500, so both values become 4000. The second
  // station has 1000 of 3500, which is consistent, and keeps both numbers.
  writeStationBlock(body, 1, 501, 4000.0f, 3500.0f);
  writeStationBlock(body, 2, 501, 1000.0f, 3500.0f);
  deliver(&BattleManager::GET_COLONIZE_ATTACKDOUBLE_BACK, body);
  const ColonizeStation& raised = *BattleManager::attacker()->guard;
  EXPECT_FLOAT_EQ(raised.life, 4000.0f);
  EXPECT_FLOAT_EQ(raised.CurrentLife(), 4000.0f);
  const ColonizeStation& kept = *BattleManager::defender()->guard;
  EXPECT_FLOAT_EQ(kept.life, 3500.0f);
  EXPECT_FLOAT_EQ(kept.CurrentLife(), 1000.0f);
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::DoubleColonizeAttack);
  EXPECT_EQ(RandomNew::seed(), 55);

  // An unknown row: one serialize error and no station; its fight block and life are
  // skipped, so the defender after it is read whole.
  ByteBuffer missing;
  missing.writeBool(true);
  missing.writeInt(55);
  // Row 999 isn't in the table. The block has no length field, so the reader must still consume
  // its remaining values one by one to find the start of the defender.
  writeStationBlock(missing, 3, 999, 1000.0f, 3500.0f);
  writeFleetBlock(missing, 12);
  deliver(&BattleManager::GET_COLONIZE_ATTACK_BACK, missing);
  EXPECT_EQ(requests.count(3006, 31), 1u);
  // The reply before this one gave the attacker a station, so the null also shows that the old one
  // isn't carried over.
  EXPECT_EQ(BattleManager::attacker()->guard, nullptr);
  EXPECT_EQ(BattleManager::defender()->uid, 12);
  // Guards the index access below, which would be undefined on a shorter vector.
  ASSERT_GE(rig.manager->DrillFleets.size(), 2u);
  EXPECT_TRUE(rig.manager->DrillFleets[1].contains(52)) << "the defender's formations are the drill set's";
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::ColonizeAttack);
}

TEST_F(BattleReplies, RefusalsChangeOnlyWhatEachReplySays) {
  // State and mode are set to values that differ from the ones a refusal resets to, so an
  // untouched value and a reset value can be told apart.
  BattleManager::sceneState = BattleState::BATTLE_REQ;
  BattleManager::battleMode = BattleType::STUDY;
  ByteBuffer refused;
  refused.writeBool(false);
  refused.writeUTF("no_rival");
  deliver(&BattleManager::GET_STUDYFIGHT_PLAYER_RECV_COMMAND, refused);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_REQ);
  EXPECT_EQ(BattleManager::battleMode, BattleType::STUDY);
  // A refused revenge falls back to BATTLE_END and NONE, while the study refusal above left both
  // as they were.
  deliver(&BattleManager::GET_REVENGE_PLAYER_RECV_COMMAND, refused);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  // Set again because the revenge refusal has already ended the scene, and the next check would
  // otherwise pass without the handler doing anything.
  BattleManager::sceneState = BattleState::BATTLE_REQ;
  deliver(&BattleManager::GET_FIELD_FIGHT_INFO, refused);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_EQ(readied, 0);

  // 1542 clears the turret flag even when refused.
  DefendManager::isTurret = true;
  deliver(&BattleManager::Get_FormationBack, refused);
  EXPECT_FALSE(DefendManager::isTurret);
}

TEST_F(BattleReplies, ARandomOpponentIsReadiedWithItsHonoursAndAnnounced) {
  int heard = 0;
  // The handle is declared after the counter it writes to, so it is destroyed first and the
  // listener can't touch a dead local.
  auto handle = Messenger::AddListener(EGameEvent::E_GET_RANDOM_PLAYER_RECV_COMMAND, Listener<>(this, "heard", [&heard] { ++heard; }));
  ByteBuffer body;
  // The random seed, followed by the player's own metal. Both precede the opponent's data and are
  // checked at the end as 77 and 9000.
  body.writeInt(77);
  body.writeInt(9000);
  // The PvP layout: the defending player's owner, rank, resources, ships and station.
  DefendPlayerLayout pvp;
  pvp.stationSid = 501;
  writeDefendPlayer(body, pvp, [](ByteBuffer& b) { writeStationFight(b, 100.0f); });
  // Honour for a win and for a loss, as signed shorts. The negative value would come out as 65532
  // if it were read as unsigned.
  body.writeShort(15);
  body.writeShort(-4);
  body.writeUTF("Guild");
  ByteBuffer in = readable(body);
  BattleManager::GET_RANDOM_PLAYER_RECV_COMMAND(in);
  ASSERT_TRUE(BattleManager::defender());
  EXPECT_EQ(BattleManager::defender()->winHonor, 15);
  EXPECT_EQ(BattleManager::defender()->loseHonor, -4);
  EXPECT_EQ(BattleManager::defender()->corps, "Guild");
  EXPECT_EQ(Player::player->Metal(), 9000);
  EXPECT_EQ(RandomNew::seed(), 77);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_READY);
  EXPECT_EQ(readied, 1);
  EXPECT_EQ(heard, 1);
}

TEST_F(BattleReplies, TheFightStartReadsTheAttackerAndARefusedStartEndsWithoutAReport) {
  int starts = 0;
  int ends = 0;
  auto start = Messenger::AddListener(EGameEvent::E_BattleStart, Listener<>(this, "start", [&starts] { ++starts; }));
  auto end = Messenger::AddListener(EGameEvent::E_BattleEnd, Listener<>(this, "end", [&ends] { ++ends; }));
  BattleManager::battleMode = BattleType::STUDY;
  ByteBuffer body;
  body.writeBool(true);
  body.writeByte(1);
  AttackPlayerLayout attack;
  attack.formations = {FormationRecord::filled(52, 1, 4)};
  writeAttackPlayer(body, attack);
  // The formation type comes after the whole attacker block, not inside it, and is stored on the
  // attacker afterwards.
  body.writeByte(3);
  deliver(&BattleManager::FIGHT_RECV_COMMAND, body);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_IN_BATTLE);
  ASSERT_TRUE(BattleManager::attacker());
  EXPECT_EQ(BattleManager::attacker()->uid, -1);
  EXPECT_EQ(BattleManager::attacker()->formationType, 3);
  EXPECT_EQ(starts, 1);

  // The selected formation's ships: the master mode sends one.
  BattleManager::SelectFleetIndex(0);
  EXPECT_EQ(BattleManager::GetSelFormationShipRemain(), 4);
  EXPECT_FALSE(BattleManager::CheckFleetSendOver());
  BattleManager::SetFormationMasterMode(0, true);
  // The formation has 4 ships and master mode is on, so one is sent. The body is the formation
  // index 0 and the number 1.
  BattleManager::SendFleetJumpToServer(BattleManager::GetSelFormationMasterMode());
  EXPECT_EQ(requests.last(3006, 14)->body, (std::vector<std::uint8_t>{0, 1}));
  // Without master mode the rest goes at once: 4 - 1 = 3. Nothing remains after that, which is why
  // CheckFleetSendOver turns true only now.
  BattleManager::SendFleetJumpToServer(false);
  EXPECT_EQ(requests.last(3006, 14)->body, (std::vector<std::uint8_t>{0, 3}));
  EXPECT_TRUE(BattleManager::CheckFleetSendOver());

  // The refusal arrives while a battle is running, so it has real state to undo: the selection
  // returns to -1 and the end event is sent once. The start counter must stay at 1.
  ByteBuffer refused;
  refused.writeBool(false);
  refused.writeUTF("battle_busy");
  deliver(&BattleManager::FIGHT_RECV_COMMAND, refused);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  EXPECT_EQ(BattleManager::battleReport(), nullptr);
  EXPECT_EQ(BattleManager::SelectFleetIndex(), -1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(starts, 1);
}

TEST_F(BattleReplies, AnAttackFleetDrillReadsBothSidesIntoTheDrillSets) {
  ByteBuffer body;
  body.writeBool(true);
  body.writeInt(31);
  body.writeUTF("Enemy");
  body.writeUTF("Band");
  // In this reply the defender comes first and the attacker second, the reverse of the ready and
  // colonize replies. The different tracks, 53 and 52, would expose a swap.
  writeFormationsWithType(body, {FormationRecord::filled(53, 1, 2)}, 4);
  writeFleetShipsByTrack(body, {{53, FleetShipEntry{}}});
  writeFormationsWithType(body, {FormationRecord::filled(52, 1, 5)}, 1);
  writeFleetShipsByTrack(body, {{52, FleetShipEntry{}}});
  deliver(&BattleManager::AtkFleetDrill_Rsp, body);
  EXPECT_EQ(BattleManager::battleMode, BattleType::AtkFleet_Drill);
  EXPECT_EQ(BattleManager::defender()->roleName, "Enemy");
  EXPECT_EQ(BattleManager::defender()->formationType, 4);
  EXPECT_EQ(BattleManager::attacker()->formationType, 1);
  // Drill set 1 belongs to the defender and set 0 to the attacker.
  EXPECT_TRUE(rig.manager->DrillFleets[1].contains(53));
  EXPECT_TRUE(rig.manager->DrillFleets[0].contains(52));
  EXPECT_EQ(readied, 1);
}

}  // namespace
