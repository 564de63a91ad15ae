// The map-war battle messages in the map schema, as the session sends and reads
// them with its default encoders and decoders: the battle request 3006/27, the
// life report 3006/29, the ready 4010's status, the end push 4011, and the solo
// loadout request 5504/1 with its reply 4517.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "battle/ammo/AmmoManager.h"
#include "battle/screens/BattleLives.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/mapwar/MapWarBlood.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "battle/session/station/ColonizeFight.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "platform/sim/BattleRandom.h"
#include "player/BattleReport.h"
#include "player/PlayerServices.h"
#include "player/map/Slg.h"
#include "proto/SlgClient.pb.h"
#include "proto/Write.h"
#include "tests/battle/ammo/AmmoRig.h"
#include "tests/battle/session/mapwar/FormationShips.h"
#include "tests/support/BattleRig.h"
#include "tests/support/HexBytes.h"
#include "tests/support/ProtoMessages.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using testing_support::Bytes;
using testing_support::hexOf;

// Lets a recorded body be compared directly with sized and sizedText, which return the same hex
// text; it hands the bytes on to the imported overload for strings.
std::string hexOf(const std::vector<std::uint8_t>& bytes) { return hexOf(std::string(bytes.begin(), bytes.end())); }

// A request body as the session writes it: the message's size, then the message.
std::string sized(const std::string& message) {
  std::string out;
  // The size goes out with its low byte first, so a message of 8 bytes begins 08 00 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((message.size() >> (8 * i)) & 0xFF));
  return hexOf(out + message);
}

std::string sizedText(const char* type, const char* text) {
  testing_support::MessagePtr message = testing_support::messageFromText(type, text);
  // Text that does not fit the schema gives an empty string. A sent body has at least its size in
  // front, so the comparison then fails instead of passing by accident.
  return message ? sized(Proto::serialize(*message)) : std::string();
}

// The same framing as sized, but as a body to deliver, for tests that play the server's side of a
// reply.
Bytes sizedMessage(const google::protobuf::Message& message) {
  const std::string bytes = Proto::serialize(message);
  Bytes body;
  body.i32(static_cast<std::int32_t>(bytes.size()));
  for (char c : bytes) body.u8(static_cast<std::uint8_t>(c));
  return body;
}

// The session's map-war replies with their default schema hooks, reset on the way out.
class MapWarWiring {
 public:
  // Starts from empty services and freshly reset managers. The replies and the net handlers are
  // installed after the resets, so no reset can run over them.
  MapWarWiring() {
    GeneralManager::ResetForTests();
    BattleManager::ResetForTests();
    mapWarServices() = {};
    MapWarBlood::encode = {};
    Slg::ResetForTests();
    InstallMapWarReplies();
    BattleManager().RegistNetHandler();
  }
  ~MapWarWiring() {
    // The services may hold lambdas that refer to locals of the test, so they are dropped here and
    // cannot be called from a later test.
    mapWarServices() = {};
    MapWarBlood::encode = {};
    Slg::ResetForTests();
    BattleManager::ResetForTests();
    GeneralManager::ResetForTests();
  }
};

TEST(MapWarMessages, TheBattleRequestAndTheSoloSlotGoOutAsTheirMessages) {
  MapWarWiring wiring;
  testing_support::SentRequests sent;
  MapWarBattles::SlgRequest(2, 12, 3, 4);
  AmmoManager::SetSoloAmmo(3, 2);
  ASSERT_EQ(sent.sent.size(), 2u);
  EXPECT_EQ(sent.sent[0].mainId, 3006);
  EXPECT_EQ(sent.sent[0].subId, 27);
  EXPECT_TRUE(sent.sent[0].watched);
  // The size is 8, followed by fields 1 to 4 in the order of the arguments: 08 02, 10 0C for 12,
  // 18 03 and 20 04.
  EXPECT_EQ(hexOf(sent.sent[0].body), "08 00 00 00 08 02 10 0C 18 03 20 04");
  EXPECT_EQ(sent.sent[1].mainId, 5504);
  EXPECT_EQ(sent.sent[1].subId, 1);
  EXPECT_TRUE(sent.sent[1].watched);
  // SetSoloAmmo(3, 2) puts 3 in field 1 and 2 in field 2, for a message of 4 bytes.
  EXPECT_EQ(hexOf(sent.sent[1].body), "04 00 00 00 08 03 10 02");
}

