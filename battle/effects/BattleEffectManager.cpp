#include "battle/effects/BattleEffectManager.h"

#include <string>
#include <utility>

#include "ui/services/ResourcesLoader.h"

namespace {
std::vector<std::pair<std::string, plat::Ref<plat::GameObject>>>& tracked() {
  static std::vector<std::pair<std::string, plat::Ref<plat::GameObject>>> list;
  return list;
}
}  // namespace

plat::Ref<plat::GameObject> BattleEffectManager::InitEffect(std::string_view name, const plat::Vector3& position,
                                                            const plat::Quaternion& rotation,
                                                            const plat::Ref<plat::GameObject>& parent) {
  plat::Ref<plat::GameObject> effect = ResourcesLoader::RentBattleObj(name, position, rotation, parent);
  if (effect) tracked().emplace_back(std::string(name), effect);
  return effect;
}

const std::vector<std::pair<std::string, plat::Ref<plat::GameObject>>>& BattleEffectManager::effectList() {
  return tracked();
}

void BattleEffectManager::ClearEffects() {
  auto list = std::move(tracked());
  tracked().clear();
  for (auto& [name, effect] : list) {
    if (effect) ResourcesLoader::ReturnBattleObjectByName(name, effect);
  }
}
