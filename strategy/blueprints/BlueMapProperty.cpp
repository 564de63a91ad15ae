/*
 * Builds the attribute rows of a blueprint and handles the choice of one in the reveal pop-up. The
 * two Add functions share a helper that collects keys, sorts them and constructs one row per key;
 * the constructor then derives icon, coloured text and tint from the ship, the blueprint and the
 * colour table. The key is kept as text in ChooseIndex, and ChooseAttr later uses it to match rows
 * and to set the pop-up's attrIndex.
 */
#include "strategy/blueprints/BlueMapProperty.h"

#include <algorithm>
#include <vector>

#include "core/ResourceDefine.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Display.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Units.h"
#include "platform/text/Format.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Parse.h"
#include "platform/text/Split.h"
#include "strategy/blueprints/POP_ExtractBlueprint.h"

BlueMapProperty::BlueMapProperty(std::int16_t key, float value, const Ship* ship, std::int32_t level,
                                 const Blueprint& blueprint) {
  registerProperty("Property1Icon", PropertyIconProperty);
  registerProperty("Property1Lable", PropertyLableProperty);
  registerProperty("Property1Color", ColorProperty);
  registerProperty("ChooseIndex", ChooseIndexProperty);
  registerProperty("AttrReset", AttrResetProperty);
  registerProperty("IsChoosed", IsChoosedProperty);
  registerCommand("ChooseAttr", [this] { ChooseAttr(); });
  const RowText* range = nullptr;
  // Picks the icon and the blueprint's range text for the key. Keys 11 and 12 take their icon from
  // the ship's weapon or armour, so without a ship it stays empty; an unknown key leaves both icon
  // and range unset.
  switch (key) {
    case 11:
      if (ship) PropertyIconProperty.set(std::string(ResourceDefine::GetAttackAttributeIcon(static_cast<std::int32_t>(ship->GetWeaponShowType()))));
      range = &blueprint.attack;
      break;
    case 12:
      if (ship) PropertyIconProperty.set(std::string(ResourceDefine::GetDefendAttributeIcon(ship->armorType)));
      range = &blueprint.life;
      break;
    case 13: PropertyIconProperty.set("IC_ZG_speed"); range = &blueprint.speed; break;
    case 14: PropertyIconProperty.set("IC_ZG_veer"); range = &blueprint.attackSpeed; break;
    case 15: PropertyIconProperty.set("IC_ZG_range"); range = &blueprint.attackDistanceRange; break;
    case 16: PropertyIconProperty.set("IC_attackspeed_01"); range = &blueprint.attackSpeed; break;
    default: break;
  }
  if (range && !range->empty()) {
    const auto parts = plat::text::Split(*range, U';');
    // A text such as "10,20;2" gives "10,20" and "2". With fewer than two parts both entries stay
    // "0", so temp[1] can be passed on below either way.
    if (parts.size() >= 2) temp = {parts[0], parts[1]};
  }
  auto tables = SampleFactoryComponent::RowTables();
  // The colour row's id is the ship's sid moved back by its level less one: sid 1203 at level 3
  // reads row 1201.
  auto colours = ship && tables ? tables->propertycolor.getInstance(static_cast<std::int16_t>(ship->sid - ship->level + 1))
                                : nullptr;
  // Without a ship, tables or a colour row, the row keeps its icon but has no label, tint or key,
  // and the empty key makes ChooseAttr ignore it.
  if (!colours) return;
  const std::string colour = colours->GetColorEnum(value, key, level, blueprint.GetResearchAttributeAdd(), temp[1]);
  PropertyLableProperty.set(plat::text::Format("[{0}]{1}[-]", colour, ValueText(key, value)));
  ChooseIndexProperty.set(std::to_string(key));
  ColorProperty.set(colour + "1A");
}

std::string BlueMapProperty::ValueText(std::int16_t key, float value) {
  // A stored 0.125 under key 16 reads "12.5%"; the factor of 100 is applied to the text only.
  return key == 16 ? plat::text::Format("{0:N1}%", value * 100.0f) : plat::text::toText(value);
}

namespace {

void addAttributes(plat::bind::ObservableList<BlueMapProperty>& rows, const Blueprint& blueprint, const Ship* ship,
                   std::size_t most) {
  std::vector<std::int16_t> keys;
  for (std::int16_t key : blueprint.property.keys()) {
    // The limit applies in the order the map yields its keys, before sorting: 16, 12, 11, 13 with
    // a limit of three shows 11, 12, 16 and drops 13.
    if (keys.size() == most) break;
    keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  for (std::int16_t key : keys) {
    rows.add(std::make_shared<BlueMapProperty>(key, *blueprint.property.find(key), ship, blueprint.RealLevel(), blueprint));
  }
}

}  // namespace

void BlueMapProperty::AddAllAttributes(plat::bind::ObservableList<BlueMapProperty>& rows, const Blueprint& blueprint,
                                       const Ship* ship) {
  addAttributes(rows, blueprint, ship, blueprint.property.size());
}

void BlueMapProperty::AddFirstAttributes(plat::bind::ObservableList<BlueMapProperty>& rows, const Blueprint& blueprint,
                                         const Ship* ship) {
  constexpr std::size_t kShown = 3;
  addAttributes(rows, blueprint, ship, kShown);
}

void BlueMapProperty::ChooseAttr() {
  POP_ExtractBlueprint* pop = popBlueprint.get();
  // Rows outside attribute mode have no pop-up and stop here.
  if (!pop || ChooseIndex().empty() || !pop->m_model) return;
  for (const auto& row : pop->m_model->PropertyList.items()) {
    // Rows are matched by key text; clearing the others keeps at most one key chosen.
    if (row->ChooseIndex() == ChooseIndex()) {
      row->IsChoosedProperty.set(!row->IsChoosedProperty.get());
    } else {
      row->IsChoosedProperty.set(false);
    }
  }
  const auto key = plat::text::TryParse<std::int32_t>(ChooseIndex());
  if (!key) return;
  // Choosing the current key again withdraws it: with attrIndex 12, row 12 gives -1, while row 13
  // gives 13.
  pop->attrIndex = pop->attrIndex == *key ? -1 : *key;
}