// A station of the scene with its own life and a guard satellite.
ColonizeFight& station(testing_support::BattleRig& rig, const char* name, BattleCamp camp, std::int32_t guardUid,
                       float guardLife, float life) {
  ColonizeFight& fight = rig.harness().engine().CreateObject(name).AddComponent<ColonizeFight>();
  fight.record = std::make_shared<Fightable>();
  fight.record->life = 100.0f;
  // Current life is set apart from the full 100, so the station's own life report shows which of
  // the two it sends.
  fight.record->setCurrentLife(life);
  testing_support::UnitSetup setup;
  setup.life = guardLife;
  auto& guard = rig.Guard(std::string(name) + "-guard", camp, setup);
  guard.uid = guardUid;
  // The guard exists twice over, as a unit of the rig and as an entry in the station's own list.
  // Clearing that list later empties the station's record in the report while the unit stays in
  // the scene.
  fight.fightGuards = {guard};
  return fight;
}

TEST(MapWarMessages, TheLifeReportOfEachShapeAndFromTheBossRaidClock) {
  MapWarWiring wiring;
  testing_support::BattleRig rig;
  mapwar_testing::formationShip(rig, "a", BattleCamp::Attacker, 2, 1, 100);
  // With h 0 this ship sits in cell (0, 1, 2), and the expected text leaves out the x of 0. The
  // attacker with h 1 sits in (1, 2, 3).
  mapwar_testing::formationShip(rig, "d", BattleCamp::Defender, 0, 0, 50);
  ColonizeFight& attacking = station(rig, "attacking", BattleCamp::Attacker, 7, 30, 60);
  ColonizeFight& defending = station(rig, "defending", BattleCamp::Defender, 9, 20, 40);

  const char* const fleetA = "formation: 2 ship { x: 1 y: 2 z: 3 blood: 100 }";
  const char* const fleetD = "formation: 0 ship { y: 1 z: 2 blood: 50 }";
  // The state decides which sides count as stations; the two flags merely say whether that
  // station's object is present in the scene. The sync type follows the defending side: 1 when it
  // is a station and 2 when it is a fleet, whatever attacks.
  const struct {
    const char* name;
    ColonizeAttackState state;
    bool attackerStation, defenderStation;
    std::string expected;
  } shapes[] = {
      {"fleet against fleet", ColonizeAttackState::None, false, false,
       std::string("sync_type: 2 atk_formation_manager { ") + fleetA + " } def_formation_manager { " + fleetD + " }"},
      {"fleet against station", ColonizeAttackState::ColonizeDefend, false, true,
       std::string("sync_type: 1 atk_formation_manager { ") + fleetA + " } colonize_station { guard { uid: 9 blood: 20 } }"},
      {"station against fleet", ColonizeAttackState::ColonizeAttack, true, false,
       std::string("sync_type: 2 def_formation_manager { ") + fleetD + " } atk_colonize_station { guard { uid: 7 blood: 30 } }"},
      {"station against station", ColonizeAttackState::DoubleColonizeAttack, true, true,
       "sync_type: 1 colonize_station { guard { uid: 9 blood: 20 } } atk_colonize_station { guard { uid: 7 blood: 30 } }"},
      // An attacking station gone from the scene is still a station side: its record is present and empty.
      {"station, gone, against fleet", ColonizeAttackState::ColonizeAttack, false, false,
       std::string("sync_type: 2 def_formation_manager { ") + fleetD + " } atk_colonize_station { }"},
      {"station, gone, against station", ColonizeAttackState::DoubleColonizeAttack, false, true,
       "sync_type: 1 colonize_station { guard { uid: 9 blood: 20 } } atk_colonize_station { }"},
      // So is a defending station gone from the scene, and its side still reports sync type 1.
      {"station against station, gone", ColonizeAttackState::DoubleColonizeAttack, true, false,
       "sync_type: 1 colonize_station { } atk_colonize_station { guard { uid: 7 blood: 30 } }"},
      {"station, gone, against station, gone", ColonizeAttackState::DoubleColonizeAttack, false, false,
       "sync_type: 1 colonize_station { } atk_colonize_station { }"},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    BattleManager::colonizeState = shape.state;
    // Both references are assigned in every round, an empty one where the flag is false, so a
    // station from the round before does not linger.
    BattleSceneBehaviour::attackColonizeShip =
        shape.attackerStation ? plat::Ref<plat::Behaviour>(attacking) : plat::Ref<plat::Behaviour>();
    BattleSceneBehaviour::defenderColonizeShip =
        shape.defenderStation ? plat::Ref<plat::Behaviour>(defending) : plat::Ref<plat::Behaviour>();
    // A new recorder for each shape keeps the expected count at one.
    testing_support::SentRequests sent;
    MapWarBlood::SendSLGBlood();
    ASSERT_EQ(sent.sent.size(), 1u);
    EXPECT_EQ(sent.sent[0].subId, 29);
    // The expected text is encoded with the same schema and compared byte by byte, so an empty
    // station record, which takes a tag and a zero length, is not mistaken for an absent one.
    EXPECT_EQ(hexOf(sent.sent[0].body), sizedText("Proto.CLIENT_LOGIC_SYNC_SHIP_BLOOD", shape.expected.c_str()));
  }

  // A station with nothing left is still written, as an empty record; the boss raid's
  // clock sends the report, then each station's own life.
  defending.fightGuards.clear();
  {
    BattleManager::colonizeState = ColonizeAttackState::DoubleColonizeAttack;
    BattleSceneBehaviour::attackColonizeShip = {};
    BattleSceneBehaviour::defenderColonizeShip = plat::Ref<plat::Behaviour>(defending);
    testing_support::SentRequests sent;
    MapWarBlood::SendSLGBlood();
    ASSERT_EQ(sent.sent.size(), 1u);
    // Field 1 holds the sync type 1, and the tags 22 and 2A open fields 4 and 5, each with length
    // 0. That makes the 6 bytes given in the size.
    EXPECT_EQ(hexOf(sent.sent[0].body), "06 00 00 00 08 01 22 00 2A 00") << "both stations empty, the attacker's gone";
    // The attacking station comes back with its guard of 30 still listed, so the next report has
    // one empty and one filled record.
    BattleSceneBehaviour::attackColonizeShip = plat::Ref<plat::Behaviour>(attacking);
  }
  BattleManager::battleMode = BattleType::BOSS_BATTLE;
  testing_support::SentRequests sent;
  SendBattleLives();
  ASSERT_EQ(sent.sent.size(), 3u);
  EXPECT_EQ(hexOf(sent.sent[0].body),
            "0F 00 00 00 08 01 22 00 2A 09 1A 07 08 07 15 00 00 F0 41");
  // The report above is 15 bytes: sync type 1, the empty defender, then 9 bytes for the attacker,
  // whose guard has uid 7 and a life of 30, the float 00 00 F0 41.
  EXPECT_EQ(sent.sent[1].subId, 20);
  EXPECT_EQ(hexOf(sent.sent[1].body), "00 00 20 42 00") << "the defender's 40, not attacking";
  EXPECT_EQ(sent.sent[2].subId, 20);
  // A life report is a 4-byte float and a side byte: 00 00 70 42 is 60, the current life and not
  // the full 100, and 01 marks the attacking station. The defender's goes out first.
  EXPECT_EQ(hexOf(sent.sent[2].body), "00 00 70 42 01");
  BattleManager::battleMode = BattleType::NONE;
  BattleManager::colonizeState = ColonizeAttackState::None;
  // The mode, the state and these references are static, and the stations they point at belong to
  // the rig of this test.
  BattleSceneBehaviour::attackColonizeShip = {};
  BattleSceneBehaviour::defenderColonizeShip = {};
}

