// A battle through the game connection on a fake clock: the stand-in game server answers
// the battle request with a station and its ships, the start goes out as the ready panel
// sends it with the fight log's head 0.1 s later, the server starts the battle, fleets jump
// in (one in master mode), focus fire and a tactical weapon are recorded as the battle
// screen records them, both sides lose ships, the server ends the battle, and the uploaded
// record comes back as a replay that hashes alike at every live step and leaves at its end
// marker. The start turns the main orbit camera, which the hub gives the battle, to the
// battle scene. After a formation preview and another battle the hashes are the same.
// Colonize battles (1541: two stations, whose ships close in and die and whose skill
// items release their skills; 1543: a station and a fleet) go the same way from their
// request to the replay, again after another battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/effects/BattleComponents.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/factories/UnitComponents.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "battle/session/TBOrbitBattleCamera.h"
#include "hub/scene/SceneComponents.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleRecord.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleWiring.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/session/station/ColonizeFight.h"
#include "battle/session/UnitActions.h"
#include "battle/session/commands/BattleCommands.h"
#include "battle/session/record/RecordActions.h"
#include "battle/session/record/ReplayServices.h"
#include "battle/units/ShipBehaviour.h"
#include "battle/units/TurretBehaviour.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/FleetWiring.h"
#include "net/ByteBuffer.h"
#include "net/GameTcpClient.h"
#include "net/wiring/GameConnection.h"
#include "player/GameRequests.h"
#include "player/fleets/Formation.h"
#include "tests/support/BattleClientWiring.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/UiRig.h"
#include "ui/services/ServiceComponents.h"

// Named, so a unity batch keeps these helpers and the using-directive to this file.
namespace battle_wire {

using Corvane::Net::ByteBuffer;
using Corvane::Net::GameTcpClient;
using namespace testing_support;

constexpr std::int16_t kBattle = 3006;
constexpr std::int32_t kJumpFrame = 10;
constexpr int kStepCap = 3000;

// The client's side of one battle: the panels, the battle scene from its template, the
// session and fleet wiring as the game installs them, and the connection to the server.
class WireRig : public UiRig {
 public:
  WireRig() : UiRig(&ResetBattleClient) {
    // The components the game's scene and battle registrations name, the session and the
    // fleet wiring; the ready panel offers the start.
    InstallBattleClient();
    tables_ = ScenarioTables();
    ResourcesLoader::Hooks hooks;
    hooks.source = [](std::string_view path) -> ResourcesLoader::TemplatePtr {
      if (auto panel = BareBattlePanels(path)) return panel;
      if (auto found = ScenarioTemplate(path)) return found;
      return LoadTemplateFromPackage(path);
    };
    hooks.inBattleScene = [] { return BattleManager::sceneState != BattleState::BATTLE_END; };
    ResourcesLoader::SetHooks(std::move(hooks));
    start();
    startManager();
    scene_ = ResourcesLoader::loadInstance(scenario::kScenePath);
    frame();
    // The main orbit camera, which the battle aims; the scene carries its view settings.
    scene_->AddComponent<Corvane::Camera::TBOrbitAdapter>();
    camera = &h.engine().CreateObject("Main Camera").AddComponent<TBOrbit>();
    TBOrbit::mainOrbit = plat::Ref<TBOrbit>(camera);
    frame();
    driverMade = BattleSceneBehaviour::current && BattleSceneBehaviour::current->attackFleets.size() == 6u &&
                 BattleSceneBehaviour::current->attackFleets[1] &&
                 BattleSceneBehaviour::current->attackFleets[1]->fleetIndex == 1;

    Corvane::Net::NetWiring wiring;
    wiring.tables = [] { return std::shared_ptr<const SampleFactory>(); };
    Corvane::Net::wireConnection(*connection, wiring);
    connected = !connection->PreConect(ScriptedServer::kHost, std::to_string(server.port())) && !connection->Connect();
    std::weak_ptr<GameTcpClient> weak = connection;
    SetGameRequestSender([weak](ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
      if (auto live = weak.lock()) live->Send(payload, mainId, subId);
    });
  }
  ~WireRig() {
    BattleOrbitCamera::Install(nullptr);
    TBOrbit::mainOrbit.reset();
    SetGameRequestSender({});
    connection->DisConnect();
    if (plat::GameObject* scene = scene_.get()) h.engine().DestroyImmediate(*scene);
    stop();
    SampleFactoryComponent::setTables(nullptr);
  }

