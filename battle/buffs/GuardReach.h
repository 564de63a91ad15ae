#pragma once
// What the guard-satellite and station buffs ask of the units around them: whether a unit
// still exists, whether it lies within a distance (centre to centre, the distance
// included), a snapshot of a side list for an area loop, and the row a release names.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

class BattleEffect;
class FightBehavior;

namespace GuardReach {

using UnitList = std::vector<plat::Ref<FightBehavior>>;

// Not yet destroyed, nor on its way out.
bool Exists(const FightBehavior* unit);
// Centre-to-centre distance of a and b is at most dis.
bool Within(const FightBehavior& a, const FightBehavior& b, float dis);
// The list as it stands: a death during the loop skips or repeats no one.
UnitList Snapshot(const UnitList* list);
// A copy of the row whose id is the owner's path; none, with a warning, when the path is
// no row id or the table lacks that row.
std::shared_ptr<BattleEffect> PathRow(const BattleEffect& owner);

}  // namespace GuardReach