TEST(MapWarMessages, TheEndPushGivesTheReportAndTheCellThatChangedHands) {
  MapWarWiring wiring;
  std::vector<std::shared_ptr<BattleReport>> ended;
  std::vector<std::int32_t> taken;
  std::vector<std::size_t> kept;
  MapWarServices& s = mapWarServices();
  s.onBattleEnd = [&](std::shared_ptr<BattleReport> r) { ended.push_back(std::move(r)); };
  // Assigns instead of appending, so the vector holds the last cell taken and an empty vector
  // means that none was.
  s.takeGrid = [&](std::int32_t x, std::int32_t y) { taken = {x, y}; };
  s.addPersonalReport = [&](std::span<const std::uint8_t> bytes) { kept.push_back(bytes.size()); };

  Proto::LOGIC_CLIENT_BATTLE_END_REPORT end;
  // This flag alone decides whether takeGrid is called; the cell itself comes from the x and y of
  // the report, here 3 and 4.
  end.set_grid_attribution_change(true);
  Proto::SlgBattleReport& report = *end.mutable_battlereport();
  report.set_is_atk(true);
  report.set_is_win(true);
  report.set_x(3);
  report.set_y(4);
  report.set_star(2);
  report.set_energy(15);
  auto* award = report.add_get_award();
  award->set_sid(901);
  award->set_count(4);
  testing_support::deliverReply(4011, sizedMessage(end));
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_TRUE(ended[0]->isWin);
  EXPECT_TRUE(ended[0]->isAttack);
  EXPECT_EQ(ended[0]->starLevel, 2);
  EXPECT_EQ(ended[0]->energyAdd, 15);
  ASSERT_EQ(ended[0]->props.size(), 1u);
  EXPECT_EQ(taken, (std::vector<std::int32_t>{3, 4}));
  // The personal report is kept as the bytes of the whole message without the 4-byte size in
  // front.
  EXPECT_EQ(kept, (std::vector<std::size_t>{Proto::serialize(end).size()}));

  // Without the change of hands no cell is taken; bytes that are no message fail whole.
  end.set_grid_attribution_change(false);
  // Cleared so that the emptiness check below speaks for the second push alone.
  taken.clear();
  testing_support::deliverReply(4011, sizedMessage(end));
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_TRUE(taken.empty());
  // The size of 2 is right, but 12 05 announces a field of 5 bytes and none follow, so parsing
  // fails. The counts below stay at 2, which shows that neither the listener nor the stored
  // reports saw the broken push.
  EXPECT_THROW(testing_support::deliverReply(4011, Bytes().i32(2).u8(0x12).u8(0x05)), Corvane::Net::ByteBufferError);
  EXPECT_EQ(ended.size(), 2u);
  EXPECT_EQ(kept.size(), 2u);
}

