/*
 * Fills one row of the blueprint info panel through bound properties, either as an attribute with
 * its value range or as a skill. Both setters choose the highlight colour first and then look up
 * the icon and text. A lookup that fails leaves the affected property at its earlier value, so a
 * reused row can keep its old icon.
 */
#include "strategy/blueprints/InfoItem.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Units.h"
#include "core/tables/rows/Weapon.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "platform/text/TextErrors.h"
#include "strategy/blueprints/BlueMapProperty.h"

namespace {

// The localised format filled with the arguments, or the unformatted text when the
// format is broken.
template <class... Args>
std::string formatted(std::string_view key, const Args&... args) {
  const std::string text = localizedText(key);
  try {
    return plat::text::Format(text, args...);
  } catch (const plat::text::FormatError&) {
    return text;
  }
}

}  // namespace

// Publishes the properties under the names a layout binds to; renaming one here breaks its
// binding.
InfoItem::InfoItem() {
  registerProperty("ShowAll", ShowAllProperty);
  registerProperty("Icon", IconProperty);
  registerProperty("PropertyDes", PropertyDesProperty);
  registerProperty("HasProperty", HasPropertyProperty);
}

// With key 11 or 12 and no ship the icon stays as it was, since it depends on the ship's weapon or
// armour. An unknown key leaves the icon alone and gives an empty name.
void InfoItem::SetInfo(std::int16_t key, const Ship* ship, std::string_view range, bool has) {
  HasPropertyProperty.set(std::string(has ? kHas : kHasNot));
  std::string name;
  switch (key) {
    case 11:
      if (ship) IconProperty.set(std::string(ResourceDefine::GetAttackAttributeIcon(static_cast<std::int32_t>(ship->GetWeaponShowType()))));
      name = localizedText("BlueprintPropertyAtk");
      break;
    case 12:
      if (ship) IconProperty.set(std::string(ResourceDefine::GetDefendAttributeIcon(ship->armorType)));
      name = localizedText("BlueprintPropertyLife");
      break;
    case 13: IconProperty.set("IC_ZG_speed"); name = localizedText("BlueprintPropertySpeed"); break;
    case 15: IconProperty.set("IC_ZG_range"); name = localizedText("BlueprintPropertyAtkDis"); break;
    case 16: IconProperty.set("IC_attackspeed_01"); name = localizedText("BlueprintPropertyAttackSpeed"); break;
    default: break;
  }
  std::string value;
  // Keeps the part before the semicolon and cuts it at the comma: "100,200;5" gives "100" and
  // "200". front() runs before the check for an empty range, so Split has to return at least one
  // piece even for empty text.
  const std::vector<std::string> bounds = plat::text::Split(plat::text::Split(range, U';').front(), U',');
  const std::optional<float> low = plat::text::TryParse<float>(bounds.front());
  const std::optional<float> high = bounds.size() > 1 ? plat::text::TryParse<float>(bounds[1]) : std::nullopt;
  // One missing or unreadable bound is enough for the "not carried" text, so "100" alone is not
  // shown as a range.
  if (range.empty() || !low || !high) {
    value = formatted("blueprint_hasnotproperty", name);
  } else {
    value = formatted("BlueprintPropertyDes", name, BlueMapProperty::ValueText(key, *low),
                      BlueMapProperty::ValueText(key, *high));
  }
  PropertyDesProperty.set(plat::text::Format("{0}: {1}", name, value));
}

// Follows the id to a weapon row and from there to its battle effect. The colour is set even when
// the lookup stops early; icon and description change only when the effect is found.
void InfoItem::SetSkillInfo(std::int32_t skillId, bool has) {
  HasPropertyProperty.set(std::string(has ? kHas : kHasNot));
  if (skillId == 0) return;
  auto tables = SampleFactoryComponent::RowTables();
  // The table is keyed by 16 bits. Without this check the cast would wrap, and id 70000 would
  // fetch row 4464.
  const bool rowId = skillId >= INT16_MIN && skillId <= INT16_MAX;
  auto weapon = tables && rowId ? tables->weaponSample.get(static_cast<std::int16_t>(skillId)) : nullptr;
  const auto effectId = weapon ? plat::text::TryParse<std::int16_t>(weapon->buffsids) : std::nullopt;
  // An effect id exists only if a weapon was found, which needs the tables, so they are not null
  // here.
  auto effect = effectId ? tables->battleEffectSample.get(*effectId) : nullptr;
  if (!effect) return;
  IconProperty.set(effect->icon);
  PropertyDesProperty.set(plat::text::Format("{0}: {1}", localizedText(effect->name), localizedText(effect->info)));
}
