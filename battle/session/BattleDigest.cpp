/*
 * Sums up an ending battle or replay from the step-hash log and the session's mode, and formats
 * the result as one log line of fixed layout.
 */
#include "battle/session/BattleDigest.h"

#include <fmt/format.h>

#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/StateHash.h"

const char* BattleOutcomeName(BattleOutcome outcome) {
  switch (outcome) {
    case BattleOutcome::Win: return "win";
    case BattleOutcome::Lose: return "lose";
    case BattleOutcome::Quit: return "quit";
    case BattleOutcome::Timeout: return "timeout";
    case BattleOutcome::ReplayEnd: return "replay-end";
  }
  return "quit";
}

std::string BattleDigestLine(const BattleDigest& digest) {
  // The hash is padded to 16 hex digits, so 0x2a prints as fourteen zeros and 2a.
  return fmt::format("battle digest kind={} mode={} steps={} outcome={} digest={:016x}", digest.replay ? "replay" : "live",
                     BattleTypeName(digest.mode), digest.steps, BattleOutcomeName(digest.outcome), digest.digest);
}

BattleDigest CurrentBattleDigest(BattleOutcome outcome, std::optional<std::int64_t> lastStep) {
  BattleDigest digest;
  digest.replay = BattleSceneBehaviour::inReplayMode;
  digest.mode = BattleManager::battleMode;
  digest.outcome = outcome;
  for (const auto& step : BattleStepHashes::log().steps()) {
    // Stopping at the first later step relies on the log being in rising step order.
    if (lastStep && step.step > *lastStep) break;
    ++digest.steps;
    digest.digest = step.hash;
  }
  return digest;
}