  // One frame; the connection is pumped after it, as the network pump does.
  void step() {
    frame();
    connection->Update();
  }
  // Pumps the connection until the replies did what `done` checks; false after 5 s.
  template <class Done>
  bool until(Done done) {
    for (int i = 0; i < 100; ++i) {
      connection->Update();
      if (done()) return true;
      connection->waitForIncoming(std::chrono::milliseconds(50), 1);
    }
    return false;
  }
  // A reply pushed by the server, delivered.
  void push(std::int16_t id, const std::vector<std::uint8_t>& body) {
    const std::size_t sent = server.framesSent();
    server.push({ScriptedServer::reply(id, body)});
    for (int i = 0; i < 100 && server.framesSent() == sent; ++i) server.waitIdle(std::chrono::milliseconds(50));
    EXPECT_TRUE(connection->waitForIncoming(ScriptedServer::kWait, 1)) << id;
    connection->Update();
  }
  // Requests with these ids the server has read so far.
  std::vector<ServerRequest> sent(std::int16_t mainId, std::int32_t subId) const {
    std::vector<ServerRequest> found;
    for (const ServerRequest& r : server.requests()) {
      if (r.mainId == mainId && r.subId == subId) found.push_back(r);
    }
    return found;
  }
  // Waits for the server to have read that many requests with these ids.
  bool arrived(std::int16_t mainId, std::int32_t subId, std::size_t count = 1) {
    for (int i = 0; i < 100; ++i) {
      connection->Update();
      if (server.waitFor(mainId, subId, count, std::chrono::milliseconds(50))) return true;
    }
    return false;
  }

  // The scenario's tables, installed.
  SampleFactory& tables() { return *tables_; }

  FakeGameServer server;
  std::shared_ptr<GameTcpClient> connection = std::make_shared<GameTcpClient>();
  bool connected = false;
  bool driverMade = false;
  TBOrbit* camera = nullptr;

