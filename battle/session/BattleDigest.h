#pragma once
// One plain log line when a battle or a replay ends: which kind, which mode, how many
// steps ran, how it ended and the state hash of its last step. It depends on nothing but
// the simulation, so a live battle and its replay, or two runs at other frame lengths,
// print the same digest.
#include <cstdint>
#include <optional>
#include <string>

#include "battle/session/BattleManager.h"

enum class BattleOutcome { Win, Lose, Quit, Timeout, ReplayEnd };

// "win", "lose", "quit", "timeout", "replay-end".
const char* BattleOutcomeName(BattleOutcome outcome);

struct BattleDigest {
  bool replay = false;
  BattleType mode = BattleType::NONE;
  std::int64_t steps = 0;
  BattleOutcome outcome = BattleOutcome::Quit;
  std::uint64_t digest = 0;
};

// "battle digest kind=live mode=PVP steps=1234 outcome=win digest=0123456789abcdef".
std::string BattleDigestLine(const BattleDigest& digest);

// The battle or replay now ending, read from the step-hash log: its step count and the
// hash of its last step (0 with no step), the session's mode and replay flag. With
// lastStep, only the steps up to it count (a replay runs on past the battle it records).
BattleDigest CurrentBattleDigest(BattleOutcome outcome, std::optional<std::int64_t> lastStep = std::nullopt);