// The ready reply's status: a refusal warns; an absent status fails without a warning.
// Both show the map's status bar again and leave the battle unseeded.
TEST(MapWarMessages, TheReadyStatusDecidesAndAnAbsentOneIsAFailure) {
  MapWarWiring wiring;
  std::vector<std::string> warnings;
  testing_support::PlayerViewStub playerScreens;
  auto& popWarning = playerScreens.popWarning;
  popWarning = [&](const std::string& text) { warnings.push_back(text); };
  int bars = 0;
  mapWarServices().showStatusBar = [&] { ++bars; };
  // Starting without a generator makes the check at the end meaningful: a reply that seeded the
  // battle would leave one installed.
  plat::sim::SetRunningBattleRandom(nullptr);

  Proto::LOGIC_CLIENT_GET_DEF_COLONIZE_OR_FORMATION refused;
  // An error text without a success flag is a refusal. The seed of 5 is sent along and must go
  // unused.
  refused.mutable_result_info()->set_err_info("no_target");
  refused.set_random_seed(5);
  testing_support::deliverReply(4010, sizedMessage(refused));
  EXPECT_EQ(warnings, (std::vector<std::string>{"no_target"}));
  EXPECT_EQ(bars, 1);

  Proto::LOGIC_CLIENT_GET_DEF_COLONIZE_OR_FORMATION silent;
  silent.set_random_seed(5);
  silent.set_def_formation_type(1);
  // Without result_info the reply throws, unlike the refusal above, which is handled quietly with
  // a warning. The status bar comes back all the same, so the player is not left without it.
  EXPECT_THROW(testing_support::deliverReply(4010, sizedMessage(silent)), Corvane::Net::ByteBufferError);
  EXPECT_EQ(warnings.size(), 1u) << "no warning for an absent status";
  EXPECT_EQ(bars, 2);
  // The size promises 9 bytes and one follows. Even a body that cannot be read as a message brings
  // the status bar back.
  EXPECT_THROW(testing_support::deliverReply(4010, Bytes().i32(9).u8(0)), Corvane::Net::ByteBufferError);
  EXPECT_EQ(bars, 3);
  EXPECT_EQ(plat::sim::RunningBattleRandom(), nullptr);
  EXPECT_FALSE(BattleManager::isSlginBattle);
  EXPECT_EQ(BattleManager::battleMode, BattleType::NONE);
  // The stub's callback refers to the local warnings, so it is cleared before the vector goes
  // away.
  popWarning = nullptr;
}