 private:
  std::shared_ptr<SampleFactory> tables_;
  plat::Ref<plat::GameObject> scene_;
};

// What one battle and its replay left behind.
struct WireBattle {
  plat::sim::StepLog liveLog;
  std::vector<std::uint64_t> liveHashes;
  std::vector<std::int32_t> liveJumpFrames;
  std::vector<bool> liveJumpMasters;
  bool cameraOnScene = false;
  std::string desync = "not replayed";
  int attackerDeaths = 0;
  int defenderDeaths = 0;
  std::int32_t lastLiveFrame = 0;
  std::int32_t endFrame = -1;
  float endOffset = 0.0f;
  float lastOffset = 0.0f;
  std::vector<std::int32_t> replayJumpFrames;
  std::int32_t leftAt = -1;
  std::size_t jumpsSent = 0;
  std::size_t headsSent = 0;
  std::size_t fightLogsLive = 0;
  std::size_t deathReportsLive = 0;
  std::size_t fightLogsInReplay = 0;
  bool focusRecorded = false;
  bool tacticalRecorded = false;
};

std::vector<std::uint64_t> hashesOf(const plat::sim::StepLog& log) {
  std::vector<std::uint64_t> hashes;
  for (const auto& step : log.steps()) hashes.push_back(step.hash);
  return hashes;
}

bool sideFights(const std::vector<plat::Ref<FightBehavior>>& side) {
  for (const auto& unit : side) {
    if (unit && !unit->destroying() && !unit->IsDead()) return true;
  }
  return false;
}

ShipBehaviour* firstLivingShip(const std::vector<plat::Ref<FightBehavior>>& side) {
  for (const auto& unit : side) {
    auto* ship = dynamic_cast<ShipBehaviour*>(unit.get());
    if (ship && !ship->destroying() && !ship->IsDead()) return ship;
  }
  return nullptr;
}

// One frame, one battle step.
void step(WireRig& rig) { rig.step(); }

void stepUntilFrame(WireRig& rig, std::int32_t frame) {
  for (int i = 0; i < kStepCap && BattleSceneBehaviour::battleFrame < frame; ++i) step(rig);
}

// The selected fleet sent in at the point, as a tap in the jump view sends it.
void jump(std::int32_t fleetIndex, bool master, const plat::Vector3& point) {
  BattleManager::SelectFleetIndex(fleetIndex);
  if (std::shared_ptr<Formation> formation = BattleManager::GetSelFormation()) formation->IsMasterMode(master);
  BattleCommands::SendFleet(point, fleetIndex);
}

WireBattle fightAndReplay(WireRig& rig, const BattleScenario& scenario) {
  WireBattle out;
  rig.server.on(kBattle, 1, [&scenario](const ServerRequest&) {
    return std::vector<Frame>{ScriptedServer::reply(1007, scenario.body1007())};
  });
  const std::size_t jumpsBefore = rig.sent(kBattle, 14).size();
  const std::size_t headsBefore = rig.sent(kBattle, 30).size();
  const std::size_t deathReportsBefore = rig.sent(kBattle, 37).size();

  // Readying: the request, the station with its ships.
  const std::size_t requestsBefore = rig.sent(kBattle, 1).size();
  BattleManager::battleMode = BattleType::PVP;
  BattleManager::pvpRequest();
  EXPECT_TRUE(rig.arrived(kBattle, 1, requestsBefore + 1));
  EXPECT_TRUE(rig.until([] { return BattleManager::sceneState == BattleState::BATTLE_READY; }));
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_READY);
  EXPECT_GT(BattleSceneBehaviour::Defenders.size(), 1u) << "the station and its ships";
  if (!BattleSceneBehaviour::record) {
    ADD_FAILURE() << "not readied";
    return out;
  }

  // The start as the ready panel sends it; the fight log's head 0.1 s later.
  const std::size_t startsBefore = rig.sent(kBattle, 2).size();
  BattleManager::StartBattle();
  EXPECT_TRUE(rig.arrived(kBattle, 2, startsBefore + 1));
  rig.server.waitIdle();
  out.headsSent = rig.sent(kBattle, 30).size() - headsBefore;
  rig.advance(0.08f);
  rig.step();
  rig.server.waitIdle();
  EXPECT_EQ(rig.sent(kBattle, 30).size(), headsBefore) << "the head waits 0.1 s";
  // The timers are scanned every 0.1 s.
  rig.advance(0.2f);
  EXPECT_TRUE(rig.arrived(kBattle, 30, headsBefore + 1));
  out.headsSent = rig.sent(kBattle, 30).size() - headsBefore;

