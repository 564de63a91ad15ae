/*
 * Works out the reward amount a mission shows and whether the matching store is full. The amount
 * starts from the mission's row; for type 2 it is also scaled by the command centre's level.
 * Level, stores and caps are read from the current player on each call and nothing is kept, so
 * callers must ask again to see a change.
 */
#include "player/missions/MissionReward.h"

#include <cmath>
#include <limits>

#include "player/Player.h"

namespace {

// The kind's amount on the row; none for another kind.
std::optional<std::int32_t> rowAmount(const Mission& m) {
  switch (m.resType) {
    case 1: return m.metal;
    case 2: return m.crystal;
    case 3: return m.coin;
    default: return std::nullopt;
  }
}

// Casting a float outside the integer's range is undefined, so both limits are tested first. The
// negated comparison also catches NaN, which becomes the minimum.
std::int32_t capped(float value) {
  if (!(value > static_cast<float>(std::numeric_limits<std::int32_t>::min()))) return std::numeric_limits<std::int32_t>::min();
  if (value >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> commandCentreLevel() {
  const Player* p = Player::player.get();
  if (!p || !p->Buildings()) return std::nullopt;
  auto it = p->Buildings()->find(Player::BLD_COMMAND_CENTER);
  if (it == p->Buildings()->end() || !it->second) return std::nullopt;
  return it->second->level;
}

}  // namespace

std::optional<std::int32_t> MissionRewardAmount(const Mission& mission, MissionRewardScale scale) {
  switch (mission.type) {
    case 1:
    case 3:
    case 4: return rowAmount(mission);
    case 2: break;
    default: return std::nullopt;
  }
  const auto amount = rowAmount(mission);
  const auto level = commandCentreLevel();
  if (!amount || !level) return std::nullopt;
  const float L = static_cast<float>(*level);
  if (mission.resType == 3) {
    if (!scale.scaleCoin) return mission.coin;
    // At level 5, 5 coin gives 2.5 and rounds to 2, while 7 coin gives 3.5 and rounds to 4.
    return capped(std::nearbyint(L * static_cast<float>(mission.coin) / 10.0f));
  }
  // L^exponent in single precision: the power taken in double, then rounded once.
  const float factor = static_cast<float>(std::pow(static_cast<double>(L), static_cast<double>(scale.exponent)));
  // Level 4 with exponent 1.5 has factor 8, so a row amount of 100 becomes 800.
  return capped(std::floor(factor * static_cast<float>(*amount)));
}

std::int32_t FullRewardStore(const Mission& mission) {
  const Player* p = Player::player.get();
  if (!p) return 0;
  if (mission.resType == 2 && p->Crystal() >= p->getCrystalCap()) return 2;
  if (mission.resType == 1 && p->Metal() >= p->getMetalCap()) return 1;
  return 0;
}