// Gives the player three owned weapons and the map an older loadout of type 2 with 40 energy. A
// test then delivers one reply and checks the loadout, the energy and the two events, which are
// counted by listeners that live as long as the fixture.
class SoloLoadoutTest : public ::testing::Test {
 protected:
  SoloLoadoutTest() {
    InstallMapWarReplies();
    Bytes block;
    ammo_testing::ownedWeapons(block, {{101, 3, false, 0}, {102, 5, false, 0}, {103, 1, false, 0}});
    ammo_testing::readBlock(block, [](Corvane::Net::ByteBuffer& b) { AmmoManager::bytesReadAmmos(b, true); });
    subs.emplace_back(
        Messenger::AddListener(EGameEvent::E_AMMO_SELECT_RSP, Listener<>(this, "select", [this] { ++selected; })));
    subs.emplace_back(Messenger::AddListener(
        EGameEvent::E_SOLO_ENERGY_CHANGE, Listener<std::int32_t>(this, "energy", [this](std::int32_t) { ++energyEvents; })));
    Slg::instance().EnergyCount(40);
    // Setting the energy above can raise the very event being counted, so the counter starts again
    // from 0 here.
    energyEvents = 0;
    auto held = AmmoManager::GetAmmoByType(2);
    // Type 2 does not appear in the reply, so its absence afterwards proves that the loadout was
    // replaced and not merged.
    Slg::instance().Ammos.insert_or_assign(2, held);
  }
  ~SoloLoadoutTest() override {
    mapWarServices() = {};
    MapWarBlood::encode = {};
    Slg::ResetForTests();
  }

  static Proto::LOGIC_CLIENT_SOLO_SET_AMMO loadout(bool ok) {
    Proto::LOGIC_CLIENT_SOLO_SET_AMMO reply;
    reply.mutable_result_info()->set_is_success(ok);
    if (!ok) reply.mutable_result_info()->set_err_info("Ammo_Full");
    // A refused reply still carries energy and weapons, so a handler that applied them before
    // looking at the status would be caught.
    reply.set_energy(25);
    // Each entry is index, count, type. Type 4 is not among the owned weapons, so it has to be
    // dropped without stopping the entry after it.
    const std::tuple<int, int, int> entries[] = {{1, 2, 3}, {2, 9, 4}, {3, 1, 1}};
    for (const auto& [index, count, type] : entries) {
      Proto::TakeOnAmmo& ammo = *reply.add_ammo();
      ammo.set_index(index);
      ammo.set_count(count);
      ammo.set_type(type);
    }
    return reply;
  }

  // Lists the types in the container's own order, which lets a test check the order of the loadout
  // as well as its content.
  std::vector<std::int8_t> loaded() const {
    std::vector<std::int8_t> types;
    for (const auto& [type, ammo] : Slg::instance().Ammos) types.push_back(type);
    return types;
  }

  ammo_testing::AmmoRig rig;
  std::vector<Messenger::Subscription> subs;
  int selected = 0;
  int energyEvents = 0;
};

TEST_F(SoloLoadoutTest, AnAcceptedLoadoutReplacesTheMapsAndSkipsUnheldTypes) {
  rig.reply(4517, sizedMessage(loadout(true)));
  EXPECT_EQ(Slg::instance().EnergyCount(), 25);
  EXPECT_EQ(energyEvents, 1);
  EXPECT_EQ(loaded(), (std::vector<std::int8_t>{3, 1})) << "in the reply's order; type 4 is not held";
  const std::shared_ptr<Ammo>& third = *Slg::instance().Ammos.find(3);
  EXPECT_EQ(third->PosIndex, 1);
  // The entry {1, 2, 3} gives type 3 position 1 and count 2, while the player's own weapon keeps
  // its count of 1.
  EXPECT_EQ(third->Count, 2);
  EXPECT_NE(third, *AmmoManager::ammos.find(3)) << "a copy, the player's weapon untouched";
  EXPECT_EQ((*AmmoManager::ammos.find(3))->Count, 1);
  EXPECT_EQ(selected, 1);
}

TEST_F(SoloLoadoutTest, ARefusedOrStatuslessLoadoutChangesNothing) {
  rig.reply(4517, sizedMessage(loadout(false)));
  Proto::LOGIC_CLIENT_SOLO_SET_AMMO statusless = loadout(true);
  // Everything but the status is that of an accepted reply, so the missing status is the sole
  // reason for the failure.
  statusless.clear_result_info();
  EXPECT_THROW(rig.reply(4517, sizedMessage(statusless)), Corvane::Net::ByteBufferError);
  // The size says 5 and a single byte follows, so the message cannot be read in full.
  EXPECT_THROW(rig.reply(4517, Bytes().i32(5).u8(0x0A)), Corvane::Net::ByteBufferError);
  EXPECT_EQ(Slg::instance().EnergyCount(), 40);
  EXPECT_EQ(energyEvents, 0);
  // After all three replies the old loadout, the 40 energy and both counters stand as the fixture
  // left them, so a failure is not announced as a selection either.
  EXPECT_EQ(loaded(), (std::vector<std::int8_t>{2}));
  EXPECT_EQ(selected, 0);
}

}  // namespace
