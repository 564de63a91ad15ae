/*
 * Looks up a blueprint's colour by its real level and its skill by walking the tables from skill
 * weapon to battle effect. The icon and name getters go through OwnedSkillEffect(), which first
 * requires the blueprint to be among the manager's owned ones; BlueprintSkillEffect() has no such
 * condition. A missing link gives an empty string or a null pointer.
 */
#include "strategy/blueprints/BlueprintLooks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "core/ColorTexts.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/BattleEffect.h"
#include "core/tables/rows/Items.h"
#include "core/tables/rows/Weapon.h"
#include "platform/ui/Localization.h"
#include "strategy/blueprints/BlueMapManager.h"

namespace {

// Comparing addresses first is a shortcut; a separate copy with the same uid counts as owned too.
// Without a manager nothing is owned.
bool OwnedBlueprint(const Blueprint& blueprint) {
  const BlueMapManager* manager = BlueMapManager::Find();
  if (!manager) return false;
  return std::any_of(manager->owned.begin(), manager->owned.end(), [&](const std::shared_ptr<Blueprint>& owned) {
    return owned && (owned.get() == &blueprint || owned->uid == blueprint.uid);
  });
}

std::shared_ptr<const BattleEffect> OwnedSkillEffect(const Blueprint& blueprint) {
  return OwnedBlueprint(blueprint) ? BlueprintSkillEffect(blueprint) : nullptr;
}

}  // namespace

std::string BlueprintColor(const Blueprint& blueprint) {
  static constexpr std::array<std::string_view, 8> kByLevel = {
      ColorTexts::Blueprint_property_White,  ColorTexts::Blueprint_property_Green,  ColorTexts::Blueprint_property_Blue,
      ColorTexts::Blueprint_property_Purple, ColorTexts::Blueprint_property_Yellow, ColorTexts::Blueprint_property_Oragne,
      ColorTexts::Blueprint_property_Red,    ColorTexts::Blueprint_property_Gold};
  const std::int32_t level = blueprint.RealLevel();
  if (level < 1 || level > static_cast<std::int32_t>(kByLevel.size())) return {};
  return std::string(kByLevel[static_cast<std::size_t>(level - 1)]);
}

std::shared_ptr<const BattleEffect> BlueprintSkillEffect(const Blueprint& blueprint) {
  if (blueprint.weaponSid == 0) return nullptr;
  auto tables = SampleFactoryComponent::Tables();
  if (!tables) return nullptr;
  auto weapon = tables->weaponSample.get(blueprint.weaponSid);
  if (!weapon) return nullptr;
  const std::string& ids = weapon->buffsids;
  // from_chars does not skip leading spaces, so they are stepped over first. It stops at the first
  // character that is no digit: "12,15" gives 12. An empty or non-numeric text, or a number
  // outside the int16 range, gives no effect.
  const char* first = ids.data();
  const char* last = ids.data() + ids.size();
  while (first != last && *first == ' ') ++first;
  std::int16_t sid = 0;
  if (std::from_chars(first, last, sid).ec != std::errc{}) return nullptr;
  return tables->battleEffectSample.get(sid);
}

std::string GetSkillIcon(const Blueprint& blueprint) {
  const auto effect = OwnedSkillEffect(blueprint);
  return effect ? effect->icon : std::string();
}

std::string GetSkillName(const Blueprint& blueprint) {
  const auto effect = OwnedSkillEffect(blueprint);
  return effect ? plat::ui::Localization::Get(effect->name) : std::string();
}
