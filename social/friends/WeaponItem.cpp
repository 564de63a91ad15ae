/*
 * Turns a ship, a tactical weapon or a shared-fleet entry into the values a cell template binds
 * to. The public constructors delegate to the private one, which registers the property names, and
 * then fill in the values; those for ships and weapons share Refresh with in-place updates. A
 * shared-fleet entry has no Refresh: its values are worked out once, in its constructor.
 */
#include "social/friends/WeaponItem.h"

#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Combat.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "fleet/formation/FormatManager.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"

WeaponItem::WeaponItem() {
  registerProperty("WeaponType", WeaponTypeProperty);
  registerProperty("WeaponIcon", WeaponIconProperty);
  registerProperty("StarLevel", StarLevelProperty);
  registerProperty("WeaponLevel", WeaponLevelProperty);
  registerProperty("HasBlue", HasBlueProperty);
  registerProperty("HasGoldMap", HasGoldMapProperty);
  registerProperty("ShipTypeIcon", ShipTypeIconProperty);
  registerProperty("BlueMapColor", BlueMapColorProperty);
}

WeaponItem::WeaponItem(const Ship& ship) : WeaponItem() { Refresh(ship); }

std::shared_ptr<WeaponItem> WeaponItem::BlankSample() { return std::shared_ptr<WeaponItem>(new WeaponItem()); }

WeaponItem::WeaponItem(const Ammo& ammo) : WeaponItem() { Refresh(ammo); }

WeaponItem::WeaponItem(const ShareShipItem& item) : WeaponItem() {
  WeaponTypeProperty.set(Type_Ship);
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  // No yard and no such ship both end as null, which gives an empty icon path.
  const std::shared_ptr<Ship> own = yard ? yard->GetShipByShipType(static_cast<std::int8_t>(item.shipType)) : nullptr;
  WeaponIconProperty.set(own ? own->buildIconPath() : std::string());
  if (item.blueprintWeaponEffectSid != 0) {
    HasBlueProperty.set(true);
    // A blueprint of that skill weapon and level answers the effect (weapon row, then
    // its buffsids as one effect row id), the gold flag and the grade colour.
    Blueprint shared;
    shared.weaponSid = static_cast<std::int16_t>(item.blueprintWeaponEffectSid);
    shared.level = item.blueprintLevel;
    if (const auto effect = shared.GetBattleEffect()) ShipTypeIconProperty.set(effect->icon);
    HasGoldMapProperty.set(shared.IsGold());
    BlueMapColorProperty.set(shared.GetColor());
  } else {
    // The skill icon and colour are left at their empty defaults, as the cell is new.
    HasBlueProperty.set(false);
    HasGoldMapProperty.set(false);
  }
  StarLevelProperty.set(item.shipStage);
}

// The cell may have shown something else before, so both blueprint flags are set on either path.
// Without a blueprint the skill icon and colour keep their last values while HasBlue is false.
void WeaponItem::Refresh(const Ship& ship) {
  WeaponTypeProperty.set(Type_Ship);
  WeaponIconProperty.set(ship.buildIconPath());
  // A ship has no level line: a cell that showed a weapon drops the weapon's.
  WeaponLevelProperty.set(std::string());
  if (const std::shared_ptr<Blueprint>& blueprint = ship.EquipedBPData) {
    HasBlueProperty.set(true);
    ShipTypeIconProperty.set(blueprint->GetSkillIcon());
    BlueMapColorProperty.set(blueprint->GetColor());
    HasGoldMapProperty.set(blueprint->IsGold());
  } else {
    HasGoldMapProperty.set(false);
    HasBlueProperty.set(false);
  }
  StarLevelProperty.set(ship.modelLevel());
}

void WeaponItem::Refresh(const Ammo& ammo) {
  WeaponTypeProperty.set(Type_Ammo);
  WeaponIconProperty.set(ammo.buildIconPath);
  // The localized LV text and the number are joined without a space: a level 5 weapon shows that
  // text followed by 5.
  WeaponLevelProperty.set(plat::text::Format("{0}{1}", plat::ui::Localization::Get("LV"), static_cast<int>(ammo.level)));
}
