/*
 * Turns a row's path into a 16-bit ship row id: "1200" gives 1200, while "40000" or plain text
 * gives none and a warning.
 */
#include "battle/buffs/PathRowId.h"

#include <fmt/format.h>

#include "core/tables/rows/BattleEffect.h"
#include "platform/log/Log.h"

std::optional<std::int16_t> PathRowId(const BattleEffect& row) {
  std::int32_t id = 0;
  if (ParseEffectInt(row.path, id) && id >= INT16_MIN && id <= INT16_MAX) return std::int16_t(id);
  plat::log::warning(
      fmt::format("BattleEffect id {} type {}: path \"{}\" is no ship row id; no units are made", row.sid, row.type, row.path));
  return std::nullopt;
}
