/*
 * Turns the weapons of a ship into name and value lines and puts them into an observable list of
 * items. RefreshInfoList gathers the numbers in a WeaponFacts, weaponLines turns them into
 * localised text, and the two item helpers show each line. The first call fills an empty list with
 * new items; later calls refresh the items in place, so the item objects stay the same. An
 * InfoLine with both texts empty travels the same path and stands for a blank item.
 */
#include "player/WeaponLines.h"

#include <fmt/format.h>

#include "core/tables/rows/Units.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "player/CommonManager.h"

// 0.5 gives "0.5" and 1234567 stays whole, while 12345678 has too many digits and becomes
// "1.234568e+07".
std::string infoNumber(float value) { return fmt::format("{:.7g}", value); }

std::vector<InfoLine> weaponLines(const WeaponFacts& w) {
  const auto L = [](const char* key) { return plat::ui::Localization::Get(key); };
  const auto seconds = [](float v) { return infoNumber(v) + "s"; };
  std::vector<InfoLine> lines = {
      {L("WeaponNum"), std::to_string(w.weaponCount)},
      {L("ATK"), infoNumber(w.attack)},
      {L("AttackInterval"), seconds(w.attackcd)},
  };
  // Types 1 to 3 add two lines each, which makes five; another type leaves the three common ones.
  switch (w.attackType) {
    case 1:
      lines.push_back({L("ShutCount"), std::to_string(w.shutCount)});
      // A single shot has no interval between shots. The blank line keeps the count at five, so a
      // refresh also overwrites what this place showed before.
      lines.push_back(w.shutCount == 1 ? InfoLine{} : InfoLine{L("ShutCD"), seconds(w.shutCD)});
      break;
    case 2:
      lines.push_back({L("LifeTime"), seconds(w.lifeTime)});
      lines.push_back({L("DamageInterval"), seconds(w.hitCD)});
      break;
    case 3:
      lines.push_back({L("HitRadius"), infoNumber(w.hitRadius)});
      lines.push_back({L("HitDecay"), infoNumber(w.hitDecay)});
      break;
    default:
      break;
  }
  return lines;
}

namespace {

constexpr std::int16_t kBlueprintAttackKey = 11;

void RefreshInfoItem(InfoListButton& item, const InfoLine& line) {
  if (line == InfoLine{}) {
    item.RefreshInfo();
  } else {
    item.RefreshInfo(line.name, line.value);
  }
}

std::shared_ptr<InfoListButton> MakeInfoItem(const InfoLine& line) {
  // Makes the same choice as RefreshInfoItem, so a blank line looks alike whether its item is new
  // or reused.
  return line == InfoLine{} ? std::make_shared<InfoListButton>() : std::make_shared<InfoListButton>(line.name, line.value);
}

}  // namespace

void CommonManager::RefreshInfoList(Ship& ship, plat::bind::ObservableList<InfoListButton>& list) {
  // The first weapon supplies the interval, type and type-dependent figures for the whole ship;
  // the others only count towards weaponCount. A null first entry is handled like no weapon.
  const std::shared_ptr<Weapon> weapon = ship.weapons.empty() ? nullptr : ship.weapons.front();
  if (!weapon) {
    plat::log::warning(fmt::format("RefreshInfoList: ship {} has no weapon", ship.sid));
    return;
  }
  WeaponFacts facts;
  facts.weaponCount = static_cast<std::int32_t>(ship.weapons.size());
  float blueprintAttack = 0.0f;
  if (ship.EquipedBPData) {
    // Without a blueprint, or without this attribute in it, the blueprint's share of the attack
    // stays 0.
    if (const float* value = ship.EquipedBPData->property.find(kBlueprintAttackKey)) blueprintAttack = *value;
  }
  facts.attack = blueprintAttack + ship.AttackWithEquipts();
  facts.attackcd = weapon->attackcd;
  facts.attackType = weapon->attackType;
  facts.shutCount = weapon->shutCount;
  facts.shutCD = weapon->shutCD;
  facts.lifeTime = weapon->lifeTime;
  facts.hitCD = weapon->hitCD;
  facts.hitRadius = weapon->hitRadius;
  facts.hitDecay = weapon->hitDecay;
  const std::vector<InfoLine> lines = weaponLines(facts);
  if (list.empty()) {
    for (const InfoLine& line : lines) list.add(MakeInfoItem(line));
    return;
  }
  // Checked before an item is touched, so a refused refresh changes nothing. A list of three items
  // cannot take the five lines of type 1, for example.
  if (list.size() < lines.size()) {
    plat::log::warning(fmt::format("RefreshInfoList: {} lines do not fit a list of {}", lines.size(), list.size()));
    return;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto item = list.at(i)) RefreshInfoItem(*item, lines[i]);
  }
}