  // The server starts the battle.
  rig.push(1008, scenario.body1008());
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_IN_BATTLE);
  out.cameraOnScene = rig.camera && BattleSceneBehaviour::current &&
                      rig.camera->Target() == &BattleSceneBehaviour::current->gameObject();

  // The first fleet reaches frame 10, the second (one ship a command) comes later.
  stepUntilFrame(rig, kJumpFrame - 1);
  jump(0, false, {0, 0, 20});
  stepUntilFrame(rig, kJumpFrame);
  EXPECT_GT(BattleSceneBehaviour::Attackers.size(), 0u) << "the first fleet jumped in at frame 10";
  stepUntilFrame(rig, 40);
  jump(1, true, {6, 0, 18});
  stepUntilFrame(rig, 60);

  // Focus fire on a defending ship, as a tap on it orders it; the tactical weapon as the
  // battle screen fires it at the station.
  BattleManager::canSetFire = true;
  if (ShipBehaviour* target = firstLivingShip(BattleSceneBehaviour::Defenders)) target->OnClick();
  BattleCommands::UseTacticalWeapon(scenario::kTactical, plat::Ray({0, 20, 30}, {0, -0.5f, -1}), plat::Vector3::up);
  for (const auto& action : BattleSceneBehaviour::record->actions) {
    out.focusRecorded = out.focusRecorded || action->type == PointFireReAction::kType;
    out.tacticalRecorded = out.tacticalRecorded || action->type == UseAmmoAction::kType;
  }

  // Fought until a side is gone.
  for (int i = 0; i < kStepCap && sideFights(BattleSceneBehaviour::Attackers) &&
                  sideFights(BattleSceneBehaviour::Defenders);
       ++i) {
    step(rig);
  }
  for (const auto& action : BattleSceneBehaviour::record->actions) {
    if (const auto* death = dynamic_cast<const DestoryAction*>(action.get())) {
      ++(death->isAttacker ? out.attackerDeaths : out.defenderDeaths);
    } else if (const auto* station = dynamic_cast<const NormalDestoryAction*>(action.get())) {
      ++(station->isAttacker ? out.attackerDeaths : out.defenderDeaths);
    }
  }
  out.lastLiveFrame = BattleSceneBehaviour::battleFrame;
  out.lastOffset = BattleSceneBehaviour::clock().time() - BattleSceneBehaviour::recordStartTime;
  out.liveLog = BattleStepHashes::log();
  out.liveHashes = hashesOf(out.liveLog);
  for (const auto& action : BattleSceneBehaviour::record->actions) {
    if (const auto* jumped = dynamic_cast<const FleetJumpReAction*>(action.get())) {
      out.liveJumpFrames.push_back(jumped->frame);
      out.liveJumpMasters.push_back(jumped->isMaster);
    }
  }
  out.jumpsSent = rig.sent(kBattle, 14).size() - jumpsBefore;
  rig.server.waitIdle();
  out.fightLogsLive = rig.sent(kBattle, 30).size() - headsBefore;
  out.deathReportsLive = rig.sent(kBattle, 37).size() - deathReportsBefore;

  // The server ends it; the record goes up as 3020/1.
  const std::size_t uploadsBefore = rig.sent(3020, 1).size();
  rig.server.on(3020, 1, [](const ServerRequest&) { return std::vector<Frame>{}; });
  rig.push(1012, scenario.body1012(ScenarioReport{}));
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_END);
  if (!rig.arrived(3020, 1, uploadsBefore + 1)) {
    ADD_FAILURE() << "no upload";
    return out;
  }
  const ServerRequest upload = rig.sent(3020, 1).back();
  ByteBuffer recordBytes{BattleScenario::RecordOfUpload(upload.payload)};
  std::shared_ptr<BattleRecord> uploaded = BattleRecord::bytesRead(recordBytes);
  EXPECT_EQ(recordBytes.remaining(), 0);
  if (!uploaded || uploaded->actions.empty() || uploaded->actions.back()->type != ReplayEnd::kType) {
    ADD_FAILURE() << "the upload ends without its marker";
    return out;
  }
  out.endFrame = uploaded->actions.back()->frame;
  out.endOffset = uploaded->actions.back()->timeOffset;

  // The server turns it into a replay; the replay screen fades, spawns and plays it.
  ReplayServices& replay = replayServices();
  auto quit = replay.quitBattleScreen;
  auto initAttack = replay.initAttack;
  replay.quitBattleScreen = [&out, quit] {
    out.leftAt = BattleSceneBehaviour::battleFrame;
    if (quit) quit();
  };
  replay.initAttack = [&out, initAttack](std::int32_t index, const plat::Vector3& point, bool master) {
    // The defending side is in before any fleet jumps.
    out.replayJumpFrames.push_back(BattleSceneBehaviour::Defenders.empty() ? -1 : BattleSceneBehaviour::battleFrame);
    if (initAttack) initAttack(index, point, master);
  };
  const std::size_t logsBeforeReplay = rig.sent(kBattle, 30).size() + rig.sent(kBattle, 37).size();
  rig.push(1601, scenario.body1601FromUpload(upload.payload));
  EXPECT_TRUE(BattleSceneBehaviour::inReplayMode);
  rig.advance(1.1f);  // the replay screen's fade
  for (int i = 0; i < out.endFrame + 60 && out.leftAt < 0; ++i) step(rig);
  rig.server.waitIdle();
  out.fightLogsInReplay = rig.sent(kBattle, 30).size() + rig.sent(kBattle, 37).size() - logsBeforeReplay;
  out.desync = BattleStepHashes::Desync(out.liveLog, BattleStepHashes::log());
  replay.quitBattleScreen = quit;
  replay.initAttack = initAttack;
  return out;
}

