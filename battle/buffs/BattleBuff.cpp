/*
 * Gives buffs their common life on a holder. Init loads the row's visual effect, sizes and tags it
 * and takes over the target bits; from then on Step keeps the effect's visibility equal to the
 * active flag, and Destroy removes the effect object. The holder and releaser are looked up
 * through references on each use, so code here tests them before use.
 */
#include "battle/buffs/BattleBuff.h"

#include <algorithm>

#include "battle/buffs/BattleBuffMgr.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/FightBehavior.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "ui/services/ResourcesLoader.h"

// Lifetimes and start delays are measured from this moment on the battle clock, not from the end
// of Init.
BattleBuff::BattleBuff() : CreateTime(BattleSceneBehaviour::clock().time()) {}

FightBehavior* BattleBuff::Holder() const { return _holder.get(); }
FightBehavior* BattleBuff::Releaser() const { return _releaser.get(); }

void BattleBuff::setMgr(BattleBuffMgr* manager) {
  if (manager) {
    // Only a weak link is kept, so a buff does not prolong its manager's life. A manager not owned
    // by a shared_ptr gives an empty link, and mgr() then returns null.
    mgr_ = manager->weak_from_this();
  } else {
    mgr_.reset();
  }
}

float BattleBuff::BoxScale(const FightBehavior& unit, float zoom) {
  plat::phys::BoxCollider* box = unit.boxCollider();
  if (!box) return 0.0f;
  const plat::Vector3& size = box->size();
  // For example, zoom 1 and a box of 2 x 4 x 3 give 1.1 * 4 / 2 = 2.2.
  return (zoom + 0.1f) * std::max({size.x, size.y, size.z}) / 2.0f;
}

void BattleBuff::TagBySide(plat::GameObject& object, const FightBehavior& unit) {
  object.setTag(unit.IsAttacker() ? "0" : "1");
}

bool BattleBuff::Init() {
  FightBehavior* holder = Holder();
  // Rows of type 12 get no effect from here even when they name a path, and neither does a buff
  // without a holder.
  if (!buffData->path.empty() && buffData->type != 12 && holder) {
    plat::Ref<plat::GameObject> effect = ResourcesLoader::loadInstance(buffData->path, &holder->gameObject());
    if (effect) {
      effect->transform().setLocalPosition(plat::Vector3::zero);
      _effctObj = effect;
    }
  }
  if (_effctObj) {
    if (holder->boxCollider()) {
      float scale = BoxScale(*holder, buffData->zoom);
      // The largest side sets one scale for all three axes, so the effect keeps its proportions on
      // a long or flat unit.
      _effctObj->transform().setLocalScale({scale, scale, scale});
      TagBySide(*_effctObj, *holder);
    } else {
      plat::log::info(holder->gameObject().name() + " collider is null");
    }
  }
  mTargetType = buffData->TargetBits();
  return true;
}

void BattleBuff::TriggerExtrtaBuff() {
  if (!buffData->canReleaseExtraBuff || buffData->blueMapReleaseBuff.empty()) return;
  FightBehavior* holder = Holder();
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  if (!holder || !tables) return;
  std::string_view ids = buffData->blueMapReleaseBuff;
  std::size_t start = 0;
  // For "12,34" the first pass takes 12 and moves start to 3, the second takes 34 and moves it to
  // 6, past the length of 5, which ends the loop.
  while (start <= ids.size()) {
    std::size_t end = ids.find(',', start);
    if (end == std::string_view::npos) end = ids.size();
    std::int32_t id = 0;
    // The range is checked before the cast to 16 bits, since 65537 would otherwise turn into row
    // 1. Buffs added from earlier ids in the list stay when a later one throws.
    if (!ParseEffectInt(ids.substr(start, end - start), id) || id < INT16_MIN || id > INT16_MAX) {
      throw BattleEffectConfigError(buffData->sid, buffData->type, "blueMapReleaseBuff", ids);
    }
    // An id without a row is passed over. The added buffs have no releaser.
    if (auto row = tables->battleEffectSample.getInstance(std::int16_t(id))) holder->AddBattleBuff(row, nullptr);
    start = end + 1;
  }
}

void BattleBuff::Step() {
  // The state is compared first, so SetActive is called only on a real change.
  if (_effctObj && _effctObj->activeSelf() != IsActive()) _effctObj->SetActive(IsActive());
}

void BattleBuff::Destroy() {
  if (_effctObj) plat::Destroy(*_effctObj);
}

void BattleBuff::Refresh(const std::vector<plat::Ref<plat::GameObject>>& /*objects*/) {}

bool BattleBuff::IsBuffTarget(const FightBehavior* unit) const { return buffData->IsBuffTarget(unit); }

void BattleBuff::ShowBuffEffect(bool show) {
  if (!_effctObj || _effctObj->activeSelf() == show) return;
  _effctObj->transform().setLocalScale(_effctObj->transform().localScale() * buffData->zoom);
  _effctObj->SetActive(show);
}

float BattleBuff::Param(int index) const {
  switch (index) {
    case 1:
      return buffData->ParamFloat("parm1", buffData->parm1);
    case 2:
      return buffData->ParamFloat("parm2", buffData->parm2);
    case 3:
      return buffData->ParamFloat("parm3", buffData->parm3);
    // Any index other than 1 to 3 reads the fourth parameter.
    default:
      return buffData->ParamFloat("parm4", buffData->parm4);
  }
}
