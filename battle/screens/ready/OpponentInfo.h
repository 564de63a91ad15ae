#pragma once
// What the battle screens show of a side: its owner's name, rank icon and corps (the
// localised "No_Corps" when it has none), the honour and resources at stake, and its
// guard station; plus the level caption ("LV" followed by the level).
#include <cstdint>
#include <memory>
#include <string>

class AtkFleet;
class ColonizeStation;

struct OpponentInfo {
  std::int32_t uid = 0;
  std::string roleName;
  std::string rankIcon;
  std::string corps;
  std::int32_t winHonor = 0;
  std::int32_t loseHonor = 0;
  std::int8_t formationType = 0;
  std::int32_t resMetal = 0;
  std::int32_t resCrystal = 0;
  std::int32_t winUpgradePoint = 0;

  // Empty values for none.
  static OpponentInfo Of(const std::shared_ptr<AtkFleet>& side);
  static std::shared_ptr<ColonizeStation> GuardOf(const std::shared_ptr<AtkFleet>& side);
};

std::string LevelCaption(std::int32_t level);