void expectWhole(const WireBattle& b) {
  EXPECT_EQ(b.headsSent, 1u) << "the lone fight-log head";
  EXPECT_EQ(b.jumpsSent, 2u) << "3006/14 for each jump";
  EXPECT_EQ(b.liveJumpMasters, (std::vector<bool>{false, true})) << "the second fleet in master mode";
  EXPECT_TRUE(b.cameraOnScene) << "the start turns the orbit camera to the battle scene";
  if (!b.liveJumpFrames.empty()) {
    EXPECT_EQ(b.liveJumpFrames.front(), kJumpFrame);
  }
  EXPECT_TRUE(b.focusRecorded);
  EXPECT_TRUE(b.tacticalRecorded);
  EXPECT_GT(b.attackerDeaths, 0);
  EXPECT_GT(b.defenderDeaths, 0);
  EXPECT_GT(b.fightLogsLive, b.headsSent) << "the kills go into the fight log";
  EXPECT_GT(b.deathReportsLive, 0u) << "3006/37 for the deaths";
  ASSERT_FALSE(b.liveHashes.empty());
  EXPECT_EQ(b.endFrame, b.lastLiveFrame + 1 + 30) << "the marker 30 frames after the next frame";
  EXPECT_NEAR(b.endOffset, b.lastOffset + 2.0f, 0.05f);
  EXPECT_EQ(b.desync, "") << "the replay hashes alike at every live step";
  EXPECT_EQ(b.replayJumpFrames, b.liveJumpFrames) << "each jump arrives at its frame, after the sides";
  EXPECT_EQ(b.leftAt, b.endFrame) << "the replay leaves at its marker";
  EXPECT_EQ(b.fightLogsInReplay, 0u) << "no fight log in a replay";
}

// A formation preview: ships and the battle's hit effect rented from the shared pools, moved
// and given back.
void preview(WireRig& rig) {
  const std::string hull = std::string(scenario::kHullPath) + "_01";
  std::vector<std::pair<std::string, plat::Ref<plat::GameObject>>> rented;
  for (std::int8_t type = 1; type <= 4; ++type) {
    rented.emplace_back(hull, ResourcesLoader::rentObject(hull, {float(type), 0, 0}, plat::Quaternion::identity));
    rented.emplace_back("fx_hit", ResourcesLoader::rentObject("fx_hit", {0, float(type), 0}, plat::Quaternion::identity));
  }
  rig.frame();
  for (auto& [path, copy] : rented) {
    if (plat::GameObject* object = copy.get()) object->transform().setPosition({0, 5, 5});
  }
  rig.frame();
  for (auto& [path, copy] : rented) ResourcesLoader::returnObjectByName(path, copy);
  rig.frame();
}

std::size_t allListeners() {
  std::size_t n = 0;
  for (int e = 0; e < 1000; ++e) n += Messenger::ListenerCount(EGameEvent(e));
  return n;
}

