#pragma once
// Mission records and player pieces for the mission screens' tests: a mission of
// a type and progress, the command centre with its caps, the player's missions,
// and the red-dot manager made for the test.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Progress.h"
#include "player/Player.h"
#include "ui/shell/RedPointManager.h"

namespace testing_support {

inline std::shared_ptr<Mission> missionRow(std::int16_t sid, std::int8_t type, std::int32_t value, std::int32_t needValue,
                                           std::uint8_t resType = 1) {
  auto m = std::make_shared<Mission>();
  m->sid = sid;
  m->name = "m" + std::to_string(sid);
  m->type = type;
  m->value = value;
  m->needValue = needValue;
  m->resType = resType;
  return m;
}

// A command centre of that level (0: none) with the two caps.
inline void commandCentre(std::int32_t level, std::int32_t metalCap = 0, std::int32_t crystalCap = 0) {
  auto buildings = std::make_shared<Player::BuildingMap>();
  if (level > 0) {
    auto centre = std::make_shared<CenterBuilding>();
    centre->level = level;
    centre->metalCap = metalCap;
    centre->crystalCap = crystalCap;
    (*buildings)[Player::BLD_COMMAND_CENTER] = centre;
  }
  Player::player->Buildings(buildings);
}

// The player's missions, replaced by these in this order.
inline void holdMissions(const std::vector<std::shared_ptr<Mission>>& missions) {
  auto map = std::make_shared<Player::MissionMap>();
  for (const auto& m : missions) map->insert_or_assign(m->sid, m);
  Player::player->Missions(map);
}

// The red-dot manager (and the one `installMore` registers) alone in the
// registry for the test's life.
class MissionDots {
 public:
  explicit MissionDots(bool (*installMore)() = nullptr) {
    GeneralManager::ResetForTests();
    GeneralManager::SetFactory("RedPointManager", [] { return std::make_unique<RedPointManager>(); });
    if (installMore) installMore();
    GeneralManager::InitManager();
    GeneralManager::GetManager<RedPointManager>().Initialize();
  }
  ~MissionDots() { GeneralManager::ResetForTests(); }
  MissionDots(const MissionDots&) = delete;
  MissionDots& operator=(const MissionDots&) = delete;

  bool operator[](RedPointType type) const {
    return GeneralManager::GetManager<RedPointManager>().redPoints()[static_cast<std::size_t>(type)];
  }
};

}  // namespace testing_support
