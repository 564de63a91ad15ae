/*
 * Computes production rates, next-level gains and the collect check for refineries. GetMineRate
 * raises the base rate through LegionAddition, and needCollect builds its threshold on that raised
 * rate. The gains compare base values of a row with those of the row NextRefine finds.
 */
#include "base/refinery/RefineRules.h"

#include "core/WiringInventory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/math/Mathf.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "ui/shell/ShellServices.h"

namespace RefineRules {

// Matching bonuses are added together before being applied once, and the result is cut to a whole
// number. With bonuses of 0.25 and 0.5, 101 becomes 101 * 1.75 = 176.75, returned as 176. Without
// a player the number comes back unchanged.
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

// The two buff types are interchangeable in LegionAddition, so their differing order has no
// effect. Other refine types get no bonus.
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

// Shows the base rate without bonuses, so it can be lower than GetMineRate.
std::string GetMineRateStr(const RefineBuilding& refine) {
  return plat::text::Format("{0}/{1}", refine.proResource, Corvane::UI::Localize("hour"));
}

std::string GetNextMineRateStr(const RefineBuilding& refine) {
  return plat::text::Format("{0}/{1}", GetMineNextAddRate(refine), Corvane::UI::Localize("hour"));
}

// Null when the tables are not loaded or no next row is found; the cast also gives null for a
// building that is not a refinery. The gain functions below turn null into 0.
std::shared_ptr<const RefineBuilding> NextRefine(const RefineBuilding& refine) {
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  if (!tables) return nullptr;
  return refine.nextRefine([&tables](std::int16_t sid) {
    return std::dynamic_pointer_cast<const RefineBuilding>(tables->buildingSample.get(sid));
  });
}

std::int32_t GetMineNextAddRate(const RefineBuilding& refine) {
  const auto next = NextRefine(refine);
  return next ? next->proResource - refine.proResource : 0;
}

std::int32_t GetRepairNextAdd(const RefineBuilding& refine) {
  const auto next = NextRefine(refine);
  return next ? next->repairValue - refine.repairValue : 0;
}

float GetLifeNextAdd(const RefineBuilding& refine) {
  const auto next = NextRefine(refine);
  return next ? next->life - refine.life : 0.0f;
}

std::int32_t GetNextAddResourceCap(const RefineBuilding& refine) {
  const auto next = NextRefine(refine);
  return next ? next->resourceCap - refine.resourceCap : 0;
}

std::int32_t GetNextAddProResource(const RefineShip& ship) {
  std::shared_ptr<const SampleFactory> tables = SampleFactoryComponent::Tables();
  // A nextSid of 0 means there is no next ship, so no lookup is made.
  const auto next = tables && ship.nextSid != 0 ? tables->refineShipSample.get(ship.nextSid) : nullptr;
  return next ? next->proResource - ship.proResource : 0;
}

bool needCollect(const RefineBuilding& refine) {
  const auto& player = Player::player;
  if (!player || player->Level() < 3 || player->ContainsMission(Mission_ID_CollectionRes)) {
    return refine.ResCount() >= 0;
  }
  // The rate is per hour, so this is five minutes of production: at 1200 an hour the threshold is
  // 100, and a stock of exactly 100 is enough.
  const float threshold = static_cast<float>(GetMineRate(refine)) / 60.0f * 5.0f;
  return static_cast<float>(refine.ResCount()) >= threshold;
}

}  // namespace RefineRules

CORVANE_HOOK_SLOT("RefineRules", defendStationBonus, RefineRules::defendStationBonus);
