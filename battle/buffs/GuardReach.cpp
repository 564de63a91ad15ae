/*
 * Holds the tests and lookups the guard buffs share: existence, distance, a by-value list copy,
 * and the step from a row's path text to a table row.
 */
#include "battle/buffs/GuardReach.h"

#include <fmt/format.h>

#include "battle/units/FightBehavior.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"

namespace GuardReach {

bool Exists(const FightBehavior* unit) { return unit && !unit->gameObject().destroying(); }

bool Within(const FightBehavior& a, const FightBehavior& b, float dis) {
  return plat::Vector3::Distance(a.transform().position(), b.transform().position()) <= dis;
}

UnitList Snapshot(const UnitList* list) { return list ? *list : UnitList{}; }

std::shared_ptr<BattleEffect> PathRow(const BattleEffect& owner) {
  std::int32_t id = 0;
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  std::shared_ptr<BattleEffect> row;
  // The id is checked against the 16-bit range before the cast, because a larger one would wrap
  // onto another row: 65537 would become 1.
  if (ParseEffectInt(owner.path, id) && id >= INT16_MIN && id <= INT16_MAX && tables) {
    row = tables->battleEffectSample.getInstance(std::int16_t(id));
  }
  if (!row) plat::log::warning(fmt::format("BattleEffect id {} names no row in path \"{}\"", owner.sid, owner.path));
  return row;
}

}  // namespace GuardReach
