#pragma once
// The colonize demo's battle: the station "colony" (refineries, turrets, 50 placed ships,
// guards and a skill item) attacks either the station "frontier" (alike, readied by 1541)
// or the fleet "raiders" (formations placed side by side, readied by 1543); started by
// 1008 and fought in the headless client for the steps asked. Every 100 steps
// it prints the step's state hash, the digest of the steps so far and the units each side
// still fights with; then the final digest. The server's end report makes the client
// upload its record, whose replay (1601) is played and compared step by step: "replay:
// identical" or the first differing step.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/session/station/ColonizeFight.h"
#include "battle/units/FightBehavior.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/ByteBuffer.h"
#include "platform/sim/StateHash.h"
#include "tests/support/BattleScenario.h"
#include "tools/battle_demo_stage.h"

namespace colonize_demo {

namespace battle {

// The defending side, and the request and reply that ready the battle against it.
struct Opponent {
  const char* name;
  void (*request)();
  std::int16_t reply;
  std::vector<std::uint8_t> (testing_support::BattleScenario::*body)() const;
};

inline const Opponent* opponentNamed(const std::string& name) {
  static const Opponent opponents[] = {
      {"frontier", &BattleManager::sendColonizeAtttackDouble, 1541, &testing_support::BattleScenario::body1541},
      {"raiders", &BattleManager::sendColonizeAttack, 1543, &testing_support::BattleScenario::body1543},
  };
  for (const Opponent& opponent : opponents) {
    if (name == opponent.name) return &opponent;
  }
  return nullptr;
}

// The replay runs on past the live steps to the record's end marker (30 steps after).
constexpr std::int64_t kReplayExtraSteps = 200;

inline int fighting(const std::vector<plat::Ref<FightBehavior>>& side) {
  int n = 0;
  for (const auto& unit : side) {
    if (unit && !unit->destroying() && !unit->IsDead()) ++n;
  }
  return n;
}

// The skill each side's station releases (0: none).
inline std::string releasedSkills() {
  std::string text;
  for (const auto* side : {&BattleSceneBehaviour::Attackers, &BattleSceneBehaviour::Defenders}) {
    for (const auto& unit : *side) {
      if (const auto* station = dynamic_cast<const ColonizeFight*>(unit.get())) {
        text += (text.empty() ? "" : ", ") + std::string(side == &BattleSceneBehaviour::Attackers ? "attacker " : "defender ") +
                std::to_string(int(station->colonizeSkill_Release));
      }
    }
  }
  return text.empty() ? "none" : text;
}

inline void deliver(battle_tools::BattleToolStage& stage, std::int16_t replyId, std::vector<std::uint8_t> body) {
  Corvane::Net::ByteBuffer buffer(std::move(body));
  stage.deliver(replyId, buffer);
}

// Frames until the step log holds the steps (or the cap of frames ran out).
inline void stepsUntil(battle_tools::BattleToolStage& stage, std::size_t steps, std::int64_t frameCap) {
  for (std::int64_t i = 0; i < frameCap && BattleStepHashes::log().steps().size() < steps; ++i) stage.frame();
}

}  // namespace battle

inline int RunBattle(const char* package, const battle::Opponent& against, std::uint32_t seed, std::int64_t steps) {
  using namespace battle;
  const auto fail = [](const char* what) {
    std::fprintf(stderr, "colonize_demo: battle: %s\n", what);
    return 1;
  };
  // One fixed step a frame.
  battle_tools::BattleToolStage stage(package, 0.02f);
  if (!stage.ready()) return fail("the battle scene template made no battle driver");
  auto tables = testing_support::ScenarioTables();
  testing_support::AddColonizeScenarioRows(*tables);
  const testing_support::BattleScenario scenario(seed, testing_support::NamedSide("colony"),
                                                 testing_support::NamedSide(against.name));
  std::printf("battle: \"colony\" against \"%s\", seed %u, %lld steps\n", against.name, seed,
              static_cast<long long>(steps));
  against.request();
  deliver(stage, against.reply, (scenario.*against.body)());
  if (BattleManager::sceneState != BattleState::BATTLE_READY) {
    return fail((std::to_string(against.reply) + " readied nothing").c_str());
  }
  BattleManager::StartBattle();
  stage.advance(0.3f);
  deliver(stage, 1008, scenario.body1008());
  if (!BattleManager::InBattle()) return fail("1008 started no battle");
  const int attackers = fighting(BattleSceneBehaviour::Attackers);
  const int defenders = fighting(BattleSceneBehaviour::Defenders);
  std::printf("units: attackers %d, defenders %d; skills released: %s\n", attackers, defenders,
              releasedSkills().c_str());

  plat::sim::StateHash running;
  for (std::int64_t at = 100; at <= steps; at += 100) {
    stepsUntil(stage, std::size_t(at), 4 * at);
    const auto& log = BattleStepHashes::log().steps();
    if (log.size() < std::size_t(at)) return fail("the battle stopped stepping");
    for (std::size_t i = std::size_t(at - 100); i < std::size_t(at); ++i) running.Add("step", log[i].hash);
    std::printf("step %4lld hash %016llx digest %016llx fighting: attackers %d, defenders %d\n",
                static_cast<long long>(log[std::size_t(at - 1)].step), static_cast<unsigned long long>(log[std::size_t(at - 1)].hash),
                static_cast<unsigned long long>(running.value()), fighting(BattleSceneBehaviour::Attackers),
                fighting(BattleSceneBehaviour::Defenders));
  }
  stepsUntil(stage, std::size_t(steps), 4 * steps);
  for (const std::string& warning : stage.warnings()) std::fprintf(stderr, "colonize_demo: battle: %s\n", warning.c_str());
  const plat::sim::StepLog live = BattleStepHashes::log();
  if (live.steps().size() < std::size_t(steps)) return fail("the battle stopped stepping");
  plat::sim::StateHash digest;
  for (std::size_t i = 0; i < std::size_t(steps); ++i) digest.Add("step", live.steps()[i].hash);
  std::printf("digest: %016llx\n", static_cast<unsigned long long>(digest.value()));

  // The server ends the battle; the record goes up as 3020/1 and comes back as the replay.
  deliver(stage, 1012, scenario.body1012(testing_support::ScenarioReport{}));
  std::vector<std::uint8_t> replay;
  for (const battle_tools::SentRequest& request : stage.sent()) {
    if (request.mainId == 3020 && request.subId == 1) replay = scenario.body1601FromUpload(request.payload);
  }
  if (replay.empty()) return fail("the battle's end uploaded no record");
  deliver(stage, 1601, replay);
  if (!BattleSceneBehaviour::inReplayMode) return fail("1601 started no replay");
  stage.advance(1.1f);  // the replay screen's fade
  stepsUntil(stage, live.steps().size(), 4 * (steps + kReplayExtraSteps));
  const std::string desync = BattleStepHashes::Desync(live, BattleStepHashes::log());
  std::printf("replay: %s\n", desync.empty() ? "identical" : desync.c_str());
  return desync.empty() ? 0 : 1;
}

}  // namespace colonize_demo
