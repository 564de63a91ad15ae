#include "base/refinery/RefineRules.h"

#include "core/tables/SampleFactoryComponent.h"
#include "platform/math/Mathf.h"
#include "player/Player.h"

namespace RefineRules {

std::int32_t LegionAddition(std::int32_t number, std::int32_t typeA, std::int32_t typeB) {
  const auto& player = Player::player;
  if (!player) return number;
  float sum = 0.0f;
  const auto tables = SampleFactoryComponent::Tables();
  for (const auto& [sid, event] : player->BuffActiveEvents()) {
    if (!event || !tables) continue;
    auto row = tables->buffSample.get(event->buffSid);
    if (row && (row->type == typeA || row->type == typeB)) sum += row->percent;
  }
  if (defendStationBonus) sum += defendStationBonus();
  return plat::Mathf::TruncateToInt(static_cast<float>(number) * (1.0f + sum));
}

std::int32_t GetMineRate(const RefineBuilding& refine) {
  if (refine.refineType == RefineBuilding::REFINE_TYPE_CRYSTAL) {
    return LegionAddition(refine.proResource, BuffNormalType::CRYSTAL_PRODUCTION_ADD_NOR,
                          BuffNormalType::CRYSTAL_PRODUCTION_ADD_CORPS);
  }
  if (refine.refineType == RefineBuilding::REFINE_TYPE_METAL) {
    return LegionAddition(refine.proResource, BuffNormalType::METAL_PRODUCTION_ADD_CORPS,
                          BuffNormalType::METAL_PRODUCTION_ADD_NOR);
  }
  return refine.proResource;
}

bool needCollect(const RefineBuilding& refine) {
  const auto& player = Player::player;
  if (!player || player->Level() < 3 || player->ContainsMission(Mission_ID_CollectionRes)) {
    return refine.ResCount() >= 0;
  }
  const float threshold = static_cast<float>(GetMineRate(refine)) / 60.0f * 5.0f;
  return static_cast<float>(refine.ResCount()) >= threshold;
}

}  // namespace RefineRules
