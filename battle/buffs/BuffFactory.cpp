// The factory: effect type to buff class.
#include <fmt/format.h>

#include "battle/buffs/BattleBuff.h"
#include "battle/buffs/BlueMapBuffs.h"
#include "battle/buffs/BlueMapSelfBuffs.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/DamageBuffs.h"
#include "battle/buffs/GuardHidingBuff.h"
#include "battle/buffs/GuardReleaseBuffs.h"
#include "battle/buffs/HealingBuffs.h"
#include "battle/buffs/OnHitDebuffs.h"
#include "battle/buffs/ReleaseAircraftBuff.h"
#include "battle/buffs/SelfDestruction.h"
#include "battle/buffs/ShieldBuffs.h"
#include "battle/buffs/ShotBoundDebuffs.h"
#include "battle/buffs/ShotCycleBuffs.h"
#include "battle/buffs/SphereBuffs.h"
#include "battle/buffs/StationSkillBuffs.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/FightBehavior.h"
#include "platform/log/Log.h"

namespace {

using Maker = std::shared_ptr<BattleBuff> (*)();

// Gives every buff class the same plain function signature, so the table can hold them as
// pointers. The object is owned by a shared pointer from the start, which buffs rely on when their
// Init calls weak_from_this.
template <class T>
std::shared_ptr<BattleBuff> make() {
  return std::make_shared<T>();
}

// Index: effect type.
constexpr Maker kMakers[] = {
    nullptr,
    make<PriorityAttackBuff>,
    make<HidingBuff>,
    make<DamegeAdditionBuff>,
    make<FreezingBuff>,
    make<MagneticStormBuff>,
    make<BeheadBuff>,
    make<CoreExcitationBuff>,
    make<LargeShield>,
    make<ShieldBuff>,
    make<GuardsSlowBuff>,
    make<TauntBuff>,
    make<ReleaseAircraftBuff>,
    make<GuardsHidingBuff>,
    make<CureBuff>,
    make<SelfDestruction>,
    make<BlueMapCureBuff>,
    make<BlueMapShieldBuff>,
    make<BlueMapCrazyBuff>,
    make<BlueMapSpeedUp>,
    make<BlueMapFreezingBuff>,
    make<ShuttleBuff>,
    make<DefendBuff>,
    make<GuardReleaseShieldBuff>,
    make<GuardReleaseSlowBuff>,
    make<GuardReleaseTauntBuff>,
    make<ReleaseGravitonBeamBuff>,
    make<GravitonBeamBuff>,
    make<ReleaseFriendlfFireBuff>,
    make<FriendlyFire>,
    make<CureShipBuff>,
    make<ReleaseGuardFailureBuff>,
    make<GuardFailureBuff>,
    make<ReleaseGuardTractionBuff>,
    make<GuardTractionBuff>,
    make<AddAtkForLaser>,
    make<ReleaseVulnerabilityBuff>,
    make<VulnerabilityBuff>,
    make<SphereShipBuff>,
    make<MosquitoShipBuff>,
    make<ReduceInjuryBuff>,
    make<ReleaseConcussiveBuff>,
    make<ConcussiveBuff>,
    make<WeaponDamageBuff>,
    make<BlueMapTimeBackBuff>,
    make<BlueMapHidingBuff>,
    make<BlueMapCloneBuff>,
    make<SpaceOscillationBuf>,
    make<ReSelectTargetAfterAtackEndBuff>,
    make<ForbidAttackBuff>,
    make<SpecializedBuff>,
    make<PurifyDebuffBuff>,
    make<AddShipDamageBuff>,
    make<ShipReleaseElec>,
    make<AddTurretDamageBuff>,
};
// Types 0 to 54 make 55 entries. This catches a missing or extra line but not two swapped ones, so
// a new class must stand at the index its effect type gives: BlueMapCrazyBuff, type 18, is entry
// 18.
static_assert(std::size(kMakers) == 55);

}  // namespace

// Builds the buff for an effect row and returns it ready for use, or null for a missing row, an
// unknown type or a refusal by Init. An error thrown by Init over a badly written parameter is not
// caught here and reaches the caller.
std::shared_ptr<BattleBuff> BattleBuff::create(BattleBuffMgr* manager, std::shared_ptr<BattleEffect> row,
                                               FightBehavior* holder, FightBehavior* releaser) {
  if (!row) return nullptr;
  // Entry 0 is a null pointer and 55 would lie past the end, so both must be stopped before the
  // table is called.
  if (row->type < 1 || row->type > 54) {
    plat::log::warning(fmt::format("BattleEffect id {} unkown type {}", row->sid, row->type));
    return nullptr;
  }
  std::shared_ptr<BattleBuff> buff = kMakers[row->type]();
  BattleSceneBehaviour::arena().Adopt(buff);
  // The row is moved away here, so its type has to be read before. Data, holder, releaser and
  // manager are all set ahead of Init, because the Init methods read them.
  buff->buffData = std::move(row);
  buff->_holder = holder;
  buff->_releaser = releaser;
  buff->setMgr(manager);
  // TauntBuff, for one, refuses a holder that is not a ship.
  if (!buff->Init()) return nullptr;
  return buff;
}
