// The attack-fleet share record: built from the fleet the screen works on and
// written as compact JSON with its members in declared order.
#include <nlohmann/json.hpp>

#include "base/shipyard/ShipFactoryManager.h"
#include "core/tables/rows/Items.h"
#include "fleet/formation/FormatManager.h"
#include "player/Player.h"
#include "player/PlayerServices.h"

namespace {

// Chat maps brackets and tags inside a message: inside strings they go out as
// escapes, which every JSON reader takes back unchanged.
std::string escapeMarkup(const std::string& json) {
  std::string out;
  out.reserve(json.size());
  bool inString = false;
  bool escaped = false;
  for (const char c : json) {
    if (inString && !escaped) {
      const char* code = c == '<' ? "\\u003C" : c == '>' ? "\\u003E" : c == '[' ? "\\u005B" : c == ']' ? "\\u005D" : nullptr;
      if (code) {
        out += code;
        continue;
      }
    }
    out += c;
    if (escaped) {
      escaped = false;
    } else if (c == '\\' && inString) {
      escaped = true;
    } else if (c == '"') {
      inString = !inString;
    }
  }
  return out;
}

}  // namespace

std::string ShareMsg::ToJson() const {
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const ShareShipItem& item : buildingShipType) {
    nlohmann::ordered_json entry;
    entry["trackType"] = item.trackType;
    entry["shipType"] = item.shipType;
    entry["blueprintWeaponEffectSid"] = item.blueprintWeaponEffectSid;
    entry["blueprintLevel"] = item.blueprintLevel;
    entry["shipStage"] = item.shipStage;
    items.push_back(std::move(entry));
  }
  nlohmann::ordered_json record;
  record["corpsName"] = corpsName;
  record["deployType"] = deployType;
  record["buildingShipType"] = std::move(items);
  record["playerLevel"] = playerLevel;
  return escapeMarkup(record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

std::optional<ShareMsg> FormatManager::BuildShare(std::int32_t formationType) const {
  auto& self = const_cast<FormatManager&>(*this);
  ShareMsg share;
  const std::string corps = hooks.corpsName ? hooks.corpsName() : std::string();
  share.corpsName = corps.empty() ? localizedKey("No_Corps") : corps;
  share.deployType = formationType;
  ShipFactoryManager* yard = ShipFactoryManager::Find();
  for (int position = 0; position < static_cast<int>(BindBuildings.size()); ++position) {
    if (!HasFormation(position)) continue;
    std::shared_ptr<Formation> formation = self.GetRealFormationByIndex(position);
    if (!formation) continue;
    if (formation->useShipType == 0) {
      if (playerServices().popWarning) playerServices().popWarning("cannot_share_a_empty_formation");
      return std::nullopt;
    }
    if (!yard || !yard->Ships()) continue;
    auto owned = yard->Ships()->find(formation->useShipType);
    if (owned == yard->Ships()->end() || !owned->second) continue;
    const Ship& ship = *owned->second;
    ShareShipItem item;
    item.trackType = BindBuildings[static_cast<std::size_t>(position)];
    item.shipType = formation->useShipType;
    if (ship.EquipedBPData) {
      item.blueprintWeaponEffectSid = ship.EquipedBPData->weaponSid;
      item.blueprintLevel = ship.EquipedBPData->RealLevel();
    }
    item.shipStage = ship.modelLevel();
    share.buildingShipType.push_back(item);
  }
  share.playerLevel = Player::player ? Player::player->Level() : 0;
  return share;
}
