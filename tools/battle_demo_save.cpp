/*
 * Fights the scripted battle on a headless stage and turns the record it uploads into a replay
 * body. The replies are delivered in a fixed order: readying, start, then the end report once the
 * fight is over, with the battle state checked after the first two. The stage records outgoing
 * requests, and the upload is picked from them at the end. Nothing here catches what a reply
 * handler throws, so it reaches the caller.
 */
#include <vector>

#include "battle/session/BattleDigest.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/session/commands/BattleCommands.h"
#include "battle/units/FightBehavior.h"
#include "net/ByteBuffer.h"
#include "tests/support/BattleScenario.h"
#include "tools/battle_demo_play.h"
#include "tools/battle_demo_stage.h"

namespace battle_tools {

namespace {

// The fight's cap: past the battle's 210 s it ends as a time-out.
constexpr std::int32_t kFightFrames = 10500;

// Each of the raiders' formations jumps in at its frame and point; the second in master mode.
struct FleetJump {
  std::int32_t frame;
  std::int32_t fleetIndex;
  bool master;
  plat::Vector3 point;
};
// Rows must stay in rising frame order: framesUntil only runs forward, so a row with an earlier
// frame would be sent late, right after the one before it.
const FleetJump kJumps[] = {
    {9, 0, false, {0, 0, 20}},
    {40, 1, true, {6, 0, 18}},
    {70, 2, false, {-6, 0, 18}},
};

// Null, dying and dead units do not count, so an empty side is a beaten one.
bool saveSideFights(const std::vector<plat::Ref<FightBehavior>>& side) {
  for (const auto& unit : side) {
    if (unit && !unit->destroying() && !unit->IsDead()) return true;
  }
  return false;
}

void saveDeliver(BattleToolStage& stage, std::int16_t replyId, std::vector<std::uint8_t> body) {
  Corvane::Net::ByteBuffer buffer(std::move(body));
  stage.deliver(replyId, buffer);
}

void framesUntil(BattleToolStage& stage, std::int32_t frame) {
  // The count bounds the wait at 42,000 stage frames, so a battle frame that stands still cannot
  // hang the tool. It returns at once if the frame is already reached, and may stop past it when
  // one stage frame runs several fixed steps.
  for (int i = 0; i < 4 * kFightFrames && BattleSceneBehaviour::battleFrame < frame; ++i) stage.frame();
}

SaveResult failedSave(std::string error) {
  SaveResult result;
  result.status = 1;
  result.error = std::move(error);
  return result;
}

}  // namespace

SaveResult FightScenarioBattle(std::uint32_t seed, const PlayOptions& options) {
  BattleToolStage stage(options.package, options.frameSeconds);
  if (!stage.ready()) return failedSave("the battle scene template made no battle driver");
  const testing_support::BattleScenario scenario(seed, testing_support::NamedSide("raiders"),
                                                 testing_support::NamedSide("outpost"));
  if (options.beforeFight) options.beforeFight();
  // Readying, the start as the ready panel sends it, the server's start.
  BattleManager::battleMode = BattleType::PVP;
  saveDeliver(stage, 1007, scenario.body1007());
  if (BattleManager::sceneState != BattleState::BATTLE_READY) return failedSave("the readying reply readied nothing");
  BattleManager::StartBattle();
  stage.advance(0.3f);
  saveDeliver(stage, 1008, scenario.body1008());
  if (!BattleManager::InBattle()) return failedSave("the start reply started no battle");

  for (const FleetJump& jump : kJumps) {
    framesUntil(stage, jump.frame);
    BattleManager::SelectFleetIndex(jump.fleetIndex);
    BattleManager::SetFormationMasterMode(jump.fleetIndex, jump.master);
    BattleCommands::SendFleet(jump.point, jump.fleetIndex);
  }
  while (BattleSceneBehaviour::battleFrame < kFightFrames && saveSideFights(BattleSceneBehaviour::Attackers) &&
         saveSideFights(BattleSceneBehaviour::Defenders)) {
    stage.frame();
  }
  BattleOutcome outcome = BattleOutcome::Timeout;
  if (!saveSideFights(BattleSceneBehaviour::Defenders)) outcome = BattleOutcome::Win;
  // Tested last, so it overrides the win: if both sides fall in the same frame, the outcome is a
  // loss. With units left on both sides the time-out stands.
  if (!saveSideFights(BattleSceneBehaviour::Attackers)) outcome = BattleOutcome::Lose;
  SaveResult result;

  // The server's end report; the record goes up as 3020/1 and comes back as the replay.
  testing_support::ScenarioReport report;
  report.isWin = outcome == BattleOutcome::Win;
  saveDeliver(stage, 1012, scenario.body1012(report));
  // The end reply logs the battle's digest line.
  result.digestLine = stage.loggedDigest().value_or(BattleDigestLine(CurrentBattleDigest(outcome)));
  for (const SentRequest& request : stage.sent()) {
    // A later matching upload replaces an earlier one, so the last record sent becomes the body.
    if (request.mainId == 3020 && request.subId == 1) result.body = scenario.body1601FromUpload(request.payload);
  }
  result.warnings = stage.warnings();
  if (result.body.empty()) {
    // The failed result carries the warnings but not the digest line, so a caller gets either a
    // complete save or an error.
    SaveResult failed = failedSave("the battle's end uploaded no record");
    failed.warnings = std::move(result.warnings);
    return failed;
  }
  return result;
}

}  // namespace battle_tools
