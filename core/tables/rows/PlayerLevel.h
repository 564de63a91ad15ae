#pragma once
// A row of "sample.playerlevel.xml", keyed by the player's level row id.
#include <cstdint>
#include <string_view>

#include "core/tables/Sample.h"

class PlayerLevel : public Row<PlayerLevel> {
 public:
  static constexpr std::string_view kClassName = "PlayerLevel";

  std::int32_t level = 0;
  std::int32_t needExp = 0;             // experience needed to pass the level
  std::int32_t searchPvPNeedMetal = 0;  // metal a search for a player battle costs

  static const plat::refl::Fields<PlayerLevel>& fields();
};
