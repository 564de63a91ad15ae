/*
 * Fills one ship's row from the ship's name, icon, levels and fitted blueprint, using two static
 * lookups that give a defined result for levels outside their tables. Refresh leaves Troggle
 * alone, so a refill keeps the selection.
 */
#include "social/matching/MatchShipItem.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "core/boot/ProcessServices.h"
#include "core/contents/GameConst.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"

MatchShipItem::MatchShipItem(std::shared_ptr<Ship> ship) {
  registerProperty("ShipName", ShipNameProperty);
  registerProperty("ShipIcon", ShipIconProperty);
  registerProperty("ShipLevel", ShipLevelProperty);
  registerProperty("BgIcon", BgIconProperty);
  registerProperty("BluePrintIcon", BluePrintIconProperty);
  registerProperty("SelectColor", SelectColorProperty);
  registerProperty("Troggle", TroggleProperty);
  Refresh(std::move(ship));
}

std::string MatchShipItem::ColorOfRealLevel(std::int32_t realLevel) {
  static constexpr std::array<const char*, 8> kColors = {"dcdcdc", "4cf483", "45c0ff", "bf6bff",
                                                         "f2b61b", "dc7511", "ff4949", "FFF498"};
  // Levels count from 1 and the array from 0, so level 3 reads entry 2, "45c0ff". The range is
  // tested first because level 0 would otherwise become a huge index.
  if (realLevel < 1 || realLevel > static_cast<std::int32_t>(kColors.size())) return "dcdcdc";
  return kColors[static_cast<std::size_t>(realLevel - 1)];
}

std::int32_t MatchShipItem::LevelCap(std::int32_t modelLevel) {
  const auto& caps = GameConst::EquipShipModels;
  // Tested before the cast: a negative number turned into size_t would be huge and pick the last
  // cap, not the first.
  if (modelLevel < 0) return caps.front();
  return caps[std::min<std::size_t>(static_cast<std::size_t>(modelLevel), caps.size() - 1)];
}

void MatchShipItem::Refresh(std::shared_ptr<Ship> ship) {
  m_ship = std::move(ship);
  if (!m_ship) return;
  ShipNameProperty.set(localizedText(m_ship->name));
  ShipIconProperty.set(m_ship->buildIconPath());
  const std::int32_t cap = LevelCap(m_ship->modelLevel());
  // A cap of 0 blanks the text; equip level 12 under a cap of 40 reads "12/40".
  ShipLevelProperty.set(cap == 0 ? std::string() : fmt::format("{}/{}", m_ship->equipLevel, cap));
  if (const std::shared_ptr<Blueprint>& blueprint = m_ship->EquipedBPData) {
    BgIconProperty.set(fmt::format("IC_3v3_lv{}", blueprint->RealLevel()));
    BluePrintIconProperty.set(blueprint->GetSkillIcon());
    SelectColorProperty.set(ColorOfRealLevel(blueprint->RealLevel()));
  }
}