TEST(BattleWireMilestone, ABattleThroughTheConnectionReplaysHashForHashAndAgainAfterAPreview) {
  WireRig rig;
  BattleStepHashes::SetKeepEntries(true);
  ASSERT_TRUE(rig.connected);
  ASSERT_TRUE(rig.driverMade) << "the battle scene's driver and groups from its template";
  rig.server.onFrames(kBattle, 2, {});
  BattleScenario scenario(7, NamedSide("raiders"), NamedSide("outpost"));
  WireBattle first = fightAndReplay(rig, scenario);
  expectWhole(first);
  if (::testing::Test::HasFailure()) {
    for (const auto& line : rig.log.lines()) std::fprintf(stderr, "log: %s\n", line.text.c_str());
    GTEST_SKIP_("the first battle failed");
  }

  preview(rig);
  ASSERT_TRUE(battleSessionHooks().clearEffects) << "leaving a battle hands its effects back";
  const std::size_t listening = allListeners();
  WireBattle again = fightAndReplay(rig, scenario);
  expectWhole(again);
  EXPECT_EQ(again.liveHashes, first.liveHashes) << "a preview and a battle before change nothing";
  rig.step();
  EXPECT_EQ(allListeners(), listening) << "the battle, its replay and their clearing leave no listener behind";
  EXPECT_TRUE(BattleEffectManager::effectList().empty()) << "every effect handed back";
  BattleStepHashes::SetKeepEntries(false);
}

// One colonize battle through the connection: readied by its reply to the request, started
// by 1008, fought for the steps, ended by the server, uploaded and replayed. The live
// hashes, or empty when a step of the way failed; `desync` as the replay's check gives it.
struct ColonizeRun {
  std::vector<std::uint64_t> liveHashes;
  std::string desync = "not replayed";
  // The units each side fights with as the battle starts and after the live steps.
  std::size_t attackersAtStart = 0, attackersAtEnd = 0, defendersAtStart = 0, defendersAtEnd = 0;
  // The turrets the attacking station brings on its mounts.
  std::size_t attackerTurrets = 0;
  // The skills the stations release.
  ColonizeSkill attackerSkill = ColonizeSkill::None, defenderSkill = ColonizeSkill::None;
};

std::size_t fightingUnits(const std::vector<plat::Ref<FightBehavior>>& side) {
  return std::size_t(std::count_if(side.begin(), side.end(), [](const plat::Ref<FightBehavior>& unit) {
    return unit && !unit->destroying() && !unit->IsDead();
  }));
}

ColonizeSkill releasedSkill(const plat::Ref<plat::Behaviour>& station) {
  const auto* fight = dynamic_cast<const ColonizeFight*>(station.get());
  return fight ? fight->colonizeSkill_Release : ColonizeSkill::None;
}

