#include "battle/effects/BattleEffectManager.h"

#include <algorithm>

#include "battle/effects/AutoDestructShuriken.h"
#include "platform/core/Engine.h"
#include "ui/services/ResourcesLoader.h"

namespace {

using Tracked = std::vector<std::pair<std::string, plat::Ref<plat::GameObject>>>;

Tracked& tracked() {
  static Tracked list;
  return list;
}

bool isTracked(const plat::GameObject& object) {
  return std::any_of(tracked().begin(), tracked().end(), [&object](const auto& entry) { return entry.second.get() == &object; });
}

}  // namespace

plat::Ref<plat::GameObject> BattleEffectManager::InitEffect(std::string_view name, const plat::Vector3& position,
                                                            const plat::Quaternion& rotation,
                                                            const plat::Ref<plat::GameObject>& parent) {
  plat::Ref<plat::GameObject> effect = ResourcesLoader::RentBattleObj(name, position, rotation, parent);
  AddEffect(name, effect);
  return effect;
}

void BattleEffectManager::AddEffect(std::string_view name, const plat::Ref<plat::GameObject>& object) {
  plat::GameObject* effect = object.get();
  if (!effect || isTracked(*effect)) return;
  tracked().emplace_back(std::string(name), object);
}

void BattleEffectManager::RemoveEffect(plat::GameObject& object) { plat::Destroy(object); }

const Tracked& BattleEffectManager::effectList() { return tracked(); }

void BattleEffectManager::ClearEffects() {
  Tracked list = std::move(tracked());
  tracked().clear();
  for (auto& [name, object] : list) {
    plat::GameObject* effect = object.get();
    if (!effect || effect->destroying() || ResourcesLoader::isIdle(*effect)) continue;
    if (auto* lifetime = effect->GetComponent<AutoDestructShuriken>()) {
      ResourcesLoader::returnObjectByID(lifetime->uniqueId, object);
    } else {
      RemoveEffect(*effect);
    }
  }
}

void BattleEffectManager::UnInitialize() { tracked().clear(); }
