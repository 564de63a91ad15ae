/*
 * Reads which row a release names and fetches it from the tables, treating a bad number as an
 * error but a missing row as a warning.
 */
#include "battle/buffs/ReleaseRows.h"

#include <fmt/format.h>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"

std::int16_t ReleasedRowSid(const BattleEffect& release) {
  if (release.path.empty()) return kNoReleasedRow;
  std::int32_t id = 0;
  // "12" gives 12 and "70000" or text throws, while "0" passes and equals kNoReleasedRow, so it
  // releases nothing.
  if (!ParseEffectInt(release.path, id) || id < INT16_MIN || id > INT16_MAX) {
    throw BattleEffectConfigError(release.sid, release.type, "path", release.path);
  }
  return std::int16_t(id);
}

std::shared_ptr<BattleEffect> ReleasedRow(std::int16_t sid, const BattleEffect& release, bool& warned) {
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  // No tables, no id and no such row all end as null; the caller's flag limits the warning to one.
  std::shared_ptr<BattleEffect> row =
      tables && sid != kNoReleasedRow ? tables->battleEffectSample.getInstance(sid) : nullptr;
  if (!row && !warned) {
    warned = true;
    if (sid == kNoReleasedRow) {
      plat::log::warning(fmt::format("BattleEffect id {} type {}: no path, nothing to release", release.sid, release.type));
    } else {
      plat::log::warning(fmt::format("BattleEffect id {} type {}: no row {} to release", release.sid, release.type, sid));
    }
  }
  return row;
}
