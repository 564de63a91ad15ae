/*
 * Builds the four upgrade lines by measuring the station and its next row the same way, so each
 * line carries two bar fills, the present value and the gain. The bars are fractions of the fixed
 * scales, except for the resources line, which has its own two measures.
 */
#include "strategy/colonize/StationInfo.h"

#include "platform/ui/Localization.h"

namespace {

// The value that fills a bar: a capacity of 400 fills half of the 800 scale, 5 slots a fifth of
// 25.
constexpr float kLifeScale = 200000.0f, kCapacityScale = 800.0f, kSlotScale = 25.0f;

std::int32_t refineryOutput(const ColonizeStation& level) { return ColonizeStation::GetRefineResource(level.GetRefineBuilding()); }

// Counts on a copy with its list emptied, so the count does not rest on a list already held and
// the caller's station keeps its own.
std::int32_t openSlots(const ColonizeStation& level) {
  ColonizeStation parsed(level);
  parsed._unlockAmmList.clear();
  return static_cast<std::int32_t>(parsed.unlockAmmList().size());
}

BuildingInfo line(const char* key, float percent, float nextPercent, std::int32_t value, std::int32_t offset,
                  AttributeEnum index) {
  return BuildingInfo("", plat::ui::Localization::Get(key), percent, nextPercent, value, offset, index);
}

}  // namespace

std::vector<BuildingInfo> getInfo(ColonizeStation& station) {
  std::shared_ptr<const ColonizeStation> nextRow = station.nextColonize();
  // Refers into nextRow, which must stay alive until the lines are built. At the top level it is
  // the station itself, so the life, output and slot gains are 0.
  const ColonizeStation& next = nextRow ? *nextRow : station;

  const auto life = static_cast<std::int32_t>(station.life);
  const auto nextLife = static_cast<std::int32_t>(next.life);
  const std::int32_t capacity = station.popNum();
  const std::int32_t nextCapacity = station.nextPopNum();
  const std::int32_t output = refineryOutput(station);
  const std::int32_t nextOutput = refineryOutput(next);
  // Neither level offering a refinery shows an empty next bar.
  const float outputShare = output + nextOutput > 0 ? static_cast<float>(nextOutput) / static_cast<float>(output + nextOutput) : 0.0f;
  const std::int32_t slots = openSlots(station);
  const std::int32_t nextSlots = openSlots(next);

  return {
      line("LifeValue", station.life / kLifeScale, next.life / kLifeScale, life, nextLife - life, AttributeEnum::LifeValue),
      line("Hangar_Capacity", capacity / kCapacityScale, nextCapacity / kCapacityScale, capacity, nextCapacity - capacity,
           AttributeEnum::HANGAR),
      line("resources", station.resourceProduce * 0.01f, outputShare, output, nextOutput - output, AttributeEnum::RESOURCES),
      line("ShipEdit_base", slots / kSlotScale, nextSlots / kSlotScale, slots, nextSlots - slots, AttributeEnum::TURRET),
  };
}