ColonizeRun colonizeFightAndReplay(WireRig& rig, const BattleScenario& scenario, std::int32_t request,
                                   std::int16_t reply, std::vector<std::uint8_t> (BattleScenario::*body)() const,
                                   int steps) {
  ColonizeRun run;
  rig.server.on(kBattle, request, [&scenario, reply, body](const ServerRequest&) {
    return std::vector<Frame>{ScriptedServer::reply(reply, (scenario.*body)())};
  });
  const std::size_t requests = rig.sent(kBattle, request).size();
  (request == 38 ? &BattleManager::sendColonizeAtttackDouble : &BattleManager::sendColonizeAttack)();
  if (!rig.arrived(kBattle, request, requests + 1) ||
      !rig.until([] { return BattleManager::sceneState == BattleState::BATTLE_READY; })) {
    return run;
  }
  BattleManager::StartBattle();
  rig.push(1008, scenario.body1008());
  run.attackersAtStart = fightingUnits(BattleSceneBehaviour::Attackers);
  run.defendersAtStart = fightingUnits(BattleSceneBehaviour::Defenders);
  run.attackerTurrets = std::size_t(std::count_if(
      BattleSceneBehaviour::Attackers.begin(), BattleSceneBehaviour::Attackers.end(),
      [](const plat::Ref<FightBehavior>& unit) { return dynamic_cast<const TurretBehaviour*>(unit.get()) != nullptr; }));
  run.attackerSkill = releasedSkill(BattleSceneBehaviour::attackColonizeShip);
  run.defenderSkill = releasedSkill(BattleSceneBehaviour::defenderColonizeShip);
  for (int i = 0; i < steps; ++i) step(rig);
  run.attackersAtEnd = fightingUnits(BattleSceneBehaviour::Attackers);
  run.defendersAtEnd = fightingUnits(BattleSceneBehaviour::Defenders);
  const plat::sim::StepLog live = BattleStepHashes::log();
  run.liveHashes = hashesOf(live);
  const std::size_t uploads = rig.sent(3020, 1).size();
  rig.server.on(3020, 1, [](const ServerRequest&) { return std::vector<Frame>{}; });
  rig.push(1012, scenario.body1012(ScenarioReport{}));
  if (!rig.arrived(3020, 1, uploads + 1)) return run;
  rig.push(1601, scenario.body1601FromUpload(rig.sent(3020, 1).back().payload));
  rig.advance(1.1f);  // the replay screen's fade
  for (int i = 0; i < steps + 40; ++i) step(rig);
  run.desync = BattleStepHashes::Desync(live, BattleStepHashes::log());
  return run;
}

// Colonize battles of both kinds (stations with refineries, turrets, 50 placed ships and
// guards, against a station or against a fleet whose formations wait side by side without
// jumping) replay hash for hash, and again after another battle on the same pools.
TEST(BattleWireMilestone, ColonizeBattlesReplayHashForHashAndAgainAfterAnother) {
  WireRig rig;
  BattleStepHashes::SetKeepEntries(true);
  ASSERT_TRUE(rig.connected);
  AddColonizeScenarioRows(rig.tables());
  rig.server.onFrames(kBattle, 2, {});
  struct Case {
    const char* name;
    BattleScenario scenario;
    std::int32_t request;
    std::int16_t reply;
    std::vector<std::uint8_t> (BattleScenario::*body)() const;
    // Long enough for the first units to fall: about step 420 between the stations; the
    // raiders, met only once the station's ships are carried to them, about step 900.
    int steps;
  };
  const Case cases[] = {
      {"both stations", BattleScenario(7, NamedSide("colony"), NamedSide("frontier")), 38, 1541,
       &BattleScenario::body1541, 600},
      {"station and fleet", BattleScenario(7, NamedSide("colony"), NamedSide("raiders")), 40, 1543,
       &BattleScenario::body1543, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColonizeRun first = colonizeFightAndReplay(rig, c.scenario, c.request, c.reply, c.body, c.steps);
    ASSERT_FALSE(first.liveHashes.empty()) << "not readied";
    EXPECT_NE(first.liveHashes.front(), first.liveHashes.back()) << "the battle moves";
    EXPECT_EQ(first.desync, "");
    EXPECT_LT(first.defendersAtEnd, first.defendersAtStart) << "the defenders are fought";
    EXPECT_EQ(first.attackerTurrets, 2u) << "the turrets of slots 1 and 4 on their mounts";
    if (c.request == 38) {
      // Both stations bring their units and close in: each side loses some and each
      // station releases the skill its item names.
      EXPECT_LT(first.attackersAtEnd, first.attackersAtStart);
      EXPECT_EQ(first.attackerSkill, ColonizeSkill::Release_AttackAdd);
      EXPECT_EQ(first.defenderSkill, ColonizeSkill::Release_AddTurretHurt);
    }
    const ColonizeRun again = colonizeFightAndReplay(rig, c.scenario, c.request, c.reply, c.body, c.steps);
    EXPECT_EQ(again.desync, "");
    EXPECT_EQ(again.liveHashes, first.liveHashes) << "a battle before changes nothing";
  }
  BattleStepHashes::SetKeepEntries(false);
}

}  // namespace battle_wire
