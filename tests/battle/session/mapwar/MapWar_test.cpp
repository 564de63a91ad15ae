/*
 * Exercises the map war side of a battle session: the blood report built from ships or from a
 * station, the bytes of the outgoing requests, the setup of both sides from a ready reply, and the
 * end report. Where game state would be needed, the tests fill mapWarServices(), a process-wide
 * table of hooks; MapStage records what ApplyReady asks of it, and the end and time replies go
 * through GeneralManager's handlers by number. The hook table and the BattleManager statics
 * outlive a test, so whatever a test sets there has to be put back for the next one.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/mapwar/MapWarBlood.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "battle/session/station/ColonizeFight.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/RandomNew.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Units.h"
#include "platform/sim/BattleRandom.h"
#include "player/BattleReport.h"
#include "player/Player.h"
#include "player/fleets/AtkFleet.h"
#include "player/fleets/CombatUnit.h"
#include "tests/battle/session/mapwar/FormationShips.h"
#include "tests/support/BattleRig.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/SnapshotWriter.h"

namespace {

// What the hooks below record of one side.
struct StageSide {
  bool station = false;
  std::int8_t formationType = 0;
  // Starts as a word no hook supplies, so a corps that was never set differs from one set to an
  // empty name.
  std::string corps = "unset";
  std::string roleName;
  std::int32_t metal = 0;
  std::vector<std::string> blocks;
};

using testing_support::Bytes;

using testing_support::over;

TEST(MapWarBlood, FormationsGroupByIndexInFirstMetOrderAndTheShapeChoosesTheLists) {
  testing_support::BattleRig rig;
  // No station is assigned in this test, so even in the ColonizeDefend state the report falls back
  // to formation lists and sync_type 2. The station test below uses the same state with a station
  // and gets 1.
  BattleManager::colonizeState = ColonizeAttackState::ColonizeDefend;
  auto ship = [&](const char* name, BattleCamp camp, std::int32_t index, std::int8_t h, float life) -> ShipBehaviour& {
    return mapwar_testing::formationShip(rig, name, camp, index, h, life);
  };
  ship("a", BattleCamp::Attacker, 2, 2, 100);
  ship("b", BattleCamp::Attacker, 5, 3, 200);
  ship("c", BattleCamp::Attacker, 2, 4, 300);
  // The flagged craft is an attacker at index 9, yet only the groups 2 and 5 are expected: it must
  // neither join a group nor open one.
  ship("craft", BattleCamp::Attacker, 9, 1, 10).isFlivver = true;
  ship("d", BattleCamp::Defender, 1, 0, 50);

  const SyncShipBlood report = MapWarBlood::Build();
  EXPECT_EQ(report.sync_type, 2);
  EXPECT_FALSE(report.colonize_station.has_value());
  EXPECT_FALSE(report.atk_colonize_station.has_value());
  ASSERT_EQ(report.atk_formation_manager.size(), 2u);
  const FormationBlood& first = report.atk_formation_manager[0];
  EXPECT_EQ(first.formation, 2);
  ASSERT_EQ(first.ship.size(), 2u) << "the ships of index 2 around one of index 5 share a group";
  // Within a group the ships keep the order in which they were met: a with 100 comes first, then c
  // with 300.
  EXPECT_FLOAT_EQ(first.ship[1].blood, 300.0f);
  // The three coordinates differ, so swapped axes would show.
  EXPECT_EQ(first.ship[0].x, 2);
  EXPECT_EQ(first.ship[0].y, 3);
  EXPECT_EQ(first.ship[0].z, 4);
  EXPECT_EQ(report.atk_formation_manager[1].formation, 5);
  ASSERT_EQ(report.def_formation_manager.size(), 1u);
  EXPECT_EQ(report.def_formation_manager[0].ship.size(), 1u);

  // Sent only through the map schema's encoder, watched under 3021 and 29.
  struct Sent {
    std::int16_t main = 0;
    std::int32_t sub = 0;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Sent> sent;
  SetGameRequestSender([&](Corvane::Net::ByteBuffer& b, std::int16_t main, std::int32_t sub) {
    sent.push_back({main, sub, b.byteArry()});
  });
  {
    // Without an encoder the report is dropped with a log line; no empty packet goes out.
    testing_support::LogCapture log;
    MapWarBlood::SendSLGBlood();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(log.contains("no encoder installed"));
  }
  // The body's length repeats sync_type, so a report of type 2 becomes two bytes and the size
  // field can be checked against it.
  MapWarBlood::encode = [](const SyncShipBlood& r) { return std::string(std::size_t(r.sync_type), 'x'); };
  MapWarBlood::SendSLGBlood();
  // Both are cleared before the ASSERT, which leaves the test on failure; the sender holds a
  // reference to the local vector.
  MapWarBlood::encode = {};
  SetGameRequestSender({});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].main, 3021);
  EXPECT_EQ(sent[0].sub, 29);
  // The packet opens with 0xBE 0x0B, which is 3006 in little-endian order, not the 3021 handed to
  // the sender as the number to watch. Then come the sub-id 29, the body size 2 as four bytes, and
  // the body.
  EXPECT_EQ(sent[0].bytes, (std::vector<std::uint8_t>{0xBE, 0x0B, 29, 2, 0, 0, 0, 'x', 'x'}));
  BattleManager::colonizeState = ColonizeAttackState::None;
}

TEST(MapWarBlood, AStationReportsItsShipsAndGuardsStillPresent) {
  testing_support::BattleRig rig;
  plat::GameObject& object = rig.harness().engine().CreateObject("station");
  ColonizeFight& station = object.AddComponent<ColonizeFight>();
  testing_support::UnitSetup setup;
  setup.life = 500.0f;
  auto& kept = rig.Ship("kept", BattleCamp::Defender, setup);
  // Ships are reported by formationUid and guards by their own uid, so the two ids differ here.
  kept.formationUid = 31;
  auto& gone = rig.Ship("gone", BattleCamp::Defender, setup);
  auto& guard = rig.Guard("guard", BattleCamp::Defender, setup);
  guard.uid = 9;
  station.fightShips = {kept, gone};
  station.fightGuards = {guard};
  // The destroyed ship stays in fightShips. After one frame Build has to skip it, which leaves one
  // ship in the report.
  plat::Destroy(gone.gameObject());
  rig.harness().frames(1);
  BattleSceneBehaviour::defenderColonizeShip = plat::Ref<plat::Behaviour>(station);
  BattleManager::colonizeState = ColonizeAttackState::ColonizeDefend;
  const SyncShipBlood report = MapWarBlood::Build();
  // The report is already built as a value, so the statics can be put back before the checks. The
  // station belongs to the rig's engine and must not stay referenced after the test.
  BattleSceneBehaviour::defenderColonizeShip = nullptr;
  BattleManager::colonizeState = ColonizeAttackState::None;
  EXPECT_EQ(report.sync_type, 1);
  EXPECT_TRUE(report.def_formation_manager.empty()) << "a defending station reports as a station";
  ASSERT_TRUE(report.colonize_station.has_value());
  ASSERT_EQ(report.colonize_station->ship.size(), 1u);
  EXPECT_EQ(report.colonize_station->ship[0].uid, 31);
  EXPECT_FLOAT_EQ(report.colonize_station->ship[0].blood, 500.0f);
  ASSERT_EQ(report.colonize_station->guard.size(), 1u);
  EXPECT_EQ(report.colonize_station->guard[0].uid, 9);
}

TEST(MapWarRequests, ReplayKindAndStationLifeWhichAReplayDoesNotSend) {
  testing_support::SentRequests sent;
  MapWarBattles::SendSLGReplay(0, 0x0102030405060708);
  MapWarBattles::SendSLGReplay(44, 1);
  BattleSceneBehaviour::inReplayMode = true;
  // A replay must not report station life to the server. The value 10 differs from the 1 sent
  // below, so the recorded bytes show which call got through.
  MapWarBattles::SendSynColonizeHp(10.0f, true);
  BattleSceneBehaviour::inReplayMode = false;
  MapWarBattles::SendSynColonizeHp(1.0f, false);
  MapWarBattles::SlgRequest(1, 2, 3, 4);  // no encoder: not sent
  mapWarServices().encodeRequest = [](std::int32_t type, std::int32_t uid, std::int32_t x, std::int32_t y) {
    return std::string{char(type), char(uid), char(x), char(y)};
  };
  MapWarBattles::SlgRequest(1, 2, 3, 4);
  mapWarServices().encodeRequest = {};
  // Six calls give four packets: the station life from the replay and the request made without an
  // encoder are missing.
  ASSERT_EQ(sent.sent.size(), 4u);
  EXPECT_EQ(sent.sent[3].subId, 27);
  EXPECT_TRUE(sent.sent[3].watched);
  // The encoded message follows its size, 4, written as a four-byte little-endian integer.
  EXPECT_EQ(sent.sent[3].body, (std::vector<std::uint8_t>{4, 0, 0, 0, 1, 2, 3, 4}));
  // The first argument picks the leading byte: 0 gives 5 and 44 gives 6. The 64-bit id follows,
  // lowest byte first.
  EXPECT_EQ(sent.sent[0].body, (std::vector<std::uint8_t>{5, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(sent.sent[1].body[0], 6);
  EXPECT_EQ(sent.sent[2].subId, 20);
  // 1.0f is 0x3F800000, so its little-endian bytes are 0, 0, 0x80, 0x3F; the last byte is the
  // false flag.
  EXPECT_EQ(sent.sent[2].body, (std::vector<std::uint8_t>{0, 0, 0x80, 0x3F, 0}));
  EXPECT_FALSE(sent.sent[2].watched);
}

TEST(MapWarReplies, SizedPartsMustFitTheBytesLeft) {
  std::vector<std::uint8_t> storage;
  // The size 2 covers only 7 and 8; the 9 must stay in the buffer for whoever reads next.
  auto exact = over(Bytes().i32(2).u8(7).u8(8).u8(9));
  auto part = MapWarBattles::ReadSizedPart(exact, storage);
  EXPECT_EQ(std::vector<std::uint8_t>(part.begin(), part.end()), (std::vector<std::uint8_t>{7, 8}));
  EXPECT_EQ(exact.remaining(), 1);
  // One size is negative, one is a single byte more than the two left, and the largest would
  // overflow a signed 32-bit sum with the position. In each case the buffer must stand where it
  // did before the size was read.
  for (std::int32_t size : {-1, 3, 0x7FFFFFFF}) {
    auto bad = over(Bytes().i32(size).u8(1).u8(2));
    EXPECT_THROW(MapWarBattles::ReadSizedPart(bad, storage), Corvane::Net::ByteBufferError) << size;
    EXPECT_EQ(bad.position(), 0) << size;
  }
  // A size of zero is valid and gives an empty part, not an error.
  auto empty = over(Bytes().i32(0));
  EXPECT_TRUE(MapWarBattles::ReadSizedPart(empty, storage).empty());
}

// Hooks over stand-in sides; the map war and solo war switch by flag.
struct MapStage {
  std::shared_ptr<StageSide> attacker, defender;
  // Neither side exists until ApplyReady has called newSide, so this must not be used before then;
  // a refused reply leaves both pointers null.
  StageSide& side(bool atk) { return *(atk ? attacker : defender); }
  bool inSlg = false;
  bool solo = false;
  std::vector<std::string> calls;
  std::vector<std::int32_t> ammos;

  MapStage() {
    MapWarServices& s = mapWarServices();
    s = {};
    s.newSide = [this](bool atk) { (atk ? attacker : defender) = std::make_shared<StageSide>(); };
    s.readFleetBlock = [this](bool atk, Corvane::Net::ByteBuffer& rest) {
      // Each block reader takes one byte and notes it with a letter for the reader used. A station
      // block also notes the state it was given, so "S2/0" means byte 2 read as a station with
      // state 0.
      side(atk).blocks.push_back("F" + std::to_string(rest.readByte()));
    };
    s.readStationBlock = [this](bool atk, Corvane::Net::ByteBuffer& rest, std::int32_t state) {
      side(atk).blocks.push_back("S" + std::to_string(rest.readByte()) + "/" + std::to_string(state));
      side(atk).station = true;
    };
    // True only once a station block was read for that side, so the answer depends on the blocks
    // being read first.
    s.hasStation = [this](bool atk) { return side(atk).station; };
    s.setFormationType = [this](bool atk, std::int8_t type) { side(atk).formationType = type; };
    // Corps, role name and stakes carry no side argument; they describe the defender.
    s.setCorps = [this](const std::string& corps) { defender->corps = corps; };
    s.setRoleName = [this](const std::string& name) { defender->roleName = name; };
    s.setStakes = [this](std::int32_t metal, std::int32_t, std::int32_t) { defender->metal = metal; };
    s.inSlg = [this] { return inSlg; };
    s.inSoloWar = [this] { return solo; };
    s.corpsNameInWar = [](const std::string& uid) -> std::optional<std::string> {
      if (uid == "c7") return std::string("Seventh");
      return std::nullopt;
    };
    s.enemyCorpsID = [] { return std::string("c7"); };
    s.enemyName = [] { return std::string("Enemy"); };
    s.BytesReadAmmos = [this](Corvane::Net::ByteBuffer&) { calls.push_back("ammo3v3"); };
    s.clearAmmos = [this] { calls.push_back("clear"); };
    s.addAmmo = [this](std::int32_t type, std::int32_t, std::int32_t) {
      ammos.push_back(type);
      return true;
    };
    s.battleReady = [this] { calls.push_back("battleReady"); };
    s.onBattleReady = [this] { calls.push_back("onBattleReady"); };
    BattleManager::battleMode = BattleType::NONE;
    // The starting state differs from BATTLE_READY, so the tests can tell whether ApplyReady moved
    // it.
    BattleManager::sceneState = BattleState::BATTLE_REQ;
    BattleManager::colonizeState = ColonizeAttackState::None;
  }
  // The hooks capture this object, so the table is emptied before the members go away.
  ~MapStage() {
    mapWarServices() = {};
    BattleManager::battleMode = BattleType::NONE;
    BattleManager::sceneState = BattleState::BATTLE_END;
    BattleManager::colonizeState = ColonizeAttackState::None;
    BattleManager::isSlginBattle = false;
  }

  // The head of the reply is passed already decoded; the side blocks are read from the rest, the
  // attacker's first.
  void ready(const MapBattleReady& r, const Bytes& rest) {
    auto buffer = over(rest);
    MapWarBattles::ApplyReady(r, buffer);
  }
};

TEST(MapWarReplies, AFleetAgainstAStationIsAColonizeDefenceOnlyInAMapWar) {
  // The same reply is applied twice and only inSlg differs, so the differences below come from
  // that flag.
  for (bool inWar : {false, true}) {
    MapStage stage;
    stage.inSlg = inWar;
    MapBattleReady r;
    r.random_seed = 99;
    r.atk_fomation_type = 1;
    r.def_formation_type = 2;
    r.def_role_name = "Rival";
    r.mineral = 40;
    // One draw beforehand makes the count nonzero, so the zero below shows a restart.
    RandomNew::Range();
    stage.ready(r, Bytes().i8(1).i8(2));
    // Seeded as every battle is: the draw count restarts and the battle-only generator runs.
    EXPECT_EQ(RandomNew::drawCount(), 0u);
    EXPECT_NE(plat::sim::RunningBattleRandom(), nullptr);
    // Removed here so that the second pass does not find the generator left by the first.
    plat::sim::SetRunningBattleRandom(nullptr);
    EXPECT_TRUE(BattleManager::isSlginBattle);
    EXPECT_EQ(BattleManager::battleMode, BattleType::SLG);
    EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_READY);
    EXPECT_EQ(stage.attacker->blocks, (std::vector<std::string>{"F1"}));
    EXPECT_EQ(stage.defender->blocks, (std::vector<std::string>{"S2/0"})) << "a fleet attacks: station state 0";
    EXPECT_EQ(stage.defender->roleName, "Rival");
    EXPECT_EQ(stage.defender->metal, 40);
    if (inWar) {
      EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::ColonizeDefend);
      // Against a station in a map war the reply's type 1 is not taken over, and the attacker
      // keeps the initial 0.
      EXPECT_EQ(stage.attacker->formationType, 0);
    } else {
      EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::None);
      EXPECT_EQ(stage.attacker->formationType, 1);
    }
    // The list fixes the order as well: ammunition is read before battleReady, the old entries are
    // cleared even when the reply brings none, and onBattleReady comes last.
    EXPECT_EQ(stage.calls, (std::vector<std::string>{"ammo3v3", "battleReady", "clear", "onBattleReady"}));
  }
}

TEST(MapWarReplies, ReadyEdgeCases) {
  int ammoEvents = 0;
  // The listener stays for all the blocks below, so the counter runs on from one to the next.
  Messenger::Subscription listening(
      Messenger::AddListener(EGameEvent::E_AMMO_SELECT_RSP, Listener<>(&ammoEvents, "ammo", [&] { ++ammoEvents; })));
  {
    // An unknown defender kind readies the scene without touching mode or state.
    MapStage stage;
    MapBattleReady r;
    r.atk_fomation_type = 2;
    r.def_formation_type = 0;
    // A single byte is enough, because a defender of kind 0 has no block to read. The attacker is
    // of kind 2, a station, and its block is read with state 1.
    stage.ready(r, Bytes().i8(4));
    EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
    EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_REQ);
    EXPECT_EQ(stage.attacker->formationType, 2);
    EXPECT_EQ(stage.attacker->blocks, (std::vector<std::string>{"S4/1"}));
    EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::ColonizeAttack);
    EXPECT_EQ(stage.calls.back(), "onBattleReady");
    EXPECT_EQ(ammoEvents, 0) << "no ammunition entry, no event";
  }
  {
    // Two stations; ammunition entries are added in order and announced once.
    MapStage stage;
    MapBattleReady r;
    r.atk_fomation_type = 2;
    r.def_formation_type = 2;
    r.ammo = {{1, 3, 70}, {2, 1, 71}};
    stage.ready(r, Bytes().i8(1).i8(2));
    // The state follows the attacker's kind, not the side being read: this defender gets 1 because
    // a station attacks, while the one facing a fleet got 0.
    EXPECT_EQ(stage.defender->blocks, (std::vector<std::string>{"S2/1"}));
    EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::DoubleColonizeAttack);
    // The third number of each entry is what reaches addAmmo as the type.
    EXPECT_EQ(stage.ammos, (std::vector<std::int32_t>{70, 71}));
    EXPECT_EQ(ammoEvents, 1);
  }
  {
    // A computer defender outside the solo war keeps the corps of the map war.
    MapStage stage;
    MapBattleReady r;
    r.atk_fomation_type = 1;
    r.def_formation_type = 1;
    r.def_role_name = "NPC";
    r.def_corps_id = "c7";
    // The name "NPC" is replaced by a fixed one, while corps id c7 is looked up through
    // corpsNameInWar. A defender of kind 1 also selects SLG_ATTACK_FORMATION, where kind 2 gave
    // SLG.
    stage.ready(r, Bytes().i8(1).i8(2));
    EXPECT_EQ(stage.defender->roleName, "star_vagrancy");
    EXPECT_EQ(stage.defender->corps, "Seventh");
    EXPECT_EQ(BattleManager::battleMode, BattleType::SLG_ATTACK_FORMATION);
  }
  {
    MapStage stage;
    stage.solo = true;
    MapBattleReady r;
    r.def_formation_type = 1;
    r.def_role_name = "FORTRESS_NPC";
    r.def_corps_id = "NPC";
    // In the solo war the corps id "NPC" gets a fixed name too, without the lookup, which knows
    // only c7.
    stage.ready(r, Bytes().i8(1));
    EXPECT_EQ(stage.defender->roleName, "FortressArmy");
    EXPECT_EQ(stage.defender->corps, "star_vagrancy");
  }
  {
    // A refusal shows the status bar again and changes nothing else.
    MapStage stage;
    int bars = 0;
    mapWarServices().showStatusBar = [&] { ++bars; };
    MapBattleReady r;
    r.ok = false;
    r.err_info = "no_target";
    stage.ready(r, Bytes());
    EXPECT_EQ(bars, 1);
    // A null side shows that newSide never ran, so the refusal was handled before any setup.
    EXPECT_EQ(stage.attacker, nullptr);
    EXPECT_FALSE(BattleManager::isSlginBattle);
    EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_REQ);
  }
}

TEST(MapWarReplies, ADefenceReportNamesThePlayerDefenderAndTakesTheAttackersTurretLosses) {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  auto row = std::make_shared<Ship>();
  // Losses are kept only for ids with a row in the tables. Ship 401 and fort 501 have one; 4999
  // and 4998 do not and drop out of the report.
  row->sid = 401;
  tables->shipSample.Add(row);
  auto fort = std::make_shared<Fort>();
  fort->sid = 501;
  tables->fortSample.Add(fort);
  SampleFactoryComponent::setTables(tables);
  Player::player = std::make_shared<Player>();
  Player::player->roleName = "me";
  SlgBattleReport end;
  // The player defended, so the enemy's name becomes the attacker's and the player's own role name
  // the defender's.
  end.is_atk = false;
  end.enemy_name = "them";
  end.star = 2;
  end.contribution = 9;
  // Both sides lost ship 401, in different numbers, so the count tells which list was used: 3 is
  // the defender's and 7 would be the attacker's.
  end.atk_ship_loss = {{401, 7}};
  end.def_ship_loss = {{4999, 1}, {401, 3}};
  end.atk_fort_loss = {{501, 2}, {4998, 1}};
  end.get_award = {{901, 4}};
  testing_support::LogCapture log;
  auto report = MapWarBattles::EndReport(end);
  EXPECT_EQ(report->attackerName, "them");
  EXPECT_EQ(report->defenderName, "me");
  ASSERT_EQ(report->ships.size(), 1u);
  EXPECT_EQ(report->ships.at(401)->count, 3) << "the defender's losses";
  EXPECT_TRUE(log.contains("--->> erro shipSid = 4999"));
  ASSERT_EQ(report->lostfort.size(), 1u);
  EXPECT_EQ(report->lostfort.at(501)->count, 2);
  EXPECT_FALSE(log.contains("4998")) << "only ship rows are logged";
  EXPECT_TRUE(report->award.has_value());
  EXPECT_EQ(report->addScore, 9);
  ASSERT_EQ(report->props.size(), 1u);
  EXPECT_EQ(report->type, 0);
  Player::player.reset();
  SampleFactoryComponent::setTables(nullptr);
}

TEST(MapWarReplies, EndAndTimeRepliesThroughTheReplyTable) {
  GeneralManager::ResetForTests();
  InstallMapWarReplies();
  BattleManager().RegistNetHandler();
  std::vector<std::pair<std::int32_t, std::string>> times;
  // Declared after the vector its listeners write to, so the subscriptions are destroyed first.
  std::vector<Messenger::Subscription> subs;
  for (EGameEvent e : {EGameEvent::E_Refresh_Slg_Time, EGameEvent::E_Refresh_Solo_Begain_Countdown,
                       EGameEvent::E_Refresh_Galaxy_Countdown, EGameEvent::E_Refresh_WorldSlg_Time}) {
    subs.emplace_back(Messenger::AddListener(
        e, Listener<std::int32_t, std::string>(&times, std::to_string(int(e)), [&](std::int32_t t, std::string s) {
          times.emplace_back(t, s);
        })));
  }
  // The reply is four pairs of a number and a text, and each pair goes out as an event of its own.
  auto time = over(Bytes().i32(1).text("a").i32(2).text("b").i32(3).text("c").i32(4).text("d"));
  GeneralManager::FindHandler(1312)(1312, time);
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(times[3], (std::pair<std::int32_t, std::string>{4, "d"}));
  times.clear();
  // The first pair is whole and the second lacks its text. All four must be read before the first
  // broadcast, or listeners would see half an update.
  auto cut = over(Bytes().i32(1).text("a").i32(2));
  EXPECT_THROW(GeneralManager::FindHandler(1312)(1312, cut), Corvane::Net::ByteBufferError);
  EXPECT_TRUE(times.empty()) << "nothing broadcast from a cut-short reply";

  // A part past the end, or bytes that are no end message, fail the read.
  std::vector<std::shared_ptr<BattleReport>> ended;
  mapWarServices().onBattleEnd = [&](std::shared_ptr<BattleReport> r) { ended.push_back(std::move(r)); };
  auto tooLong = over(Bytes().i32(10).u8(1));
  EXPECT_THROW(GeneralManager::FindHandler(4011)(4011, tooLong), Corvane::Net::ByteBufferError);
  auto notAMessage = over(Bytes().i32(1).u8(1));
  EXPECT_THROW(GeneralManager::FindHandler(4011)(4011, notAMessage), Corvane::Net::ByteBufferError);
  EXPECT_TRUE(ended.empty());
  mapWarServices().decodeEnd = [](std::span<const std::uint8_t> bytes, MapBattleEnd& end) {
    // A win depends on a length of one, which shows that the decoder receives the part without its
    // size prefix.
    end.battleReport.is_win = bytes.size() == 1;
    end.grid_Attribution_change = MapBattleEnd::Cell{3, 4};
    return true;
  };
  std::vector<std::int32_t> taken;
  mapWarServices().takeGrid = [&](std::int32_t x, std::int32_t y) { taken = {x, y}; };
  // Set so that the reset to None by the 4011 handler can be seen.
  BattleManager::colonizeState = ColonizeAttackState::ColonizeDefend;
  auto good = over(Bytes().i32(1).u8(1));
  GeneralManager::FindHandler(4011)(4011, good);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_TRUE(ended[0]->isWin);
  EXPECT_EQ(taken, (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::None);

  // 2010 reads the map form of the report and leaves the shape.
  BattleManager::colonizeState = ColonizeAttackState::ColonizeAttack;
  Bytes map;
  // The fields carry no tags, so their order and widths must match the reader exactly; the i64
  // after the first byte is the uid, 42.
  map.u8(5).i64(42).b(true).b(false).i32(8).text("a").text("d").b(true).i8(1).i32(0);
  map.i8(0).i32(0).i8(0).i32(0).i32(0).i32(0).i16(0).i32(0).i32(0).text("u").text("v").i8(0).i8(0);
  auto slg = over(map);
  GeneralManager::FindHandler(2010)(2010, slg);
  // Both handlers report through onBattleEnd, so this is the second entry in the same list.
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[1]->uid, 42);
  EXPECT_EQ(BattleManager::colonizeState, ColonizeAttackState::ColonizeAttack);
  BattleManager::colonizeState = ColonizeAttackState::None;
  // The hooks refer to local vectors and must go before the test returns.
  mapWarServices() = {};
  GeneralManager::ResetForTests();
}

}  // namespace

TEST(MapWarReplies, TheSessionsOwnStakesGoToTheDefendersRecord) {
  mapWarServices() = {};
  InstallMapWarReplies();
  // The current defender is kept and put back at the end, because it belongs to the session and
  // not to this test.
  const std::shared_ptr<AtkFleet> held = BattleManager::defender();
  auto defender = std::make_shared<AtkFleet>();
  // The defender is replaced after the hooks were installed, so setStakes has to look up the
  // current one when called and cannot hold on to the earlier one.
  BattleManager::defender(defender);
  ASSERT_TRUE(mapWarServices().setStakes);
  // Three different values, so that a swap of metal, honor and upgrade points would show.
  mapWarServices().setStakes(700, 12, 3);
  EXPECT_EQ(defender->resMetal, 700);
  EXPECT_EQ(defender->winHonor, 12);
  EXPECT_EQ(defender->winUpgradePoint, 3);
  BattleManager::defender(held);
  mapWarServices() = {};
  GeneralManager::ResetForTests();
}
